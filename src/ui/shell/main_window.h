#pragma once

#include <QMainWindow>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "ui/base/clock.h"
#include "ui/base/prompts.h"
#include "ui/document/feature_context.h"
#include "ui/document/project_document.h"
#include "ui/document/window_settings.h"
#include "ui/support/command_table.h"
#include "ui/support/work_aside.h"

class QFrame;
class QMenu;

namespace tessary::ui {

class CommandKeys;
class CsvExchange;
class ProjectFiles;
class ProjectForm;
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

// The program's one working window: a shell that holds the project, lays out
// the menus, the toolbar and the status bar, and hosts the features, each of
// which adds its own commands and docks.
class MainWindow final : public QMainWindow {
    Q_OBJECT

  public:
    explicit MainWindow(const WindowServices& services, QWidget* parent = nullptr);
    ~MainWindow() override;

    [[nodiscard]] WindowState state() const { return document_.state(); }
    [[nodiscard]] const ProgramState& programState() const { return document_.programState(); }
    [[nodiscard]] const SegmentTable& segmentTable() const { return document_.table(); }
    [[nodiscard]] ProjectDocument& document() { return document_; }
    // What the window keeps between runs; a change shows at once.
    [[nodiscard]] WindowSettings& settings() { return settings_; }
    // Reading and writing files aside, which the designer's input waits for.
    [[nodiscard]] const WorkAside& workAside() const { return workAside_; }

  protected:
    // A close is refused during a design run and by Cancel at the save
    // question; a Save there closes the window once the file is written.
    // Once accepted, the layout is kept for the next run and the backup's
    // work is not offered again.
    void closeEvent(QCloseEvent* event) override;
    // Once the window is first shown, the work of a backup that the last run
    // left unsaved is offered back.
    void showEvent(QShowEvent* event) override;
    // A project file dropped on the window is loaded, a CSV imported.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    void createFeatures(const WindowServices& services);
    void createCentralArea(const FeatureContext& context);
    void createMenus();
    [[nodiscard]] QMenu* createUnitsMenu();
    void applyState(WindowState state);
    void arrangeDocks();
    void followFile();
    void hintEditingKeys(QAction* command, const QKeySequence& key);

    Prompts& prompts_;
    Clock& clock_;
    WindowSettings settings_;
    ProjectDocument document_;
    // Gone before the document, whose table the work may read.
    WorkAside workAside_;
    CommandTable commands_;
    CommandKeys* commandKeys_;
    ProjectFiles* files_ = nullptr;
    ProjectForm* form_ = nullptr;
    CsvExchange* csv_ = nullptr;
    QFrame* toolbar_ = nullptr;
    QMenu* fileMenu_ = nullptr;
    QMenu* editMenu_ = nullptr;
    QMenu* optionsMenu_ = nullptr;
    QMenu* viewMenu_ = nullptr;
    WindowLayoutStore* layout_ = nullptr;
    bool editingKeysHinted_ = false;
    bool shown_ = false;
};

}  // namespace tessary::ui
