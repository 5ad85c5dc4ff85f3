/*
 * Keeps commands as two parallel lists, a row and its action under the same index, and builds
 * menus and picture buttons from them by name. Commands have to be added before a menu or button
 * row names them, since an unknown name throws. Menus and buttons share the one action, so
 * enabling it or changing its key in the table reaches both.
 */
#include "ui/support/command_table.h"

#include <QAction>
#include <QActionEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <algorithm>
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
    // The action goes in before the picture, because setDefaultAction also copies the action's
    // icon and would replace it. Names and picture are taken from the row here, so the button
    // keeps no reference to it.
    CommandButton(QWidget* parent, const CommandRow& row, QAction* action)
        : QToolButton(parent),
          picture_(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(row.picture))) {
        setObjectName(QString::fromLatin1(row.buttonName));
        setDefaultAction(action);
        setIcon(picture_);
        setIconSize(QSize(kPictureSize, kPictureSize));
        setAccessibleName(action->toolTip());
        setToolButtonStyle(Qt::ToolButtonIconOnly);
    }

  protected:
    // The base class has to run first: on a change it copies the action's looks into the button,
    // and only then can the picture be put back. That touches the button alone, so no further
    // action change follows.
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
    // Without a tool tip of its own, QAction offers one made from its caption.
    if (row.toolTip != nullptr) {
        action.setToolTip(QString::fromLatin1(row.toolTip));
    }
}

}  // namespace

CommandTable::CommandTable(QWidget& window) : window_(window) {}

QAction* CommandTable::add(const CommandRow& row) {
    // The window is the parent and deletes the action; the table only points to it.
    auto* action = new QAction(&window_);
    Describe(*action, row);
    setKey(*action, row);
    rows_.push_back(row);
    actions_.push_back(action);
    return action;
}

// The toggle keeps its owner. It joins the common list too, so lookup, keys and states treat it as
// they do an added command.
void CommandTable::addToggle(QAction* toggle, const CommandRow& row) {
    Describe(*toggle, row);
    setKey(*toggle, row);
    rows_.push_back(row);
    actions_.push_back(toggle);
    toggles_.push_back(toggle);
}

// The first row of that name wins. The reference points into the list, so a later add may leave it
// dangling.
const CommandRow& CommandTable::rowOf(std::string_view actionName) const {
    const auto found = std::find_if(rows_.begin(), rows_.end(), [&](const CommandRow& row) {
        return actionName == row.actionName;
    });
    if (found == rows_.end()) {
        throw std::logic_error("no window command " + std::string(actionName));
    }
    return *found;
}

void CommandTable::setKey(QAction& action, const CommandRow& row) const {
    // An empty key returns early, even where a standard key is given, so that a key set by the
    // feature is not overwritten.
    if (row.shortcut == nullptr || *row.shortcut == '\0') {
        return;
    }
    const char* key =
        standardKeys_ && row.standardShortcut != nullptr ? row.standardShortcut : row.shortcut;
    action.setShortcut(QKeySequence(QString::fromLatin1(key)));
}

void CommandTable::useStandardKeys(bool on) {
    // Set before the loop, as setKey reads it; later additions read it as well.
    standardKeys_ = on;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        setKey(*actions_[i], rows_[i]);
    }
}

QAction* CommandTable::operator[](std::string_view actionName) const {
    // The row is an element of the list itself, so its distance from the start is its index: the
    // third row gives 2, and actions_[2] is its action.
    return actions_[static_cast<std::size_t>(&rowOf(actionName) - rows_.data())];
}

// With a project open during a run (open true, idle false), both Idle and OpenAndIdle commands go
// off; with none open and no run, only the Idle ones are on.
void CommandTable::applyState(bool open, bool idle) const {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        switch (rows_[i].availability) {
            case CommandAvailability::Idle:
                actions_[i]->setEnabled(idle);
                break;
            case CommandAvailability::OpenAndIdle:
                actions_[i]->setEnabled(open && idle);
                break;
            case CommandAvailability::Always:
            case CommandAvailability::OwnRule:
                break;
        }
    }
}

QMenu* CommandTable::addMenu(QMenuBar& bar, const char* name, const QString& caption,
                             std::initializer_list<const char*> entries) const {
    std::vector<QAction*> actions;
    for (const char* entry : entries) {
        // The null check comes first, since a string_view cannot be made from a null pointer. All
        // names are resolved before the bar gets its menu, so an unknown one leaves no half-built
        // menu.
        actions.push_back(entry != nullptr ? (*this)[entry] : nullptr);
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
                                std::initializer_list<const char*> commands,
                                RowAlignment alignment) const {
    auto* frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setFrameShape(QFrame::StyledPanel);
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(4, 2, 4, 2);
    // A stretch on both sides centres the buttons; the closing one alone keeps them left.
    if (alignment == RowAlignment::Centre) {
        row->addStretch();
    }
    for (const char* command : commands) {
        row->addWidget(new CommandButton(frame, rowOf(command), (*this)[command]));
    }
    row->addStretch();
    return frame;
}

}  // namespace tessary::ui
