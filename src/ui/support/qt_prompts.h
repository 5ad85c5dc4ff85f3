#pragma once

#include <QPointer>
#include <QString>

#include "ui/base/prompts.h"

class QWidget;

namespace tessary::ui {

// Real modal message boxes and the window's file dialog, which keeps the
// folder the designer last worked in.
class QtPrompts final : public Prompts {
  public:
    explicit QtPrompts(QWidget* parent = nullptr);
    // The dialogs belong to the parent window and go with it.
    void setParent(QWidget* parent) { parent_ = parent; }

    MessageAnswer ShowMessage(const Message& message) override;
    std::optional<std::string> ChooseFile(const FileDialogRequest& request) override;
    std::optional<std::size_t> AskChoice(const ChoiceQuestion& question) override;
    std::optional<std::string> AskText(const TextQuestion& question) override;

  private:
    [[nodiscard]] QWidget* owner() const;

    QPointer<QWidget> parent_;
    QString folder_;
};

}  // namespace tessary::ui
