#pragma once

#include <QDockWidget>

class QMainWindow;

namespace tessary::ui {

class CommandTable;
struct CommandRow;

// A dock of the main window. Its View menu entry is the dock's own toggle,
// added to the window's commands as `toggle` says; turned on, the dock makes
// room for itself as far as the screen allows. The window enables the dock
// with the project and keeps its place between runs by its object name.
class WindowDock : public QDockWidget {
    Q_OBJECT

  public:
    WindowDock(const QString& title, const char* objectName, const CommandRow& toggle,
               CommandTable& commands, QMainWindow& window);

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

  private:
    QMainWindow& window_;
};

}  // namespace tessary::ui
