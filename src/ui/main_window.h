#pragma once

#include <QMainWindow>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/design_host.h"
#include "files/project_file.h"
#include "model/design_result.h"
#include "model/program_state.h"
#include "model/project.h"
#include "model/segment_table.h"
#include "ui/clock.h"
#include "ui/dialogs/companion_windows.h"
#include "ui/prompts.h"
#include "ui/window_controls.h"
#include "ui/window_state.h"

class QMenu;

namespace tessary::ui {

// What the window is given from outside: its questions, its clock and where
// the automatic backup goes.
struct WindowServices {
    Prompts& prompts;
    Clock& clock;
    std::filesystem::path backupFile;
};

// The program's one working window. It owns the project for the whole run and
// maps every control to an operation of the core and back.
class MainWindow final : public QMainWindow {
    Q_OBJECT

  public:
    explicit MainWindow(WindowServices services, QWidget* parent = nullptr);

    [[nodiscard]] WindowState state() const { return state_; }
    [[nodiscard]] const ProgramState& programState() const { return program_; }
    [[nodiscard]] const SegmentTable& segmentTable() const { return table_; }
    [[nodiscard]] const std::string& entryDateText() const { return entryDateText_; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    class RunHost;

    // Start-up
    void ConnectCommands();
    void Form_Load();
    void FillCountyList();

    // Calculate
    void RunDesign();
    bool FieldsPassEmptyCheck(const SegmentFields& fields);
    void EnterComputing();
    void LeaveComputing();

    // Project entry and navigation
    void NewProject_Click();
    void NewChannel_Click();
    void BackBttn_Click();
    void ForwardBttn_Click();
    void MakeChanges_Click();
    void SoftBttn1_Click();
    void ProjectDesc_LostFocus();
    void ShowSegment();
    void SetHeaderEnabled(bool enabled);
    void UnlockSegmentFields();
    void ClearHeaderFields();
    void ClearStationFields();
    void ClearSegmentFields();
    void ClearResults();
    void ShowProjectFrames();

    // Files
    bool SaveFile_Click();
    void LoadFile_Click();
    void Frame1_MouseMove();
    bool OfferToSaveBeforeDropping();
    [[nodiscard]] ProjectFileBytes WriteProject() const;

    // Commands of the windows beside this one
    void ViewFile_Click();
    void PrintFile_Click();
    void HelpFile_Click();
    void ShowAbout();

    // Field texts and the window's small pieces of state
    [[nodiscard]] SegmentFields ReadSegmentFields() const;
    void WriteSegmentFields(const SegmentFields& fields);
    [[nodiscard]] Project HeaderFromFields() const;
    void WriteHeaderFields(const Project& header);
    void SetLog(std::string log);
    void SetResultCaptions(const std::array<std::string, 6>& captions);
    void ShowSegmentNumber(int number);
    void ShowActiveFile();
    void SetMenuEnabled(QMenu* menu, bool enabled);
    MessageAnswer Ask(Message message);
    MessageAnswer AskOkCancel(const char* text);
    std::optional<std::string> ChooseFile(FileDialogMode mode, const char* title);

    Prompts& prompts_;
    Clock& clock_;
    std::filesystem::path backupFile_;
    WindowControls c_;
    CompanionWindows companions_{prompts_, this};

    SegmentTable table_;
    ProgramState program_;
    DesignResult result_;
    std::string entryDateText_;
    std::string log_;  // the text of the result box, CR LF between lines
    WindowState state_ = WindowState::Empty;
    double lastBackupTime_ = 0;
    std::string dialogFileName_;  // the name last chosen in the file dialog
    std::string dialogFilter_;
    bool leavingDescription_ = false;
};

}  // namespace tessary::ui
