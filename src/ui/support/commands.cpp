/*
 * Holds the fixed table that gives each command its object name, caption, keys, availability and
 * optional picture button, and hands it out by reference. The table is built at compile time and
 * is never changed, so the references stay valid for the whole run. A command's numeric value
 * doubles as its row index, which lets a lookup go straight to the row without a search. A
 * compile-time check walks the table to hold enum and rows to that same order, so a new command
 * needs its enumerator and its row in matching places.
 */
#include "ui/support/commands.h"

namespace tessary::ui {
namespace {

using enum CommandAvailability;

// Trailing fields a row leaves out take their defaults: no button, no separate standard key, a
// plain action. About spells out three nullptr only to reach its standard key, and the dock
// toggles name their fields because kind comes after all of those. Within either key set no two
// rows share a key, so the standard keys depend on each other: Load takes Ctrl+O, which Save
// leaves for Ctrl+S, which New Segment leaves for Ctrl+Shift+N. Dropping one of these makes two
// commands claim the same key.
constexpr std::array<CommandRow, kCommandCount> kRows = {{
    {commands::NewProject, "newCmd", "&New Project", "Ctrl+N", Idle, "NewProject", "new-project",
     "New Project"},
    // With Standard Editing Keys Open loads and Save saves.
    {commands::LoadProject, "loadCmd", "&Load Project", "Ctrl+L", Idle, "LoadFile", "load-project",
     "Load Project", "Ctrl+O"},
    {commands::Save, "saveCmd", "Save Pr&oject", "Ctrl+O", Idle, "SaveFile", "save", "Save",
     "Ctrl+S"},
    {commands::SaveAs, "saveAsCmd", "Save &As...", "Ctrl+Shift+S", Idle},
    {commands::SaveOlderCopy, "saveOlderCopyCmd", "Save a &Copy in the Older Format...", "",
     OpenAndIdle},
    // With Standard Editing Keys Ctrl+V pastes.
    {commands::ViewReport, "viewCmd", "&View Report", "Ctrl+V", Idle, "ViewFile", "view-report",
     "View Report", "F5"},
    {commands::PrintReport, "printerCmd", "&Print Report", "Ctrl+P", Idle, "PrintFile",
     "print-report", "Print Report"},
    {commands::ImportSegments, "importSegmentsCmd", "&Import Segments from CSV...", "Ctrl+I",
     OpenAndIdle},
    {commands::ExportResults, "exportResultsCmd", "Export &Results as CSV...", "Ctrl+Shift+E",
     OpenAndIdle},
    {commands::ExportSheets, "exportSheetsCmd", "Export Design S&heets as PDF...", "Ctrl+Shift+P",
     OwnRule},
    {commands::ExportQuantities, "exportQuantitiesCmd", "Export &Quantities as CSV...",
     "Ctrl+Shift+Q", OpenAndIdle},
    {commands::ExportSummary, "exportSummaryCmd", "Export Quantities S&ummary as PDF...",
     "Ctrl+Shift+M", OpenAndIdle},
    {commands::Exit, "unloadCmd", "&Exit", "Ctrl+E", Idle, "ExitCmd", "exit", "Exit"},
    // Their keys are the platform's, set by their feature.
    {commands::Undo, "undoCmd", "&Undo", "", OwnRule},
    {commands::Redo, "redoCmd", "&Redo", "", OwnRule},
    // With Standard Editing Keys Ctrl+S saves.
    {commands::NewRecord, "newSeg", "New &Segment", "Ctrl+S", OpenAndIdle, "NewChannel",
     "new-record", "New Record", "Ctrl+Shift+N"},
    // With Standard Editing Keys Ctrl+C copies.
    {commands::Calculate, "compCmd", "&Compute", "Ctrl+C", OpenAndIdle, "OKCmd", "calculate",
     "Calculate Data", "F9"},
    {commands::CustomDesign, "typeCmd", "Chan&ge Type", "Ctrl+G", OpenAndIdle, "MakeChanges",
     "custom-design", "Custom Design Channel"},
    {commands::Previous, "prevCmd", "P&revious", "Ctrl+R", OpenAndIdle, "BackBttn",
     "previous-record", "Previous Record"},
    {commands::Next, "nextCmd", "Nex&t", "Ctrl+T", OpenAndIdle, "ForwardBttn", "next-record",
     "Next Record"},
    {commands::FlipDisplay, "dispCmd", "&Display", "Ctrl+D", OpenAndIdle, "SoftBttn1",
     "flip-display", "Flip Display"},
    {commands::EditHeader, "editHeaderCmd", "Edit Project &Header", "Ctrl+Shift+H", OpenAndIdle},
    {commands::QuantityAssumptions, "quantityAssumptionsCmd", "&Quantity Assumptions...",
     "Ctrl+Shift+T", OpenAndIdle},
    {commands::ReposeAngle, "reposeAngleCmd", "A&ngle of Repose...", "", OpenAndIdle},
    {commands::EditRainfall, "projectRainfallCmd", "&Project Rainfall...", "Ctrl+Shift+R",
     OpenAndIdle},
    {commands::InsertSegment, "insertSegmentCmd", "&Insert Segment Before", "Ctrl+Shift+I",
     OpenAndIdle},
    {commands::DuplicateSegment, "duplicateSegmentCmd", "D&uplicate Segment", "Ctrl+Shift+C",
     OpenAndIdle},
    {commands::DeleteSegment, "deleteSegmentCmd", "De&lete Segment", "Ctrl+Shift+K", OpenAndIdle},
    {commands::ContinueStations, "continueStationsCmd", "C&ontinue Stations", "", Always},
    {commands::StandardKeys, "standardKeysCmd", "Standard &Editing Keys", "", Always},
    {commands::AskOlderFormat, "askOlderFormatCmd", "&Ask Before Saving in the Older Format", "",
     Always},
    {.command = commands::SegmentDetails,
     .actionName = "segmentDetailsCmd",
     .caption = "Segment &Details",
     .shortcut = "Ctrl+Shift+D",
     .availability = Idle,
     .kind = CommandKind::DockToggle},
    {.command = commands::SegmentList,
     .actionName = "segmentListCmd",
     .caption = "Segment &List",
     .shortcut = "Ctrl+Shift+L",
     .availability = Idle,
     .kind = CommandKind::DockToggle},
    {.command = commands::ProjectOverview,
     .actionName = "projectOverviewCmd",
     .caption = "Project &Overview",
     .shortcut = "Ctrl+Shift+O",
     .availability = Idle,
     .kind = CommandKind::DockToggle},
    {commands::OverviewLayout, "overviewLayoutCmd", "Overview L&ayout", "", Idle},
    {commands::GoToSegment, "goToSegmentCmd", "&Go to Segment...", "Ctrl+J", OpenAndIdle},
    {commands::UsCustomaryUnits, "usUnitsCmd", "&U.S. Customary", "", Idle},
    {commands::SiUnits, "siUnitsCmd", "&SI", "", Idle},
    {commands::UserGuide, "userCmd", "&User Guide", "Ctrl+U", Always, "HelpFile", "help", "Help"},
    // With Standard Editing Keys Ctrl+A selects all.
    {commands::About, "aboutCmd", "&About", "Ctrl+A", Always, nullptr, nullptr, nullptr,
     "Shift+F1"},
}};

// Compares each row's command with its index. Row 2 must hold Save, whose value is 2; were Save
// and SaveAs swapped, row 2 would hold 3 and the answer would be false. A row missing anywhere
// also shows, because the array's unfilled last place is zeroed and so reads as NewProject, value
// 0, at an index above 0.
constexpr bool EachRowInItsPlace() {
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        if (static_cast<std::size_t>(kRows[i].command) != i) {
            return false;
        }
    }
    return true;
}
// Stops the build on a misplaced row; without it RowOf would quietly return another command's
// caption, keys and availability.
static_assert(EachRowInItsPlace(), "the rows stand in the order of Command");

}  // namespace

const std::array<CommandRow, kCommandCount>& CommandRows() {
    return kRows;
}

// Indexes directly with no range check, so the argument must be one of the enumerators and not a
// number cast to Command.
const CommandRow& RowOf(Command command) {
    return kRows[static_cast<std::size_t>(command)];
}

}  // namespace tessary::ui
