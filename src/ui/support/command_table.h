#pragma once

#include <QString>
#include <initializer_list>
#include <string_view>
#include <vector>

class QAction;
class QFrame;
class QMenu;
class QMenuBar;
class QWidget;

namespace tessary::ui {

// When a command may run: always (Help), whenever no design run holds the
// window, only then and with a project open, or by a rule its feature keeps.
enum class CommandAvailability { Always, Idle, OpenAndIdle, OwnRule };

// One command of the window: its menu entry and, where it has one, its
// picture button. The names are the ones tests and accessibility look up.
struct CommandRow {
    const char* actionName;  // the menu entry's object name
    const char* caption;
    const char* shortcut;  // the window's own key; empty: its feature sets one
    CommandAvailability availability;
    const char* buttonName = nullptr;  // nullptr: no button
    const char* picture = nullptr;     // ":/icons/<picture>.svg"
    const char* toolTip = nullptr;
    // The key while Standard Editing Keys is on, where the window's own key
    // means something else in every other program; nullptr: the same key.
    const char* standardShortcut = nullptr;
};

enum class RowAlignment { Left, Centre };

// The window's commands, one QAction each: its menu entry and its picture
// button run it, and a button is enabled exactly when its command is. Each
// feature adds the rows of its commands and connects their actions; the
// window lays out the menus and the button rows by the actions' names.
class CommandTable {
  public:
    explicit CommandTable(QWidget& window);

    QAction* add(const CommandRow& row);
    // A dock's own toggle as the command of `row` (name, caption, shortcut).
    void addToggle(QAction* toggle, const CommandRow& row);

    // The command's action; a name no feature added is a fault of the program.
    [[nodiscard]] QAction* operator[](std::string_view actionName) const;
    [[nodiscard]] const std::vector<QAction*>& actions() const { return actions_; }
    [[nodiscard]] const std::vector<QAction*>& toggles() const { return toggles_; }

    // Enables every command as its row says; OwnRule ones are left to their feature.
    void applyState(bool open, bool idle) const;

    // Standard Editing Keys: every command takes the key its row gives for
    // it, and the ones added later too.
    void useStandardKeys(bool on);
    [[nodiscard]] bool usesStandardKeys() const { return standardKeys_; }

    // A menu of the bar holding the commands in order; nullptr stands for a
    // separator.
    QMenu* addMenu(QMenuBar& bar, const char* name, const QString& caption,
                   std::initializer_list<const char*> entries) const;
    QMenu* addMenu(QMenuBar& bar, const char* name, const QString& caption,
                   const std::vector<QAction*>& entries) const;
    // A framed row of picture buttons, each taking its command's action.
    QFrame* buttonRow(QWidget* parent, const char* name,
                      std::initializer_list<const char*> commands, RowAlignment alignment) const;

  private:
    [[nodiscard]] const CommandRow& rowOf(std::string_view actionName) const;
    void setKey(QAction& action, const CommandRow& row) const;

    QWidget& window_;
    std::vector<CommandRow> rows_;
    std::vector<QAction*> actions_;  // in the order of rows_
    std::vector<QAction*> toggles_;
    bool standardKeys_ = false;
};

}  // namespace tessary::ui
