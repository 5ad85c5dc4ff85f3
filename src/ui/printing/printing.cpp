/*
 * Wires the two report menu commands to the report windows. Each trigger reads the header, table
 * and active file from the document at that moment, so the report follows the current project
 * rather than the one present at construction.
 */
#include "ui/printing/printing.h"

#include <QAction>
#include <QMainWindow>

#include "ui/document/project_document.h"
#include "ui/qt_kit/command_table.h"

namespace tessary::ui {
ReportPrinting::ReportPrinting(const FeatureContext& context)
    : QObject(&context.window),
      context_(context),
      windows_(context.prompts, context.aside, &context.window) {
    // The slot reads context_, the stored copy, as the parameter may be gone when the command
    // fires.
    connect(context.commands[commands::ViewReport], &QAction::triggered, this, [this] {
        const ProjectDocument& document = context_.document;
        windows_.viewReport(document.header(), document.table(),
                            document.programState().activeFile);
    });
    connect(context.commands[commands::PrintReport], &QAction::triggered, this, [this] {
        const ProjectDocument& document = context_.document;
        windows_.printReport(document.header(), document.table(),
                             document.programState().activeFile);
    });
}

}  // namespace tessary::ui
