#pragma once

#include <QObject>
#include <QUndoStack>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/design_run.h"
#include "engine/lining_comparison.h"
#include "engine/segment_fields.h"
#include "files/project_file.h"
#include "files/project_format.h"
#include "files/project_rainfall.h"
#include "model/later_items.h"
#include "model/project.h"
#include "model/project_settings.h"
#include "model/segment_table.h"
#include "quantities/quantity_assumptions.h"
#include "ui/document/program_state.h"
#include "ui/document/window_state.h"

namespace tessary::ui {

class DocumentCommand;
class TableCommand;

// How the project on screen came to be: New Project or Load.
enum class ProjectOrigin { New, Loaded };

// The project the window works on: its header, its segments, what it keeps
// beyond them (its settings and a later version's items), the segment on
// screen, the file it is kept in and that file's format, and the program's flags. Every change goes
// through it and it says what changed; the form, the docks, the list and the
// status bar follow its signals, so that no command tells any of them
// anything. Each change to the segments is a command on its undo stack.
class ProjectDocument final : public QObject {
    Q_OBJECT

  public:
    explicit ProjectDocument(QObject* parent = nullptr);
    ~ProjectDocument() override;

    [[nodiscard]] const Project& header() const { return header_; }
    [[nodiscard]] const SegmentTable& table() const { return table_; }
    [[nodiscard]] const ProgramState& programState() const { return program_; }
    [[nodiscard]] int currentSN() const { return program_.currentSN; }
    [[nodiscard]] WindowState state() const { return state_; }
    [[nodiscard]] bool headerLocked() const { return headerLocked_; }
    // The segment's fields as the form shows them, calculated or not.
    [[nodiscard]] const SegmentFields& fieldsOnScreen() const { return fieldsOnScreen_; }
    [[nodiscard]] QUndoStack& undoStack() { return undoStack_; }
    // The project's quantity assumptions and angle of repose.
    [[nodiscard]] const ProjectSettings& settings() const { return settings_; }
    // What the quantities take beyond the stored rows.
    [[nodiscard]] const QuantityAssumptions& quantityAssumptions() const {
        return settings_.quantities;
    }
    // The project's rainfall, none until one is set: what its discharges
    // are computed from, under the header's return period.
    [[nodiscard]] const std::optional<ProjectRainfall>& rainfall() const { return rainfall_; }
    // What the lining checks of the side slopes assume: the project's angle of repose.
    [[nodiscard]] const ComparisonSettings& comparison() const { return comparison_; }
    [[nodiscard]] const LaterItems& laterItems() const { return later_; }
    // The format the project's own file is saved in.
    [[nodiscard]] ProjectFormat fileFormat() const { return fileFormat_; }

    // A whole project in place of the one open, its first segment on
    // screen: New Project's empty one with `settings` and no rainfall (the
    // return period and the county stay as typed), a Tessary project file's as it was read, or
    // an older project file's, whose return period stays as it is and whose
    // settings are `olderFileSettings`. Nothing done before can be undone,
    // and nothing is unsaved.
    void startNewProject(const std::string& file, const ProjectSettings& settings);
    void openProject(const std::string& file, LoadedProject project,
                     const ProjectSettings& olderFileSettings = {});

    // Calculate stores a segment's row, from the fields as they were typed.
    void storeSegment(int index, Segment row, SegmentFields typed);
    // New Record: the last segment, added when the last one is in use.
    SegmentTable::NewRecordOutcome newRecord();
    // An import: rows stored from `first` on, where New Record would go.
    void appendSegments(int first, std::vector<Segment> rows);
    // The segment at `index` goes; the only one of a project is emptied.
    void deleteSegment(int index);
    // An empty segment before the one at `index`, shown with the geometry
    // and location on screen as New Record keeps them, or a copy of it after
    // it; false when the project has no room for one more.
    bool insertSegmentBefore(int index);
    bool duplicateSegment(int index);

    // The Edit menu: the last change of the project undone, or done again,
    // and the segment it changed brought on screen. The project is unsaved
    // unless this comes back to the state last saved or loaded.
    void undo();
    void redo();
    // The last change done brought on screen, as Redo brings it.
    void showLastChange();

    // Brings the stored segment at `index` on screen, as Previous and Next do.
    void showSegment(int index);
    // The same once the fields on screen may give way: the check the form
    // sets asks about edits that were not calculated, and may run Calculate
    // first. `moved` is told whether the segment came on screen (false: the
    // designer stays on the segment), at once or once that run has ended.
    void moveToSegment(int index, const std::function<void(bool moved)>& moved = {});
    // The check tells `decided` whether the segment on screen may be left.
    using SegmentLeaveCheck = std::function<void(std::function<void(bool mayLeave)> decided)>;
    void setSegmentLeaveCheck(SegmentLeaveCheck check);
    void setCurrentSN(int index);

    // Each field that changed is a change on the undo stack once a project
    // is open; before, the form only tells what its boxes start with.
    void editHeader(const Project& header);
    // Announced on every call: the form applies the lock each time.
    void setHeaderLocked(bool locked);
    void setFieldsOnScreen(const SegmentFields& fields);
    void setDesignerMode(bool on);
    void setFieldOk(bool ok);
    // The file the next save writes; the window names it once it holds the
    // project (fileChanged).
    void setActiveFile(const std::string& file);
    // The project's own file is saved in `format` from now on.
    void setFileFormat(ProjectFormat format);
    // Saved: the undo stack's state now is the one the file holds, and
    // undoing or redoing back to it leaves nothing unsaved.
    void markSaved();
    void markUnsaved();
    // A project that no state of its undo stack has saved: a recovered backup.
    void markNeverSaved();
    // Announced on every call: each part of the window applies the state.
    void setState(WindowState state);
    // A design run of the segment on screen, which the form shows: begun,
    // its log as it grows, refused at a field before it ran, or ended once
    // the document holds what it gave (the stored row, the state, designer
    // mode).
    void beginDesignRun();
    void logDesignRun(const std::string& log);
    void refuseDesignRun(InputField field);
    void endDesignRun(const DesignRunResult& run);
    // The project's rainfall set, changed or taken away: a change on the undo
    // stack, none when it is the same.
    void setRainfall(std::optional<ProjectRainfall> rainfall);
    // The project's settings changed, as a change on the undo stack named by
    // what changed ("Quantity Assumptions Change"); nothing when they are the same.
    void changeSettings(const ProjectSettings& settings);

  signals:
    void tableReplaced();
    void rowsInserted(int first, int last);
    void rowsRemoved(int first, int last);
    void rowChanged(int index);
    void currentSegmentChanged(int index);
    void segmentShown(int index);
    // After segmentShown: the fields to show in place of the row's texts.
    void fieldsRestored(const tessary::SegmentFields& fields);
    // After the signals of the data it replaced.
    void projectReplaced(tessary::ui::ProjectOrigin origin);
    void headerChanged();
    void headerLockChanged(bool locked);
    void fieldsOnScreenChanged();
    void designerModeChanged(bool on);
    // The project was created, loaded or saved: activeFile holds it.
    void fileChanged();
    void unsavedChanged(bool unsaved);
    void stateChanged(tessary::ui::WindowState state);
    void quantityAssumptionsChanged();
    void designRunBegun();
    void designRunLogged(const std::string& log);
    void designRunRefused(tessary::InputField field);
    void designRunEnded(const tessary::DesignRunResult& run);
    void rainfallChanged();
    void comparisonChanged();

  private:
    friend class TableCommand;
    friend class HeaderCommand;
    friend class RainfallCommand;
    friend class SettingsCommand;

    void replaceProject(LoadedProject project, const std::string& file, ProjectOrigin origin);
    // Announces what changed of the settings.
    void applySettings(const ProjectSettings& settings);
    void followCleanState(bool clean);
    void setUnsaved(bool unsaved);
    void show(const DocumentCommand& command, bool undone);

    Project header_;
    SegmentTable table_;
    ProgramState program_;
    SegmentFields fieldsOnScreen_;
    WindowState state_ = WindowState::Empty;
    bool headerLocked_ = false;
    QUndoStack undoStack_;
    ProjectSettings settings_;
    ComparisonSettings comparison_;
    LaterItems later_;
    ProjectFormat fileFormat_ = ProjectFormat::Tessary;
    std::optional<ProjectRainfall> rainfall_;
    SegmentLeaveCheck mayLeaveSegment_;
};

}  // namespace tessary::ui
