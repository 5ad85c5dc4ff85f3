/*
 * Puts the program's own message and file requests on screen as modal Qt dialogs and turns the
 * outcome back into plain answers. A message box is built for each call, while one file dialog is
 * kept and set up again for each request. Both calls return only once the user has answered.
 */
#include "ui/qt_prompts.h"

#include <QFileDialog>
#include <QMessageBox>

#include "engine/messages.h"

namespace tessary::ui {
namespace {

QMessageBox::Icon BoxIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::None:
            return QMessageBox::NoIcon;
        case MessageIcon::Information:
            return QMessageBox::Information;
        case MessageIcon::Warning:
            return QMessageBox::Warning;
        case MessageIcon::Critical:
            return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

QtPrompts::QtPrompts(QWidget* parent) : parent_(parent) {}

MessageAnswer QtPrompts::ShowMessage(const Message& message) {
    const QString title =
        QString::fromStdString(message.title.empty() ? std::string(kProgramTitle) : message.title);
    QMessageBox box(BoxIcon(message.icon), title, QString::fromStdString(message.text),
                    message.buttons == MessageButtons::OkCancel
                        ? QMessageBox::Ok | QMessageBox::Cancel
                        : QMessageBox::StandardButtons(QMessageBox::Ok),
                    parent_);
    // Escape counts as Cancel when both buttons are there; in a box with Ok alone it stands for
    // Ok.
    return box.exec() == QMessageBox::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
}

std::optional<std::string> QtPrompts::ChooseFile(const FileDialogRequest& request) {
    // Options that hold for every request are set once here; the rest is set below on each call.
    if (dialog_.isNull()) {
        dialog_ = new QFileDialog(parent_);
        dialog_->setOption(QFileDialog::DontUseNativeDialog);
        // The window asks its own overwrite question.
        dialog_->setOption(QFileDialog::DontConfirmOverwrite);
        // Load names a missing file too, and says so itself.
        dialog_->setFileMode(QFileDialog::AnyFile);
    }
    QFileDialog& dialog = *dialog_;
    dialog.setWindowTitle(QString::fromStdString(request.title));
    dialog.setAcceptMode(request.mode == FileDialogMode::Save ? QFileDialog::AcceptSave
                                                              : QFileDialog::AcceptOpen);
    // Set even when empty, or the previous request's filter would stay on the kept dialog.
    dialog.setNameFilter(request.filter.empty() ? QString()
                                                : QString::fromStdString(request.filter));
    dialog.selectFile(QString::fromStdString(request.fileName));
    // The empty check guards front() below, which needs at least one entry.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().front().toStdString();
}

}  // namespace tessary::ui
