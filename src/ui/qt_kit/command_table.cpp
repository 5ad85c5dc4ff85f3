/*
 * Builds one QAction per command and hands that same action to menus, picture buttons and callers,
 * so its text, key and enabled state live in one place. The constructor fills the slots of the
 * Action rows, indexed by the command's number; a dock's toggle has a null slot until addToggle
 * supplies it. Menus and button rows made from commands go through made, which throws on an empty
 * slot, so the toggles they name must be added first. applyState and useStandardKeys walk the same
 * rows later and skip slots that are still empty.
 */
#include "ui/qt_kit/command_table.h"

#include <QAction>
#include <QActionEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>

namespace tessary::ui {
namespace {

constexpr int kPictureSize = 32;

// A picture button that takes its command's action: it runs the action, is
// enabled with it and shows its tool tip. The picture is the button's own,
// since a menu makes room for pictures beside all its entries as soon as one
// of its actions has one, and the menus show captions only.
class CommandButton final : public QToolButton {
  public:
    CommandButton(QWidget* parent, const CommandRow& row, QAction* action)
        : QToolButton(parent),
          picture_(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(row.picture))) {
        setObjectName(QString::fromLatin1(row.buttonName));
        setDefaultAction(action);
        // setDefaultAction has just taken over the action's icon, so the button's own picture must
        // be set after it.
        setIcon(picture_);
        setIconSize(QSize(kPictureSize, kPictureSize));
        // Copied once: a later change of the action's tool tip does not reach the accessible name.
        setAccessibleName(action->toolTip());
        setToolButtonStyle(Qt::ToolButtonIconOnly);
    }

  protected:
    void actionEvent(QActionEvent* event) override {
        QToolButton::actionEvent(event);
        // Taking the action's changes took its empty picture too.
        if (event->type() == QEvent::ActionChanged) {
            setIcon(picture_);
        }
    }

  private:
    QIcon picture_;
};

void Describe(QAction& action, const CommandRow& row) {
    action.setObjectName(QString::fromLatin1(row.actionName));
    action.setText(QString::fromLatin1(row.caption));
    // Without a tool tip in the row, QAction derives one from its caption.
    if (row.toolTip != nullptr) {
        action.setToolTip(QString::fromLatin1(row.toolTip));
    }
}

}  // namespace

CommandTable::CommandTable(QWidget& window) {
    for (const CommandRow& row : CommandRows()) {
        if (row.kind == CommandKind::Action) {
            // The window owns the action as its parent; the table holds a plain pointer and
            // deletes nothing.
            auto* action = new QAction(&window);
            Describe(*action, row);
            setKey(*action, row);
            actions_[static_cast<std::size_t>(row.command)] = action;
        }
    }
}

void CommandTable::addToggle(Command command, QAction* toggle) {
    const CommandRow& row = RowOf(command);
    // Checked before anything changes, so a wrong command leaves both the toggle and the table as
    // they were.
    if (row.kind != CommandKind::DockToggle) {
        throw std::logic_error(std::string(row.actionName) + " is not a dock's toggle");
    }
    Describe(*toggle, row);
    setKey(*toggle, row);
    actions_[static_cast<std::size_t>(command)] = toggle;
    toggles_.push_back(toggle);
}

// A snapshot: a toggle added after the call is missing from it, so a caller that must see later
// docks asks again.
std::vector<QAction*> CommandTable::actions() const {
    std::vector<QAction*> made;
    std::copy_if(actions_.begin(), actions_.end(), std::back_inserter(made),
                 [](const QAction* action) { return action != nullptr; });
    return made;
}

void CommandTable::setKey(QAction& action, const CommandRow& row) const {
    // A row without a usual key is left alone in both modes, even if it names a standard one.
    if (row.shortcut == nullptr || *row.shortcut == '\0') {
        return;
    }
    // A null standardShortcut falls back to the usual key; an empty one is used as it is and
    // leaves the command without a key.
    const char* key =
        standardKeys_ && row.standardShortcut != nullptr ? row.standardShortcut : row.shortcut;
    action.setShortcut(QKeySequence(QString::fromLatin1(key)));
}

void CommandTable::useStandardKeys(bool on) {
    // Set before the loop because setKey reads it, and addToggle relies on it for docks made
    // later.
    standardKeys_ = on;
    for (const CommandRow& row : CommandRows()) {
        if (QAction* action = (*this)[row.command]) {
            setKey(*action, row);
        }
    }
}

// With open false and idle true, Idle rows are enabled and OpenAndIdle rows disabled. A toggle
// added afterwards keeps its own state until the next call.
void CommandTable::applyState(bool open, bool idle) const {
    for (const CommandRow& row : CommandRows()) {
        QAction* action = (*this)[row.command];
        if (action == nullptr) {
            continue;
        }
        switch (row.availability) {
            case CommandAvailability::Idle:
                action->setEnabled(idle);
                break;
            case CommandAvailability::OpenAndIdle:
                action->setEnabled(open && idle);
                break;
            case CommandAvailability::Always:
            case CommandAvailability::OwnRule:
                break;
        }
    }
}

QMenu* CommandTable::addMenu(QMenuBar& bar, const char* name, const QString& caption,
                             std::initializer_list<MenuEntry> entries) const {
    // All entries are resolved before the menu is made, so a toggle still missing throws with the
    // bar unchanged.
    std::vector<QAction*> actions;
    for (const MenuEntry& entry : entries) {
        actions.push_back(entry ? &made(*entry) : nullptr);
    }
    return addMenu(bar, name, caption, actions);
}

QMenu* CommandTable::addMenu(QMenuBar& bar, const char* name, const QString& caption,
                             const std::vector<QAction*>& entries) const {
    QMenu* menu = bar.addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    for (QAction* entry : entries) {
        if (entry != nullptr) {
            menu->addAction(entry);
        } else {
            menu->addSeparator();
        }
    }
    return menu;
}

QFrame* CommandTable::buttonRow(QWidget* parent, const char* name,
                                std::initializer_list<Command> commands,
                                RowAlignment alignment) const {
    auto* frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setFrameShape(QFrame::StyledPanel);
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(4, 2, 4, 2);
    // This stretch and the one after the buttons share the spare width, which centres them; with
    // the last one alone they stay at the left.
    if (alignment == RowAlignment::Centre) {
        row->addStretch();
    }
    for (const Command command : commands) {
        row->addWidget(new CommandButton(frame, RowOf(command), &made(command)));
    }
    row->addStretch();
    return frame;
}

QAction& CommandTable::made(Command command) const {
    QAction* action = (*this)[command];
    if (action == nullptr) {
        throw std::logic_error(std::string(RowOf(command).actionName) + " has no dock yet");
    }
    return *action;
}

}  // namespace tessary::ui
