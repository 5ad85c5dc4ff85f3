/*
 * Fills the panel's prompts with Qt's file dialog and message boxes, each holding its own guarded
 * pointer to the parent.
 */
#include "ui/details/panel_prompts.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>

namespace tessary::ui {

PanelPrompts QtPanelPrompts(QWidget* parent) {
    // The prompts may outlive the widget. A QPointer becomes null when its widget is destroyed,
    // and the dialogs then open without a parent instead of using a dangling pointer.
    const QPointer<QWidget> owner(parent);
    PanelPrompts prompts;
    prompts.chooseSaveFile = [owner](const SaveFileRequest& request) -> std::optional<std::string> {
        const QString path = QFileDialog::getSaveFileName(
            owner, QString::fromStdString(request.title), QString::fromStdString(request.fileName),
            QString::fromStdString(request.filter), nullptr, QFileDialog::DontConfirmOverwrite);
        if (path.isEmpty()) {
            return std::nullopt;
        }
        return path.toStdString();
    };
    prompts.confirm = [owner](const std::string& question) {
        // Escape or closing the box gives Cancel and so counts as a no.
        return QMessageBox::question(owner, QStringLiteral("Tessary"),
                                     QString::fromStdString(question),
                                     QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
    };
    prompts.reportFailure = [owner](const std::string& text) {
        QMessageBox::warning(owner, QStringLiteral("Tessary"), QString::fromStdString(text));
    };
    return prompts;
}

}  // namespace tessary::ui
