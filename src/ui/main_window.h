#pragma once

#include <QMainWindow>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/design_host.h"
#include "engine/segment_fields.h"
#include "files/project_file.h"
#include "model/design_result.h"
#include "model/program_state.h"
#include "model/project.h"
#include "model/segment_table.h"
#include "ui/base/clock.h"
#include "ui/base/prompts.h"
#include "ui/details/segment_view.h"
#include "ui/dialogs/companion_windows.h"
#include "ui/window_commands.h"
#include "ui/window_controls.h"
#include "ui/window_state.h"

class QFrame;
class QMenu;

namespace tessary::ui {

class SegmentDetailsDock;
class SegmentListDock;
class WindowLayoutStore;

// What the window is given from outside: its questions, its clock, where
// the automatic backup goes and where the window's layout is kept between
// runs (none: the designer's own settings).
struct WindowServices {
    Prompts& prompts;
    Clock& clock;
    std::filesystem::path backupFile;
    std::optional<std::filesystem::path> settingsFile = std::nullopt;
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
    // The host of a design run and of the field checks: the window shows
    // their notifications, and a run's pauses let it repaint the growing log.
    class Host final : public DesignHost {
      public:
        explicit Host(MainWindow& window) : window_(window) {}
        void Pause(double seconds, const std::string& log) override;
        void Notify(const Notification& notification) override { window_.notify(notification); }

      private:
        MainWindow& window_;
    };

    // Building the window (main_window.cpp)
    void createCentralArea();
    void createMenus();
    void createStatusBar();
    void connectCommands();
    void connectFieldKeys();
    void watchDescriptionAndSegmentFrame();
    void startEmpty();

    // What is shown and enabled (main_window.cpp)
    void setState(WindowState state);
    void setHeaderLocked(bool locked);
    void unlockSegmentFields();
    void setMenuEnabled(QMenu* menu, bool enabled);

    // Project entry and moving between segments (segment_navigation.cpp)
    void newProject();
    void newRecord();
    void previousRecord();
    void nextRecord();
    void customDesign();
    void flipDisplay();
    void cleanDescriptionAndCheckHeader();
    void showSegment();
    void clearHeaderFields();
    void clearStationFields();
    void clearSegmentFields();
    void clearResults();
    void leaveDesignerMode();

    // Calculate (design_command.cpp)
    void calculate();
    void checkForEmptyField(const SegmentFields& fields);
    void focusSegmentAfterRun(QWidget* focusedBefore);

    // Files (file_commands.cpp)
    bool saveProject();
    void loadProject();
    bool offerToSave();
    std::optional<std::string> chooseFileToWrite(const char* title);
    [[nodiscard]] bool mayWriteTo(const std::string& path);
    void backUpWhenDue();
    // What a save to a file found: the fields whose characters became "?",
    // and whether the file was written.
    struct ProjectSave {
        std::vector<ItemPlace> lostCharacters;
        SaveResult result;
    };
    [[nodiscard]] ProjectSave saveProjectTo(const std::filesystem::path& path) const;

    // The segment details dock and the design sheets (details_commands.cpp)
    void createSegmentDetailsDock();
    void restoreLayout();
    void segmentChanged();
    [[nodiscard]] SegmentView segmentOnScreen() const;
    void focusField(InputField field);
    void updateSheetExport();
    void exportDesignSheets();

    // The segment list and Go to Segment (segment_list_commands.cpp)
    void createSegmentListDock();
    void showSegmentAt(int index);
    void goToSegment();

    // Segment CSVs in and out (csv_commands.cpp)
    void importSegments();
    void exportResults();

    // The windows beside this one (companion_commands.cpp)
    void viewReport();
    void printReport();
    void showUserGuide();
    void showAbout();

    // Field texts and the window's small pieces of state (main_window.cpp)
    [[nodiscard]] SegmentFields segmentFields() const;
    void showSegmentFields(const SegmentFields& fields);
    [[nodiscard]] Project projectHeader() const;
    void showHeader(const Project& header);
    void setLog(std::string log);
    void setResultCaptions(const std::array<std::string, 6>& captions);
    void showSegmentNumber(int number);
    void showActiveFile();

    // Questions and messages (main_window.cpp)
    MessageAnswer ask(Message message);
    MessageAnswer askOkCancel(std::string_view question);
    void tell(std::string_view text, MessageIcon icon, std::string detail = {});
    void notify(const Notification& notification);
    std::optional<std::string> chooseFile(FileDialogMode mode, const char* title);

    Prompts& prompts_;
    Clock& clock_;
    std::filesystem::path backupFile_;
    CompanionWindows companions_{prompts_, this};

    CommandActions actions_{*this};
    QFrame* toolbar_ = nullptr;
    HeaderControls header_;
    SegmentControls segment_;
    QFrame* commandStrip_ = nullptr;
    QMenu* fileMenu_ = nullptr;
    QMenu* optionsMenu_ = nullptr;
    QMenu* viewMenu_ = nullptr;
    SegmentDetailsDock* details_ = nullptr;
    SegmentListDock* list_ = nullptr;
    WindowLayoutStore* layout_ = nullptr;
    StatusPanels status_;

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
