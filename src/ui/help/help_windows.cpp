/*
 * Makes the user guide and the About box on demand and hands them to Present. A visible window is
 * used again, while one that is gone or hidden is replaced; the QPointers turn null when Qt
 * deletes a window.
 */
#include "ui/help/help_windows.h"

#include "ui/help/about_box.h"
#include "ui/help/user_guide_window.h"
#include "ui/qt_kit/present.h"

namespace tessary::ui {

// ownStarter_ is declared before starter_, so the object exists by the time the reference is bound
// to it.
HelpWindows::HelpWindows(Prompts& prompts, QWidget* mainWindow)
    : ownStarter_(std::make_unique<SystemProgramStarter>()),
      prompts_(prompts),
      starter_(*ownStarter_),
      mainWindow_(mainWindow) {}

HelpWindows::HelpWindows(Prompts& prompts, ProgramStarter& starter, QWidget* mainWindow)
    : prompts_(prompts), starter_(starter), mainWindow_(mainWindow) {}

// The windows use this object's starter and prompts: they go first.
HelpWindows::~HelpWindows() {
    delete help_.data();
    delete about_.data();
}

UserGuideWindow* HelpWindows::help() const {
    return help_;
}

AboutBox* HelpWindows::about() const {
    return about_;
}

void HelpWindows::showUserGuide() {
    // A closed guide is deleted later, from the event loop, so a non-null pointer may still be a
    // closed window.
    if (help_.isNull() || !help_->isVisible()) {
        help_ = new UserGuideWindow(mainWindow_);
    }
    Present(*help_);
}

void HelpWindows::showAbout() {
    if (about_.isNull() || !about_->isVisible()) {
        about_ = new AboutBox(starter_, prompts_, mainWindow_);
    }
    Present(*about_);
}

}  // namespace tessary::ui
