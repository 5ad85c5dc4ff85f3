#include "ui/rainfall/rainfall.h"

#include <QAction>
#include <QMainWindow>

#include "ui/document/project_document.h"
#include "ui/qt_kit/command_table.h"
#include "ui/rainfall/project_rainfall_dialog.h"

namespace tessary::ui {
RainfallEditing::RainfallEditing(const FeatureContext& context)
    : QObject(&context.window), context_(context) {
    connect(context.commands[commands::EditRainfall], &QAction::triggered, this,
            &RainfallEditing::editRainfall);
}

// The dialog holds the window while it is open; the project changes only
// by OK, and only when the rainfall shown is another.
void RainfallEditing::editRainfall() {
    ProjectDocument& document = context_.document;
    if (document.state() != WindowState::Open) {
        return;
    }
    auto* dialog = new ProjectRainfallDialog(context_.prompts, context_.aside, document.rainfall(),
                                             document.header().drp, &context_.window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this,
            [this, dialog] { context_.document.setRainfall(dialog->rainfall()); });
    dialog->open();
}

}  // namespace tessary::ui
