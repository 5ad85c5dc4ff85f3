#include "ui/shell/main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusBar>
#include <QVBoxLayout>

#include "ui/base/program_identity.h"
#include "ui/csv_exchange/csv_exchange.h"
#include "ui/details/details_and_sheets.h"
#include "ui/details/segment_details_dock.h"
#include "ui/editing/edit_commands.h"
#include "ui/form/project_form.h"
#include "ui/help/program_help.h"
#include "ui/overview/quantities_and_overview.h"
#include "ui/printing/report_printing.h"
#include "ui/project_files/project_files.h"
#include "ui/rainfall/rainfall_editing.h"
#include "ui/segment_list/segment_list.h"
#include "ui/shell/status_panels.h"
#include "ui/shell/window_layout.h"
#include "ui/support/command_keys.h"
#include "ui/support/window_dock.h"

// The pictures are compiled into this library; a static library needs them
// registered by hand.
static void RegisterPictures() {
    Q_INIT_RESOURCE(icons);
}

namespace tessary::ui {
namespace {

// How long the hint on the editing keys stays in the status bar.
constexpr int kHintMilliseconds = 20000;

void SetMenuEnabled(QMenu* menu, bool enabled) {
    menu->menuAction()->setEnabled(enabled);
}

}  // namespace

MainWindow::MainWindow(const WindowServices& services, QWidget* parent)
    : QMainWindow(parent),
      prompts_(services.prompts),
      clock_(services.clock),
      settings_(services.settingsFile),
      commands_(*this),
      commandKeys_(new CommandKeys(commands_, this)) {
    RegisterPictures();
    createFeatures(services);
    createMenus();
    BuildStatusPanels(*statusBar(), document_);
    connect(&document_, &ProjectDocument::stateChanged, this, &MainWindow::applyState);
    document_.setState(WindowState::Empty);
    followFile();
    setAcceptDrops(true);
    // The working size from the start, so that opening a project does not
    // resize the window; it fits a 1024 x 768 screen.
    resize(1000, 700);
    arrangeDocks();
}

// The widgets that follow the document go before it.
MainWindow::~MainWindow() {
    delete takeCentralWidget();
    qDeleteAll(findChildren<WindowDock*>(Qt::FindDirectChildrenOnly));
}

// The features that only add commands first, so that the toolbar can take
// theirs; then the form, below the toolbar, and the docks.
void MainWindow::createFeatures(const WindowServices& services) {
    const FeatureContext context{document_, prompts_,  clock_,    commands_,
                                 *this,     settings_, workAside_};
    new EditCommands(context);
    files_ = new ProjectFiles(context, services.backupFile);
    new ReportPrinting(context);
    csv_ = new CsvExchange(context);
    new ProgramHelp(context);
    connect(commands_[commands::Exit], &QAction::triggered, this, &MainWindow::close);
    createCentralArea(context);
    auto* details = new DetailsAndSheets(context);
    // A check the designer picks in the details asks for its field in the form.
    connect(details->dock(), &SegmentDetailsDock::fieldChosen, form_, &ProjectForm::focusField);
    new SegmentList(context);
    new QuantitiesAndOverview(context);
    new RainfallEditing(context);
    for (WindowDock* dock : findChildren<WindowDock*>()) {
        commandKeys_->giveCommandsPriorityWithin(dock);
    }
    commandKeys_->onEditingKeyTaken(
        [this](QAction* command, const QKeySequence& key) { hintEditingKeys(command, key); });
}

// The toolbar, the form's header and segment frames and its command strip,
// top to bottom.
void MainWindow::createCentralArea(const FeatureContext& context) {
    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    toolbar_ = commands_.buttonRow(
        central, "Frame4",
        {commands::NewProject, commands::LoadProject, commands::Save, commands::ViewReport,
         commands::PrintReport, commands::Exit, commands::UserGuide},
        RowAlignment::Left);
    column->addWidget(toolbar_);
    form_ = new ProjectForm(context, central);
    column->addWidget(form_->headerFrame());
    column->addWidget(form_->segmentFrame(), 1);
    column->addWidget(form_->commandStrip());
    // Keeps the toolbar at the top while the frames are hidden.
    column->addStretch(0);
    toolbar_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setCentralWidget(central);
    connect(form_, &ProjectForm::segmentFrameHovered, files_, &ProjectFiles::backUpWhenDue);
    commandKeys_->giveCommandsPriorityWithin(central);
}

void MainWindow::createMenus() {
    using namespace commands;
    QMenuBar& bar = *menuBar();
    fileMenu_ = commands_.addMenu(
        bar, "fileCmd", QStringLiteral("&File"),
        {NewProject, LoadProject, Save, SaveAs, SaveOlderCopy, kSeparator, ViewReport, PrintReport,
         kSeparator, ImportSegments, ExportResults, ExportSheets, kSeparator, ExportQuantities,
         ExportSummary, kSeparator, Exit});
    // Open Recent stands below Load.
    fileMenu_->insertMenu(commands_[Save], files_->recentMenu());
    editMenu_ = commands_.addMenu(bar, "editMenu", QStringLiteral("&Edit"), {Undo, Redo});
    optionsMenu_ = commands_.addMenu(
        bar, "opCmd", QStringLiteral("&Options"),
        {NewRecord,     Calculate,           CustomDesign,  kSeparator,   Previous,
         Next,          kSeparator,          FlipDisplay,   kSeparator,   EditHeader,
         kSeparator,    QuantityAssumptions, ReposeAngle,   EditRainfall, kSeparator,
         InsertSegment, DuplicateSegment,    DeleteSegment, kSeparator,   ContinueStations,
         StandardKeys,  AskOlderFormat});
    // Every dock's toggle, in the order the docks were made.
    std::vector<QAction*> view = commands_.toggles();
    view.push_back(nullptr);
    view.push_back(commands_[OverviewLayout]);
    view.push_back(nullptr);
    view.push_back(commands_[GoToSegment]);
    viewMenu_ = commands_.addMenu(bar, "viewMenu", QStringLiteral("&View"), view);
    viewMenu_->addSeparator();
    viewMenu_->addMenu(createUnitsMenu());
    commands_.addMenu(bar, "helpCmd", QStringLiteral("&Help"), {UserGuide, kSeparator, About});
}

// View > Units: one of the two systems, kept in the settings, which every
// view of figures follows.
QMenu* MainWindow::createUnitsMenu() {
    auto* menu = new QMenu(QStringLiteral("&Units"), viewMenu_);
    menu->setObjectName(QStringLiteral("unitsMenu"));
    auto* group = new QActionGroup(menu);
    group->setExclusive(true);
    const auto add = [&](Command command, UnitSystem units) {
        QAction* action = commands_[command];
        action->setCheckable(true);
        action->setChecked(settings_.units() == units);
        group->addAction(action);
        menu->addAction(action);
        connect(action, &QAction::triggered, &settings_,
                [this, units] { settings_.setUnits(units); });
        connect(&settings_, &WindowSettings::unitsChanged, action,
                [action, units](UnitSystem shown) { action->setChecked(shown == units); });
    };
    add(commands::UsCustomaryUnits, UnitSystem::UsCustomary);
    add(commands::SiUnits, UnitSystem::Si);
    return menu;
}

// Empty shows only the toolbar with the File and Help menus; Computing
// leaves only Help usable. The form has hidden or held its frames first.
void MainWindow::applyState(WindowState state) {
    const bool open = state != WindowState::Empty;
    const bool idle = state != WindowState::Computing;
    SetMenuEnabled(optionsMenu_, open && idle);
    toolbar_->setEnabled(idle);
    SetMenuEnabled(fileMenu_, idle);
    SetMenuEnabled(editMenu_, idle);
    SetMenuEnabled(viewMenu_, idle);
    // The entries too, so that their shortcuts and buttons stop with the menu.
    commands_.applyState(open, idle);
    for (QDockWidget* dock : findChildren<WindowDock*>()) {
        dock->widget()->setEnabled(open && idle);
    }
}

// The docks beside the form take the window's full height, so that a dock
// below the form takes no width from them.
void MainWindow::arrangeDocks() {
    layout_ = new WindowLayoutStore(*this, settings_);
    if (!layout_->restore()) {
        setCorner(Qt::TopRightCorner, Qt::RightDockWidgetArea);
        setCorner(Qt::BottomRightCorner, Qt::RightDockWidgetArea);
        for (WindowDock* dock : findChildren<WindowDock*>()) {
            dock->arrangeForFirstRun();
        }
    }
}

// The window system names the file and marks unsaved work; the caption's
// text stays the program's, the mark standing after it.
void MainWindow::followFile() {
    setWindowTitle(QString::fromStdString(WindowCaption()) + QStringLiteral("[*]"));
    connect(&document_, &ProjectDocument::fileChanged, this, [this] {
        setWindowFilePath(QString::fromStdString(document_.programState().activeFile));
    });
    connect(&document_, &ProjectDocument::unsavedChanged, this, &QWidget::setWindowModified);
}

// Once a run: a classic key ran its command where the designer may have
// meant to copy or paste.
void MainWindow::hintEditingKeys(QAction* command, const QKeySequence& key) {
    if (editingKeysHinted_) {
        return;
    }
    editingKeysHinted_ = true;
    const auto shown = [](const QKeySequence& sequence) {
        return sequence.toString(QKeySequence::NativeText);
    };
    QString caption = command->text();
    caption.remove(QLatin1Char('&'));
    statusBar()->showMessage(
        QStringLiteral("%1 ran %2. To copy use %3, to paste %4, to cut %5; or turn on "
                       "Options > Standard Editing Keys.")
            .arg(shown(key), caption, shown(QKeySequence(Qt::CTRL | Qt::Key_Insert)),
                 shown(QKeySequence(Qt::SHIFT | Qt::Key_Insert)),
                 shown(QKeySequence(Qt::SHIFT | Qt::Key_Delete))),
        kHintMilliseconds);
}

namespace {

std::optional<std::string> DroppedFile(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls() || data->urls().size() != 1 ||
        !data->urls().front().isLocalFile()) {
        return std::nullopt;
    }
    return data->urls().front().toLocalFile().toStdString();
}

bool IsCsv(const std::string& path) {
    return QFileInfo(QString::fromStdString(path))
               .suffix()
               .compare(QStringLiteral("csv"), Qt::CaseInsensitive) == 0;
}

}  // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (document_.state() != WindowState::Computing && DroppedFile(event->mimeData())) {
        event->acceptProposedAction();
    }
}

void MainWindow::dropEvent(QDropEvent* event) {
    const std::optional<std::string> file = DroppedFile(event->mimeData());
    if (!file || document_.state() == WindowState::Computing) {
        return;
    }
    event->acceptProposedAction();
    if (IsCsv(*file)) {
        csv_->importSegmentsFrom(*file);
    } else {
        files_->loadProjectFrom(*file);
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // A design run holds the window until it ends; results are never dropped
    // by a save that did not happen.
    if (document_.state() == WindowState::Computing ||
        files_->offerToSave([this] { close(); }) != ProjectFiles::SaveOffer::GoOn) {
        event->ignore();
        return;
    }
    event->accept();
    layout_->save();
    files_->noteClosed();
}

// After the showing is done, so that the question stands over the window.
void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!shown_) {
        shown_ = true;
        QMetaObject::invokeMethod(files_, &ProjectFiles::offerRecovery, Qt::QueuedConnection);
    }
}

}  // namespace tessary::ui
