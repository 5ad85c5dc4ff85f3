#include "ui/document/project_document.h"

#include <algorithm>
#include <utility>

#include "ui/document/header_command.h"
#include "ui/document/rainfall_command.h"
#include "ui/document/table_commands.h"

namespace tessary::ui {

ProjectDocument::ProjectDocument(QObject* parent) : QObject(parent) {
    table_.ResizePreserving(1);
    connect(&undoStack_, &QUndoStack::cleanChanged, this, &ProjectDocument::followCleanState);
}

// The commands on the stack point back at the document: they go first.
ProjectDocument::~ProjectDocument() {
    undoStack_.clear();
}

void ProjectDocument::startNewProject(const std::string& file) {
    Project header = header_;
    header.pn.clear();
    header.lsl.clear();
    header.usl.clear();
    header.ProjectDesc.clear();
    SegmentTable table;
    table.ResetToOneEmptyRow();
    headerLocked_ = false;
    // A rainfall is of its project's place: a new project has none until one is set.
    replaceProject(std::move(header), std::move(table), std::nullopt, file, ProjectOrigin::New);
}

void ProjectDocument::openProject(const std::string& file, Project header, SegmentTable table,
                                  std::optional<ProjectRainfall> rainfall) {
    header.drp = header_.drp;
    replaceProject(std::move(header), std::move(table), std::move(rainfall), file,
                   ProjectOrigin::Loaded);
}

void ProjectDocument::replaceProject(Project header, SegmentTable table,
                                     std::optional<ProjectRainfall> rainfall,
                                     const std::string& file, ProjectOrigin origin) {
    undoStack_.clear();
    header_ = std::move(header);
    table_ = std::move(table);
    const bool rainfallChanges = rainfall != rainfall_;
    rainfall_ = std::move(rainfall);
    program_.activeFile = file;
    // The segment on screen is in the new table before anyone reads it.
    const bool moved = program_.currentSN != 0;
    program_.currentSN = 0;
    emit tableReplaced();
    if (moved) {
        emit currentSegmentChanged(0);
    }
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
    undoStack_.push(new StoreSegmentCommand(*this, index, std::move(row), std::move(typed)));
}

SegmentTable::NewRecordOutcome ProjectDocument::newRecord() {
    SegmentTable::NewRecordOutcome outcome = SegmentTable::NewRecordOutcome::ReusedLastRow;
    if (table_.NextRecordIndex() == table_.segmentCount()) {
        if (table_.segmentCount() >= SegmentTable::kMaxSegments) {
            return SegmentTable::NewRecordOutcome::RefusedTableFull;
        }
        undoStack_.push(new AddSegmentCommand(*this));
        outcome = SegmentTable::NewRecordOutcome::AddedRow;
    }
    setCurrentSN(table_.segmentCount() - 1);
    return outcome;
}

void ProjectDocument::appendSegments(int first, std::vector<Segment> rows) {
    if (!rows.empty()) {
        undoStack_.push(new AppendSegmentsCommand(*this, first, std::move(rows)));
    }
}

void ProjectDocument::deleteSegment(int index) {
    undoStack_.push(new DeleteSegmentCommand(*this, index));
}

bool ProjectDocument::insertSegmentBefore(int index) {
    if (table_.segmentCount() >= SegmentTable::kMaxSegments) {
        return false;
    }
    SegmentFields kept;
    kept.cg = fieldsOnScreen_.cg;
    kept.side = fieldsOnScreen_.side;
    undoStack_.push(new InsertSegmentCommand(
        *this, index, Segment{}, QStringLiteral("Insert Segment %1").arg(index + 1), kept));
    return true;
}

bool ProjectDocument::duplicateSegment(int index) {
    if (table_.segmentCount() >= SegmentTable::kMaxSegments) {
        return false;
    }
    undoStack_.push(
        new InsertSegmentCommand(*this, index + 1, table_.Row(index),
                                 QStringLiteral("Duplicate Segment %1").arg(index + 1)));
    return true;
}

void ProjectDocument::undo() {
    if (!undoStack_.canUndo()) {
        return;
    }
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
        showSegment(std::clamp(*segment, 0, table_.segmentCount() - 1));
        if (const std::optional<SegmentFields> fields = command.fieldsToShow(undone)) {
            emit fieldsRestored(*fields);
        }
    }
}

void ProjectDocument::showSegment(int index) {
    setCurrentSN(index);
    emit segmentShown(index);
}

bool ProjectDocument::moveToSegment(int index) {
    if (mayLeaveSegment_ && !mayLeaveSegment_()) {
        return false;
    }
    showSegment(index);
    return true;
}

void ProjectDocument::setSegmentLeaveCheck(std::function<bool()> mayLeave) {
    mayLeaveSegment_ = std::move(mayLeave);
}

void ProjectDocument::setCurrentSN(int index) {
    if (index != program_.currentSN) {
        program_.currentSN = index;
        emit currentSegmentChanged(index);
    }
}

void ProjectDocument::editHeader(const Project& header) {
    if (state_ == WindowState::Empty) {
        if (header != header_) {
            header_ = header;
            emit headerChanged();
        }
        return;
    }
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

void ProjectDocument::markSaved() {
    undoStack_.setClean();
    setUnsaved(false);
    emit fileChanged();
}

void ProjectDocument::markUnsaved() {
    setUnsaved(true);
}

void ProjectDocument::markNeverSaved() {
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

void ProjectDocument::requestFieldFocus(InputField field) {
    emit fieldFocusRequested(field);
}

void ProjectDocument::setQuantityAssumptions(const QuantityAssumptions& assumptions) {
    if (!(assumptions == quantityAssumptions_)) {
        quantityAssumptions_ = assumptions;
        emit quantityAssumptionsChanged();
    }
}

void ProjectDocument::setRainfall(std::optional<ProjectRainfall> rainfall) {
    if (rainfall != rainfall_) {
        undoStack_.push(new RainfallCommand(*this, std::move(rainfall)));
    }
}

}  // namespace tessary::ui
