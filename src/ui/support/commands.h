#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace tessary::ui {

// Every command of the window. Menus, button rows and features name a
// command by its identity (`commands::Save`); its object names, which tests
// and accessibility look up, are data of its row.
enum class Command : std::uint8_t {
    NewProject,
    LoadProject,
    Save,
    SaveAs,
    SaveOlderCopy,
    ViewReport,
    PrintReport,
    ImportSegments,
    ExportResults,
    ExportSheets,
    ExportQuantities,
    ExportSummary,
    Exit,
    Undo,
    Redo,
    NewRecord,
    Calculate,
    CustomDesign,
    Previous,
    Next,
    FlipDisplay,
    EditHeader,
    QuantityAssumptions,
    ReposeAngle,
    EditRainfall,
    InsertSegment,
    DuplicateSegment,
    DeleteSegment,
    ContinueStations,
    StandardKeys,
    AskOlderFormat,
    SegmentDetails,
    SegmentList,
    ProjectOverview,
    OverviewLayout,
    GoToSegment,
    UsCustomaryUnits,
    SiUnits,
    UserGuide,
    About,
};

namespace commands {
using enum Command;
}  // namespace commands

inline constexpr std::size_t kCommandCount = static_cast<std::size_t>(Command::About) + 1;

// When a command may run: always (Help), whenever no design run holds the
// window, only then and with a project open, or by a rule its feature keeps.
enum class CommandAvailability { Always, Idle, OpenAndIdle, OwnRule };

// Whether the window makes the command's action, or a dock gives its own
// toggle for it.
enum class CommandKind { Action, DockToggle };

// One command of the window: its menu entry and, where it has one, its
// picture button.
struct CommandRow {
    Command command;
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
    CommandKind kind = CommandKind::Action;
};

// The rows of every command, in the order of `Command`.
[[nodiscard]] const std::array<CommandRow, kCommandCount>& CommandRows();
[[nodiscard]] const CommandRow& RowOf(Command command);

}  // namespace tessary::ui
