/*
 * Turns one table of commands into the window's actions, menus and picture buttons. The
 * constructor makes an action for each row, owned by the window; menus and button rows are then
 * built from those same actions, so that enabling or triggering one acts alike wherever it
 * appears. Buttons go back to the table for their name and picture, which the action does not
 * carry.
 */
#include "ui/window_commands.h"

#include <QAction>
#include <QActionEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <algorithm>

// The pictures are compiled into this library; a static library needs them
// registered by hand.
static void RegisterPictures() {
    // The macro declares a function outside any namespace, so it has to be used from one that
    // stands outside them too.
    Q_INIT_RESOURCE(icons);
}

namespace tessary::ui {
namespace {

constexpr int kPictureSize = 32;

// The last three fields are null together for a command without a button. Such a command may go
// into a menu but not into a button row, which needs its name and picture.
struct CommandEntry {
    Command command;
    const char* actionName;  // the menu entry's object name
    const char* caption;
    const char* shortcut;
    const char* buttonName;  // the picture button's object name; nullptr: no button
    const char* picture;
    const char* toolTip;
};

// Every command, with its menu entry and its picture button.
constexpr std::array<CommandEntry, kCommandCount> kCommands = {{
    {Command::NewProject, "newCmd", "&New Project", "Ctrl+N", "NewProject", "new-project",
     "New Project"},
    {Command::LoadProject, "loadCmd", "&Load Project", "Ctrl+L", "LoadFile", "load-project",
     "Load Project"},
    {Command::SaveProject, "saveCmd", "Save Pr&oject", "Ctrl+O", "SaveFile", "save", "Save"},
    {Command::ViewReport, "viewCmd", "&View Report", "Ctrl+V", "ViewFile", "view-report",
     "View Report"},
    {Command::PrintReport, "printerCmd", "&Print Report", "Ctrl+P", "PrintFile", "print-report",
     "Print Report"},
    {Command::ImportSegments, "importSegmentsCmd", "&Import Segments from CSV...", "Ctrl+I",
     nullptr, nullptr, nullptr},
    {Command::ExportResults, "exportResultsCmd", "Export &Results as CSV...", "Ctrl+Shift+E",
     nullptr, nullptr, nullptr},
    {Command::ExportDesignSheets, "exportSheetsCmd", "Export Design S&heets as PDF...",
     "Ctrl+Shift+P", nullptr, nullptr, nullptr},
    {Command::Exit, "unloadCmd", "&Exit", "Ctrl+E", "ExitCmd", "exit", "Exit"},
    {Command::NewRecord, "newSeg", "New &Segment", "Ctrl+S", "NewChannel", "new-record",
     "New Record"},
    {Command::Calculate, "compCmd", "&Compute", "Ctrl+C", "OKCmd", "calculate", "Calculate Data"},
    {Command::CustomDesign, "typeCmd", "Chan&ge Type", "Ctrl+G", "MakeChanges", "custom-design",
     "Custom Design Channel"},
    {Command::PreviousRecord, "prevCmd", "P&revious", "Ctrl+R", "BackBttn", "previous-record",
     "Previous Record"},
    {Command::NextRecord, "nextCmd", "Nex&t", "Ctrl+T", "ForwardBttn", "next-record",
     "Next Record"},
    {Command::FlipDisplay, "dispCmd", "&Display", "Ctrl+D", "SoftBttn1", "flip-display",
     "Flip Display"},
    {Command::SegmentDetails, "segmentDetailsCmd", "Segment &Details", "Ctrl+Shift+D", nullptr,
     nullptr, nullptr},
    {Command::SegmentList, "segmentListCmd", "Segment &List", "Ctrl+Shift+L", nullptr, nullptr,
     nullptr},
    {Command::GoToSegment, "goToSegmentCmd", "&Go to Segment...", "Ctrl+J", nullptr, nullptr,
     nullptr},
    {Command::UserGuide, "userCmd", "&User Guide", "Ctrl+U", "HelpFile", "help", "Help"},
    {Command::About, "aboutCmd", "&About", "Ctrl+A", nullptr, nullptr, nullptr},
}};

// The value is used as an index into the actions, so the enumerators must count up from zero
// without gaps.
constexpr std::size_t IndexOf(Command command) {
    return static_cast<std::size_t>(command);
}

// The search result is used unchecked: a command without a row in the table must not be asked for.
const CommandEntry& EntryOf(Command command) {
    return *std::find_if(kCommands.begin(), kCommands.end(),
                         [command](const CommandEntry& entry) { return entry.command == command; });
}

QAction* CommandAction(QWidget& window, const CommandEntry& entry) {
    auto* action = new QAction(QString::fromLatin1(entry.caption), &window);
    action->setObjectName(QString::fromLatin1(entry.actionName));
    // The shortcut works only once the action has been added to a widget, such as a menu or a
    // button.
    action->setShortcut(QKeySequence(QString::fromLatin1(entry.shortcut)));
    // Without a tip of its own, Qt derives one from the caption: "&About" shows as "About".
    if (entry.toolTip != nullptr) {
        action->setToolTip(QString::fromLatin1(entry.toolTip));
    }
    return action;
}

// A picture button that takes its command's action: it runs the action, is
// enabled with it and shows its tool tip. The picture is the button's own,
// since a menu makes room for pictures beside all its entries as soon as one
// of its actions has one, and the menus show captions only.
class CommandButton final : public QToolButton {
  public:
    CommandButton(QWidget* parent, const CommandEntry& entry, QAction* action)
        : QToolButton(parent),
          picture_(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(entry.picture))) {
        setObjectName(QString::fromLatin1(entry.buttonName));
        setDefaultAction(action);
        // Has to follow setDefaultAction, which puts the action's empty icon on the button.
        setIcon(picture_);
        setIconSize(QSize(kPictureSize, kPictureSize));
        // The button shows no text, so a screen reader is given the tool tip, "Save" rather than
        // "Save Pr&oject".
        setAccessibleName(action->toolTip());
        setToolButtonStyle(Qt::ToolButtonIconOnly);
    }

  protected:
    void actionEvent(QActionEvent* event) override {
        // The base class goes first: it copies the action's state, the enabled flag among it, and
        // would otherwise overwrite the picture set below.
        QToolButton::actionEvent(event);
        // Taking the action's changes took its empty picture too.
        if (event->type() == QEvent::ActionChanged) {
            // This changes the button and not the action, so it sets off no further change event.
            setIcon(picture_);
        }
    }

  private:
    QIcon picture_;
};

}  // namespace

CommandActions::CommandActions(QWidget& window) {
    // Must come before the first button is made, since its icon is looked up under ":/icons/".
    RegisterPictures();
    for (const CommandEntry& entry : kCommands) {
        // Placed by the command's value, so the rows of the table may stand in any order.
        actions_[IndexOf(entry.command)] = CommandAction(window, entry);
    }
}

QAction* CommandActions::operator[](Command command) const {
    return actions_[IndexOf(command)];
}

std::vector<QAction*> CommandActions::all() const {
    // In the order of the enumerators, not of the table; the window still owns the actions.
    return {actions_.begin(), actions_.end()};
}

// An empty entry stands for a separator: NewProject, nullopt, Exit gives two commands with a line
// between them. The bar owns the menu returned.
QMenu* CommandActions::addMenu(QMenuBar& bar, const char* name, const QString& caption,
                               std::initializer_list<std::optional<Command>> entries) const {
    QMenu* menu = bar.addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    for (const std::optional<Command>& entry : entries) {
        if (entry) {
            menu->addAction((*this)[*entry]);
        } else {
            menu->addSeparator();
        }
    }
    return menu;
}

// The frame belongs to `parent` and the buttons to the frame, so the caller has only to place it
// in a layout.
QFrame* CommandActions::buttonRow(QWidget* parent, const char* name,
                                  std::initializer_list<Command> commands,
                                  RowAlignment alignment) const {
    auto* frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setFrameShape(QFrame::StyledPanel);
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(4, 2, 4, 2);
    // A stretch on both sides centres the buttons; with only the one at the end they are packed at
    // the start of the row.
    if (alignment == RowAlignment::Centre) {
        row->addStretch();
    }
    for (const Command command : commands) {
        row->addWidget(new CommandButton(frame, EntryOf(command), (*this)[command]));
    }
    row->addStretch();
    return frame;
}

}  // namespace tessary::ui
