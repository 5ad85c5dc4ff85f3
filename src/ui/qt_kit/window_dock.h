#pragma once

#include <QDockWidget>
#include <cstdint>

class QMainWindow;

namespace tessary::ui {

class CommandTable;
enum class Command : std::uint8_t;

// A dock of the main window. Its View menu entry is the dock's own toggle,
// the action of the window's command `toggle`; turned on, the dock makes
// room for itself as far as the screen allows. The window enables the dock
// with the project and keeps its place between runs by its object name.
class WindowDock : public QDockWidget {
    Q_OBJECT

  public:
    WindowDock(const QString& title, const char* objectName, Command toggle, CommandTable& commands,
               QMainWindow& window);

    // With no layout kept from an earlier run.
    virtual void arrangeForFirstRun() {}

  protected:
    // The View menu's entry has just shown the dock.
    virtual void makeRoom() {}

    [[nodiscard]] QMainWindow& mainWindow() const { return window_; }
    // Docked below the form of a window that is neither maximized nor full
    // screen: the window may grow downwards to make room for the dock.
    [[nodiscard]] bool dockedBelowAGrowableWindow();
    // Grows the main window towards `wanted`, as far as its screen allows,
    // and moves it back onto the screen where it grew past an edge.
    void growWindowTowards(QSize wanted) const;
    // Whether the window's screen has the height for the window and `height`
    // more below it.
    [[nodiscard]] bool roomBelowFor(int height) const;
    // Docked on the right of the form, tabbed with the docks already there.
    void placeBesideTheForm();
    // Docked on the right of the form, not floating.
    [[nodiscard]] bool besideTheForm();
    // The window grows to hold the form `formWidth` wide and the dock
    // `width` wide beside it, as far as the screen allows; what the screen
    // cannot give comes from the form, down to its least width.
    void makeRoomBeside(int formWidth, int width);
    // The form's width as the dock's toggle was turned on: the dock is shown
    // by then, and has taken its room from the form.
    [[nodiscard]] int formWidthBefore() const { return formWidthBefore_; }

  private:
    QMainWindow& window_;
    int formWidthBefore_ = 0;
};

}  // namespace tessary::ui
