/*
 * Holds the open project and the window's state, and tells the window of changes by signals. Edits
 * to an open project are pushed as commands on the undo stack, whose push runs their redo at once;
 * the commands then write to the document. New and loaded projects share one path that clears the
 * stack, swaps the data and signals in a fixed order. The unsaved flag follows the stack's clean
 * state but can also be raised on its own. Undo and redo bring the segment concerned back on
 * screen.
 */
#include "ui/document/project_document.h"

#include <algorithm>
#include <utility>

#include "ui/document/header_command.h"
#include "ui/document/rainfall_command.h"
#include "ui/document/settings_command.h"
#include "ui/document/table_commands.h"

namespace tessary::ui {

ProjectDocument::ProjectDocument(QObject* parent) : QObject(parent) {
    // The table starts with one row, so that the current index 0 names a row before any project is
    // opened.
    table_.ResizePreserving(1);
    connect(&undoStack_, &QUndoStack::cleanChanged, this, &ProjectDocument::followCleanState);
}

// The commands on the stack point back at the document: they go first.
ProjectDocument::~ProjectDocument() {
    undoStack_.clear();
}

void ProjectDocument::startNewProject(const std::string& file, const ProjectSettings& settings) {
    LoadedProject project;
    // Starts from the header in use and blanks four fields, so the county and the return period
    // carry over to the new project.
    project.header = header_;
    project.header.pn = Cell();
    project.header.lsl = Cell();
    project.header.usl = Cell();
    project.header.ProjectDesc = Cell();
    project.table.ResetToOneEmptyRow();
    project.settings = settings;
    // A new project is saved in the file that keeps all it knows.
    project.format = ProjectFormat::Tessary;
    // Set before replaceProject, which sends this value out for a new project.
    headerLocked_ = false;
    replaceProject(std::move(project), file, ProjectOrigin::New);
}

void ProjectDocument::openProject(const std::string& file, LoadedProject project,
                                  const ProjectSettings& olderFileSettings) {
    // An older file takes the return period from the header now in use and its settings from the
    // caller; otherwise the project keeps its own.
    if (project.format == ProjectFormat::Older) {
        project.header.drp = header_.drp;
        project.settings = olderFileSettings;
    }
    replaceProject(std::move(project), file, ProjectOrigin::Loaded);
}

void ProjectDocument::replaceProject(LoadedProject project, const std::string& file,
                                     ProjectOrigin origin) {
    // The old commands go before the data they were made for is replaced: undoing one afterwards
    // would write old rows into the new table.
    undoStack_.clear();
    header_ = std::move(project.header);
    table_ = std::move(project.table);
    later_ = std::move(project.later);
    fileFormat_ = project.format;
    // Compared before the move below overwrites the old rainfall.
    const bool rainfallChanges = project.rainfall != rainfall_;
    rainfall_ = std::move(project.rainfall);
    program_.activeFile = file;
    // The segment on screen is in the new table before anyone reads it.
    const bool moved = program_.currentSN != 0;
    // Set directly, not through setCurrentSN, so that tableReplaced goes out before
    // currentSegmentChanged and its listeners already read index 0.
    program_.currentSN = 0;
    emit tableReplaced();
    if (moved) {
        emit currentSegmentChanged(0);
    }
    // Applied without a command: the settings come with the project and are not a change to undo.
    applySettings(project.settings);
    emit headerChanged();
    if (rainfallChanges) {
        emit rainfallChanged();
    }
    if (origin == ProjectOrigin::New) {
        emit headerLockChanged(headerLocked_);
    }
    emit fileChanged();
    // Nothing of the new project is unsaved: the close question has nothing to ask.
    setUnsaved(false);
    setState(WindowState::Open);
    emit projectReplaced(origin);
}

void ProjectDocument::storeSegment(int index, Segment row, SegmentFields typed) {
    // A later version's items of the row stay with it: Calculate stores a
    // fresh row of what it knows.
    row.laterMembers = table_.Row(index).laterMembers;
    undoStack_.push(new StoreSegmentCommand(*this, index, std::move(row), std::move(typed)));
}

SegmentTable::NewRecordOutcome ProjectDocument::newRecord() {
    SegmentTable::NewRecordOutcome outcome = SegmentTable::NewRecordOutcome::ReusedLastRow;
    // A next index equal to the count means that no existing row can be reused. Only then does the
    // size limit matter, so a full table can still reuse its last row.
    if (table_.NextRecordIndex() == table_.SegmentCount()) {
        if (table_.SegmentCount() >= SegmentTable::kMaxSegments) {
            return SegmentTable::NewRecordOutcome::RefusedTableFull;
        }
        undoStack_.push(new AddSegmentCommand(*this));
        outcome = SegmentTable::NewRecordOutcome::AddedRow;
    }
    setCurrentSN(table_.SegmentCount() - 1);
    return outcome;
}

void ProjectDocument::appendSegments(int first, std::vector<Segment> rows) {
    // An empty list would otherwise leave an undo step that changes nothing.
    if (!rows.empty()) {
        undoStack_.push(new AppendSegmentsCommand(*this, first, std::move(rows)));
    }
}

void ProjectDocument::deleteSegment(int index) {
    undoStack_.push(new DeleteSegmentCommand(*this, index));
}

bool ProjectDocument::insertSegmentBefore(int index) {
    if (table_.SegmentCount() >= SegmentTable::kMaxSegments) {
        return false;
    }
    // The new row is empty, but these two fields are carried over from the screen as its typed
    // fields.
    SegmentFields kept;
    kept.cg = fieldsOnScreen_.cg;
    kept.side = fieldsOnScreen_.side;
    undoStack_.push(new InsertSegmentCommand(
        *this, index, Segment{}, QStringLiteral("Insert Segment %1").arg(index + 1), kept));
    return true;
}

bool ProjectDocument::duplicateSegment(int index) {
    if (table_.SegmentCount() >= SegmentTable::kMaxSegments) {
        return false;
    }
    // The copy goes below its source: for index 2 it lands at index 3, and the change is named
    // "Duplicate Segment 3".
    undoStack_.push(
        new InsertSegmentCommand(*this, index + 1, table_.Row(index),
                                 QStringLiteral("Duplicate Segment %1").arg(index + 1)));
    return true;
}

void ProjectDocument::undo() {
    if (!undoStack_.canUndo()) {
        return;
    }
    // Fetched before undo() moves the index: at index 3 the command undone is number 2, while redo
    // would take number 3. The cast needs every command on the stack to be a DocumentCommand. The
    // pointer is used after the undo, so a command must not become obsolete in its own undo, as
    // the stack would delete it.
    const auto* command =
        static_cast<const DocumentCommand*>(undoStack_.command(undoStack_.index() - 1));
    undoStack_.undo();
    show(*command, true);
}

void ProjectDocument::redo() {
    if (!undoStack_.canRedo()) {
        return;
    }
    const auto* command =
        static_cast<const DocumentCommand*>(undoStack_.command(undoStack_.index()));
    undoStack_.redo();
    show(*command, false);
}

void ProjectDocument::showLastChange() {
    if (undoStack_.canUndo()) {
        show(*static_cast<const DocumentCommand*>(undoStack_.command(undoStack_.index() - 1)),
             false);
    }
}

void ProjectDocument::show(const DocumentCommand& command, bool undone) {
    if (const std::optional<int> segment = command.segmentToShow(undone)) {
        // The index may lie past the end once rows are gone: with 4 rows left, 4 becomes 3. The
        // fields are sent after segmentShown, so that they come on top of the row shown.
        showSegment(std::clamp(*segment, 0, table_.SegmentCount() - 1));
        if (const std::optional<SegmentFields> fields = command.fieldsToShow(undone)) {
            emit fieldsRestored(*fields);
        }
    }
}

// Signals segmentShown even when the index stays the same, as after undoing a change to the
// current row; setCurrentSN signals only a move.
void ProjectDocument::showSegment(int index) {
    setCurrentSN(index);
    emit segmentShown(index);
}

void ProjectDocument::moveToSegment(int index, const std::function<void(bool moved)>& moved) {
    // Handed to the leave check as a continuation, which may be called after this method has
    // returned; it therefore holds its own copies of the index and callback. A refusal leaves the
    // segment as it is, and the callback hears false.
    auto go = [this, index, moved](bool mayLeave) {
        if (mayLeave) {
            showSegment(index);
        }
        if (moved) {
            moved(mayLeave);
        }
    };
    if (mayLeaveSegment_) {
        mayLeaveSegment_(std::move(go));
    } else {
        go(true);
    }
}

void ProjectDocument::setSegmentLeaveCheck(SegmentLeaveCheck check) {
    mayLeaveSegment_ = std::move(check);
}

void ProjectDocument::setCurrentSN(int index) {
    if (index != program_.currentSN) {
        program_.currentSN = index;
        emit currentSegmentChanged(index);
    }
}

void ProjectDocument::editHeader(const Project& header) {
    // With no project open there is nothing to undo, so the header is replaced as a whole.
    if (state_ == WindowState::Empty) {
        if (header != header_) {
            header_ = header;
            emit headerChanged();
        }
        return;
    }
    // The list is complete before the first push, so the header changing under the loop does not
    // disturb it.
    for (const HeaderField field : ChangedHeaderFields(header_, header)) {
        undoStack_.push(new HeaderCommand(*this, field, header));
    }
}

void ProjectDocument::setHeaderLocked(bool locked) {
    headerLocked_ = locked;
    emit headerLockChanged(locked);
}

void ProjectDocument::setFieldsOnScreen(const SegmentFields& fields) {
    if (!(fields == fieldsOnScreen_)) {
        fieldsOnScreen_ = fields;
        emit fieldsOnScreenChanged();
    }
}

void ProjectDocument::setDesignerMode(bool on) {
    if (on != program_.designerMode) {
        program_.designerMode = on;
        emit designerModeChanged(on);
    }
}

void ProjectDocument::setFieldOk(bool ok) {
    program_.fieldOk = ok;
}

void ProjectDocument::setActiveFile(const std::string& file) {
    program_.activeFile = file;
}

void ProjectDocument::setFileFormat(ProjectFormat format) {
    fileFormat_ = format;
}

void ProjectDocument::markSaved() {
    undoStack_.setClean();
    // Needed besides setClean: markUnsaved can raise the flag while the stack is clean, and then
    // the stack has no change to signal.
    setUnsaved(false);
    emit fileChanged();
}

void ProjectDocument::markUnsaved() {
    setUnsaved(true);
}

void ProjectDocument::markNeverSaved() {
    // No position on the stack counts as saved any more, so undoing everything does not clear the
    // flag.
    undoStack_.resetClean();
    setUnsaved(true);
}

// Besides what a design run marks: every change on the stack is unsaved, and
// coming back to the state saved or loaded leaves nothing unsaved.
void ProjectDocument::followCleanState(bool clean) {
    setUnsaved(!clean);
}

void ProjectDocument::setUnsaved(bool unsaved) {
    if (unsaved != program_.unsavedChanges) {
        program_.unsavedChanges = unsaved;
        emit unsavedChanged(unsaved);
    }
}

void ProjectDocument::setState(WindowState state) {
    state_ = state;
    emit stateChanged(state);
}

void ProjectDocument::changeSettings(const ProjectSettings& settings) {
    if (!(settings == settings_)) {
        undoStack_.push(new SettingsCommand(*this, settings));
    }
}

void ProjectDocument::applySettings(const ProjectSettings& settings) {
    // The new settings are in place before the signals, so listeners read the new values.
    const ProjectSettings before = std::exchange(settings_, settings);
    if (!(settings.quantities == before.quantities)) {
        emit quantityAssumptionsChanged();
    }
    if (settings.stoneReposeDegrees != before.stoneReposeDegrees) {
        // A second copy of the angle, written only when the setting changes, so the two must start
        // out equal.
        comparison_.stoneReposeDegrees = settings.stoneReposeDegrees;
        emit comparisonChanged();
    }
}

// This and the next three calls only pass a run's progress on to listeners; storeSegment is what
// changes a row.
void ProjectDocument::beginDesignRun() {
    emit designRunBegun();
}

void ProjectDocument::logDesignRun(const std::string& log) {
    emit designRunLogged(log);
}

void ProjectDocument::refuseDesignRun(InputField field) {
    emit designRunRefused(field);
}

void ProjectDocument::endDesignRun(const DesignRunResult& run) {
    emit designRunEnded(run);
}

void ProjectDocument::setRainfall(std::optional<ProjectRainfall> rainfall) {
    // An equal rainfall pushes nothing, which also spares the changes waiting to be redone: a push
    // would discard them.
    if (rainfall != rainfall_) {
        undoStack_.push(new RainfallCommand(*this, std::move(rainfall)));
    }
}

}  // namespace tessary::ui
