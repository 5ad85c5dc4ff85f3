/*
 * Registers the two report commands and links each to the report windows. The handlers fetch
 * header, table and active file from the document when the command is triggered, so a report shows
 * the project as it is then and not as it was at start-up.
 */
#include "ui/printing/report_printing.h"

#include <QAction>
#include <QMainWindow>

#include "ui/document/project_document.h"
#include "ui/support/command_table.h"

namespace tessary::ui {
namespace {

// With Standard Editing Keys Ctrl+V pastes.
constexpr CommandRow kViewReport{
    "viewCmd",  "&View Report", "Ctrl+V",      CommandAvailability::Idle,
    "ViewFile", "view-report",  "View Report", "F5"};
// The last value is left out here, so it takes its default.
constexpr CommandRow kPrintReport{
    "printerCmd", "&Print Report", "Ctrl+P",      CommandAvailability::Idle,
    "PrintFile",  "print-report",  "Print Report"};

}  // namespace

// The window is the QObject parent and deletes this object with itself. The handlers capture this
// and read the member context_, since the constructor's parameter may be gone by then.
ReportPrinting::ReportPrinting(const FeatureContext& context)
    : QObject(&context.window), context_(context), windows_(context.prompts, &context.window) {
    connect(context.commands.add(kViewReport), &QAction::triggered, this, [this] {
        const ProjectDocument& document = context_.document;
        windows_.viewReport(document.header(), document.table(),
                            document.programState().activeFile);
    });
    connect(context.commands.add(kPrintReport), &QAction::triggered, this, [this] {
        const ProjectDocument& document = context_.document;
        windows_.printReport(document.header(), document.table(),
                             document.programState().activeFile);
    });
}

}  // namespace tessary::ui
