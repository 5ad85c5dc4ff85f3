#pragma once

#include <QPointer>
#include <QString>
#include <functional>

#include "ui/common/prompts.h"

class QWidget;

namespace tessary::ui {

// Real modal message boxes and the window's file dialog, which opens in the
// folder the designer last worked in, also in the next run where it is
// given settings to keep it in. "*.*" asks for every file, as "All files".
class QtPrompts final : public Prompts {
  public:
    explicit QtPrompts(QWidget* parent = nullptr);
    // The dialogs belong to the parent window and go with it.
    void setParent(QWidget* parent);
    // The dialogs open in `kept` where it is a folder, and each folder
    // chosen from then on is handed to `keep`.
    void keepFolder(const QString& kept, std::function<void(const QString&)> keep);

    MessageAnswer ShowMessage(const Message& message) override;
    CheckedAnswer ShowMessageWithCheckBox(const Message& message,
                                          const std::string& checkBox) override;
    std::optional<std::string> ChooseFile(const FileDialogRequest& request) override;
    std::optional<std::size_t> AskChoice(const ChoiceQuestion& question) override;
    std::optional<std::string> AskText(const TextQuestion& question) override;

  private:
    [[nodiscard]] QWidget* owner() const;
    void setFolder(const QString& folder);

    QPointer<QWidget> parent_;
    QString folder_;
    std::function<void(const QString&)> keepFolder_;
};

}  // namespace tessary::ui
