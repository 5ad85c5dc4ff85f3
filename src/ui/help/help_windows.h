#pragma once

#include <QPointer>
#include <memory>

#include "ui/common/prompts.h"
#include "ui/help/program_starter.h"

class QWidget;

namespace tessary::ui {

class AboutBox;
class UserGuideWindow;

// The user guide and the About box beside the main window: each made when
// first needed, shown without blocking the main window, and closed with it.
class HelpWindows {
  public:
    // Outside programs started by the system.
    HelpWindows(Prompts& prompts, QWidget* mainWindow);
    HelpWindows(Prompts& prompts, ProgramStarter& starter, QWidget* mainWindow);
    ~HelpWindows();
    HelpWindows(const HelpWindows&) = delete;
    HelpWindows& operator=(const HelpWindows&) = delete;

    void showUserGuide();
    void showAbout();

    [[nodiscard]] UserGuideWindow* help() const;
    [[nodiscard]] AboutBox* about() const;

  private:
    std::unique_ptr<ProgramStarter> ownStarter_;
    Prompts& prompts_;
    ProgramStarter& starter_;
    QWidget* mainWindow_;
    QPointer<UserGuideWindow> help_;
    QPointer<AboutBox> about_;
};

}  // namespace tessary::ui
