#pragma once

#include <QString>
#include <array>
#include <initializer_list>
#include <optional>
#include <vector>

#include "ui/qt_kit/commands.h"

class QAction;
class QFrame;
class QMenu;
class QMenuBar;
class QWidget;

namespace tessary::ui {

enum class RowAlignment { Left, Centre };

// A menu's entry: a command, or a separator.
using MenuEntry = std::optional<Command>;
inline constexpr std::nullopt_t kSeparator = std::nullopt;

// The window's commands, one QAction each: its menu entry and its picture
// button run it, and a button is enabled exactly when its command is. The
// table makes every command's action as its row says, but for a dock's
// toggle, which the dock gives; each feature connects the actions of its
// commands, and the window lays out the menus and the button rows.
class CommandTable {
  public:
    explicit CommandTable(QWidget& window);

    // The dock's own toggle as the action of `command`, a DockToggle row.
    void addToggle(Command command, QAction* toggle);

    // The command's action; a dock's toggle only once its dock is made.
    [[nodiscard]] QAction* operator[](Command command) const {
        return actions_[static_cast<std::size_t>(command)];
    }
    // Every action made or given, in the order of Command.
    [[nodiscard]] std::vector<QAction*> actions() const;
    // The docks' toggles, in the order the docks were made.
    [[nodiscard]] const std::vector<QAction*>& toggles() const { return toggles_; }

    // Enables every command as its row says; OwnRule ones are left to their feature.
    void applyState(bool open, bool idle) const;

    // Standard Editing Keys: every command takes the key its row gives for
    // it, and the docks' toggles given later too.
    void useStandardKeys(bool on);
    [[nodiscard]] bool usesStandardKeys() const { return standardKeys_; }

    // A menu of the bar holding the commands in order.
    QMenu* addMenu(QMenuBar& bar, const char* name, const QString& caption,
                   std::initializer_list<MenuEntry> entries) const;
    // The same with the actions themselves; nullptr stands for a separator.
    QMenu* addMenu(QMenuBar& bar, const char* name, const QString& caption,
                   const std::vector<QAction*>& entries) const;
    // A framed row of picture buttons, each taking its command's action.
    QFrame* buttonRow(QWidget* parent, const char* name, std::initializer_list<Command> commands,
                      RowAlignment alignment) const;

  private:
    // The action of a command that a menu or a button row takes.
    [[nodiscard]] QAction& made(Command command) const;
    void setKey(QAction& action, const CommandRow& row) const;

    std::array<QAction*, kCommandCount> actions_{};
    std::vector<QAction*> toggles_;
    bool standardKeys_ = false;
};

}  // namespace tessary::ui
