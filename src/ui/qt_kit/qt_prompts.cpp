#include "ui/qt_kit/qt_prompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <vector>

#include "ui/common/program_identity.h"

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

// A button of a box: its standard button, its own caption where it has one,
// and the answer it gives.
struct BoxButton {
    QMessageBox::StandardButton button;
    const char* caption;
    MessageAnswer answer;
};

// The buttons of each kind of box, with the ones Enter and Escape press
// where they are set. The captions carry no access keys, so that the
// window's keys stay as they are.
struct BoxButtons {
    std::vector<BoxButton> buttons;
    QMessageBox::StandardButton enter = QMessageBox::NoButton;
    QMessageBox::StandardButton escape = QMessageBox::NoButton;
};

BoxButtons ButtonsOf(MessageButtons buttons) {
    constexpr BoxButton kOk{QMessageBox::Ok, nullptr, MessageAnswer::Ok};
    constexpr BoxButton kCancel{QMessageBox::Cancel, nullptr, MessageAnswer::Cancel};
    switch (buttons) {
        case MessageButtons::Ok:
            return {{kOk}};
        case MessageButtons::OkCancel:
            return {{kOk, kCancel}};
        case MessageButtons::SaveDontSaveCancel:
            return {{{QMessageBox::Save, "Save", MessageAnswer::Save},
                     {QMessageBox::Discard, "Don't Save", MessageAnswer::DontSave},
                     kCancel},
                    QMessageBox::Save,
                    QMessageBox::Cancel};
        // Escape and the close box discard, which leaves the backup file
        // for a Load by hand until the next backup.
        case MessageButtons::RecoverDiscard:
            return {{{QMessageBox::Open, "Recover", MessageAnswer::Recover},
                     {QMessageBox::Discard, "Discard", MessageAnswer::Discard}},
                    QMessageBox::Open,
                    QMessageBox::Discard};
        case MessageButtons::CalculateDiscardCancel:
            return {{{QMessageBox::Apply, "Calculate", MessageAnswer::Calculate},
                     {QMessageBox::Discard, "Discard", MessageAnswer::Discard},
                     kCancel},
                    QMessageBox::Apply,
                    QMessageBox::Cancel};
        // As office programs ask before they save in an older format: the
        // format that keeps everything first, Escape cancels. Keeping the
        // older format throws no file away: a button without the picture of
        // one that discards.
        case MessageButtons::TessaryOlderCancel:
            return {
                {{QMessageBox::Save, "Save as Tessary Project...", MessageAnswer::SaveAsTessary},
                 {QMessageBox::Ignore, "Keep the Older Format", MessageAnswer::KeepOlderFormat},
                 kCancel},
                QMessageBox::Save,
                QMessageBox::Cancel};
        case MessageButtons::OkSaveListCopy:
            return {{{QMessageBox::Save, "Save List...", MessageAnswer::SaveList},
                     {QMessageBox::Apply, "Copy", MessageAnswer::Copy},
                     kOk},
                    QMessageBox::Ok,
                    QMessageBox::Ok};
    }
    return {{kOk}};
}

QString TitleOf(const std::string& title) {
    return QString::fromStdString(title.empty() ? std::string(kProgramTitle) : title);
}

// "*.*" asks for every file; taken literally it would hide every name
// without a dot, the backup file's among them.
QString NameFilter(const std::string& filter) {
    return filter == "*.*" ? QStringLiteral("All files (*)") : QString::fromStdString(filter);
}

// The message's buttons and details on the box, which is then shown.
MessageAnswer AskInBox(QMessageBox& box, const Message& message) {
    const BoxButtons buttons = ButtonsOf(message.buttons);
    for (const BoxButton& button : buttons.buttons) {
        box.addButton(button.button);
        if (button.caption != nullptr) {
            box.button(button.button)->setText(QString::fromLatin1(button.caption));
        }
    }
    if (buttons.enter != QMessageBox::NoButton) {
        box.setDefaultButton(buttons.enter);
    }
    if (buttons.escape != QMessageBox::NoButton) {
        box.setEscapeButton(buttons.escape);
    }
    if (!message.detail.empty()) {
        box.setDetailedText(QString::fromStdString(message.detail));
        // Wide enough for a file's path and its reason on one line or two.
        box.setStyleSheet(QStringLiteral("QTextEdit { min-width: 32em; }"));
    }
    const int pressed = box.exec();
    for (const BoxButton& button : buttons.buttons) {
        if (pressed == button.button) {
            return button.answer;
        }
    }
    return MessageAnswer::Cancel;
}
}  // namespace

QtPrompts::QtPrompts(QWidget* parent) : parent_(parent) {}

void QtPrompts::setParent(QWidget* parent) {
    parent_ = parent;
}

void QtPrompts::keepFolder(const QString& kept, std::function<void(const QString&)> keep) {
    keepFolder_ = std::move(keep);
    if (!kept.isEmpty() && QFileInfo(kept).isDir()) {
        folder_ = kept;
    }
}

void QtPrompts::setFolder(const QString& folder) {
    folder_ = folder;
    if (keepFolder_) {
        keepFolder_(folder);
    }
}

// A question stands over the window it comes from, which gets the keyboard
// back when it closes: the preview's over the preview.
QWidget* QtPrompts::owner() const {
    QWidget* active = QApplication::activeWindow();
    return active != nullptr ? active : parent_.data();
}

MessageAnswer QtPrompts::ShowMessage(const Message& message) {
    QMessageBox box(BoxIcon(message.icon), TitleOf(message.title),
                    QString::fromStdString(message.text), QMessageBox::NoButton, owner());
    return AskInBox(box, message);
}

CheckedAnswer QtPrompts::ShowMessageWithCheckBox(const Message& message,
                                                 const std::string& checkBox) {
    QMessageBox box(BoxIcon(message.icon), TitleOf(message.title),
                    QString::fromStdString(message.text), QMessageBox::NoButton, owner());
    // The box owns it.
    auto* tick = new QCheckBox(QString::fromStdString(checkBox));
    tick->setObjectName(QStringLiteral("doNotAskAgain"));
    box.setCheckBox(tick);
    const MessageAnswer answer = AskInBox(box, message);
    return {answer, tick->isChecked()};
}

std::optional<std::size_t> QtPrompts::AskChoice(const ChoiceQuestion& question) {
    QMessageBox box(QMessageBox::Question, TitleOf(question.title),
                    QString::fromStdString(question.text), QMessageBox::NoButton, parent_);
    std::vector<QAbstractButton*> buttons;
    for (const std::string& choice : question.choices) {
        buttons.push_back(box.addButton(QString::fromStdString(choice), QMessageBox::AcceptRole));
    }
    box.addButton(QMessageBox::Cancel);
    if (!buttons.empty()) {
        box.setDefaultButton(static_cast<QPushButton*>(buttons.front()));
    }
    box.exec();
    const auto taken = std::find(buttons.begin(), buttons.end(), box.clickedButton());
    if (taken == buttons.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(taken - buttons.begin());
}

std::optional<std::string> QtPrompts::AskText(const TextQuestion& question) {
    QInputDialog dialog(parent_);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(TitleOf(question.title));
    dialog.setLabelText(QString::fromStdString(question.text));
    dialog.setTextValue(QString::fromStdString(question.initial));
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.textValue().toStdString();
}

std::optional<std::string> QtPrompts::ChooseFile(const FileDialogRequest& request) {
    // A new dialog each time, so that a name the window has cleared does not
    // come back from the dialog's own memory; only the folder carries over.
    QFileDialog dialog(owner(), QString::fromStdString(request.title), folder_);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The window asks its own overwrite question.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // Load names a missing file too, and says so itself.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(request.mode == FileDialogMode::Save ? QFileDialog::AcceptSave
                                                              : QFileDialog::AcceptOpen);
    if (!request.filter.empty()) {
        dialog.setNameFilter(NameFilter(request.filter));
    }
    if (!request.fileName.empty()) {
        dialog.selectFile(QString::fromStdString(request.fileName));
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        setFolder(dialog.directory().absolutePath());
        return std::nullopt;
    }
    const QString chosen = dialog.selectedFiles().front();
    setFolder(QFileInfo(chosen).absolutePath());
    return chosen.toStdString();
}

}  // namespace tessary::ui
