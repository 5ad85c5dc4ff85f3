#include "ui/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QVBoxLayout>

#include "files/project_file.h"
#include "model/line_ends.h"
#include "ui/base/notification_message.h"
#include "ui/base/program_identity.h"
#include "ui/county_list.h"
#include "ui/field_keys.h"
#include "ui/segment_details_dock.h"
#include "ui/segment_list_dock.h"
#include "ui/window_layout.h"

namespace tessary::ui {
namespace {

QString FromStd(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

MainWindow::MainWindow(WindowServices services, QWidget* parent)
    : QMainWindow(parent),
      prompts_(services.prompts),
      clock_(services.clock),
      backupFile_(std::move(services.backupFile)) {
    createCentralArea();
    createSegmentDetailsDock();
    createSegmentListDock();
    createMenus();
    createStatusBar();
    connectCommands();
    connectFieldKeys();
    watchDescriptionAndSegmentFrame();
    startEmpty();
    // The working size from the start, so that opening a project does not
    // resize the window; it fits a 1024 x 768 screen.
    resize(1000, 700);
    layout_ = new WindowLayoutStore(*this, services.settingsFile);
    restoreLayout();
}

// The toolbar, the header frame, the segment frame and the command strip,
// top to bottom.
void MainWindow::createCentralArea() {
    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    toolbar_ = actions_.buttonRow(
        central, "Frame4",
        {Command::NewProject, Command::LoadProject, Command::SaveProject, Command::ViewReport,
         Command::PrintReport, Command::Exit, Command::UserGuide},
        RowAlignment::Left);
    column->addWidget(toolbar_);
    header_ = BuildHeaderFrame(central);
    column->addWidget(header_.frame);
    segment_ = BuildSegmentFrame(central);
    column->addWidget(segment_.frame, 1);
    commandStrip_ =
        actions_.buttonRow(central, "Frame2",
                           {Command::CustomDesign, Command::NewRecord, Command::Calculate,
                            Command::PreviousRecord, Command::NextRecord, Command::FlipDisplay},
                           RowAlignment::Centre);
    // The old print button of the strip, never shown.
    auto* printButton = new QPushButton(QStringLiteral("Print"), commandStrip_);
    printButton->setObjectName(QStringLiteral("PrintCmd"));
    printButton->hide();
    column->addWidget(commandStrip_);
    // Keeps the toolbar at the top while the frames are hidden.
    column->addStretch(0);
    toolbar_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    commandStrip_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setCentralWidget(central);
}

void MainWindow::createMenus() {
    QMenuBar& bar = *menuBar();
    fileMenu_ = actions_.addMenu(
        bar, "fileCmd", QStringLiteral("&File"),
        {Command::NewProject, Command::LoadProject, Command::SaveProject, std::nullopt,
         Command::ViewReport, Command::PrintReport, std::nullopt, Command::ImportSegments,
         Command::ExportResults, Command::ExportDesignSheets, std::nullopt, Command::Exit});
    optionsMenu_ = actions_.addMenu(
        bar, "opCmd", QStringLiteral("&Options"),
        {Command::NewRecord, Command::Calculate, Command::CustomDesign, std::nullopt,
         Command::PreviousRecord, Command::NextRecord, std::nullopt, Command::FlipDisplay});
    viewMenu_ = actions_.addMenu(
        bar, "viewMenu", QStringLiteral("&View"),
        {Command::SegmentDetails, Command::SegmentList, std::nullopt, Command::GoToSegment});
    actions_.addMenu(bar, "helpCmd", QStringLiteral("&Help"),
                     {Command::UserGuide, std::nullopt, Command::About});
}

void MainWindow::createStatusBar() {
    status_ = BuildStatusPanels(*statusBar());
}

void MainWindow::connectCommands() {
    const auto run = [this](Command command, auto handler) {
        connect(actions_[command], &QAction::triggered, this, handler);
    };
    run(Command::NewProject, &MainWindow::newProject);
    run(Command::LoadProject, &MainWindow::loadProject);
    run(Command::SaveProject, &MainWindow::saveProject);
    run(Command::ViewReport, &MainWindow::viewReport);
    run(Command::PrintReport, &MainWindow::printReport);
    run(Command::ImportSegments, &MainWindow::importSegments);
    run(Command::ExportResults, &MainWindow::exportResults);
    run(Command::ExportDesignSheets, &MainWindow::exportDesignSheets);
    run(Command::Exit, &MainWindow::close);
    run(Command::NewRecord, &MainWindow::newRecord);
    run(Command::Calculate, &MainWindow::calculate);
    run(Command::CustomDesign, &MainWindow::customDesign);
    run(Command::PreviousRecord, &MainWindow::previousRecord);
    run(Command::NextRecord, &MainWindow::nextRecord);
    run(Command::FlipDisplay, &MainWindow::flipDisplay);
    run(Command::GoToSegment, &MainWindow::goToSegment);
    run(Command::UserGuide, &MainWindow::showUserGuide);
    run(Command::About, &MainWindow::showAbout);
}

// Enter moves through the form and runs Calculate from the last field; the
// commands' shortcuts win over every field's own keys.
void MainWindow::connectFieldKeys() {
    auto* keys = new FieldKeys(actions_.all(), this);
    const auto focusTo = [](QWidget* next) {
        return [next] { next->setFocus(Qt::TabFocusReason); };
    };
    std::vector<QWidget*> chain = {header_.projectNumberEdit, header_.countyCombo,
                                   header_.returnPeriodEdit,  header_.lowerStationEdit,
                                   header_.upperStationEdit,  header_.descriptionEdit};
    for (const InputField field : {InputField::ilsl, InputField::iusl, InputField::cg,
                                   InputField::side, InputField::da, InputField::q, InputField::s,
                                   InputField::ei, InputField::b, InputField::z1, InputField::z2}) {
        chain.push_back(segment_.field(field));
    }
    for (size_t i = 0; i + 1 < chain.size(); ++i) {
        keys->OnEnter(chain[i], focusTo(chain[i + 1]), chain[i] == header_.descriptionEdit);
    }
    keys->OnEnter(chain.back(), [this] { calculate(); });
    for (QWidget* widget : centralWidget()->findChildren<QWidget*>()) {
        if (widget->focusPolicy() != Qt::NoFocus) {
            keys->GiveCommandsPriority(widget);
        }
    }
    keys->GiveCommandsPriority(list_->view());
}

void MainWindow::watchDescriptionAndSegmentFrame() {
    header_.descriptionEdit->installEventFilter(this);
    segment_.frame->setMouseTracking(true);
    segment_.frame->installEventFilter(this);
}

// The window as it opens: one empty row, the frames hidden, the caption,
// the status bar and the county list set, the backup minute started.
void MainWindow::startEmpty() {
    program_.currentSN = 0;
    table_.ResizePreserving(1);
    setState(WindowState::Empty);
    status_.date->setText(FromStd(TodayShortDate()));
    showSegmentNumber(1);
    setWindowTitle(FromStd(WindowCaption()));
    const auto& names = CountyNames();
    header_.countyCombo->setEditText(FromStd(std::string(names.front())));
    for (const std::string_view name : names) {
        header_.countyCombo->addItem(FromStd(std::string(name)));
    }
    lastBackupTime_ = clock_.Now();
}

// The frames, the toolbar and the menus in each state: Empty shows only the
// toolbar with the File and Help menus; Computing leaves only Help usable.
void MainWindow::setState(WindowState state) {
    state_ = state;
    const bool open = state != WindowState::Empty;
    const bool idle = state != WindowState::Computing;
    header_.frame->setVisible(open);
    segment_.frame->setVisible(open);
    commandStrip_->setVisible(open);
    // In this order: the frames first, so that the focus leaves them before
    // the menus and the toolbar go.
    segment_.frame->setEnabled(idle);
    commandStrip_->setEnabled(idle);
    setMenuEnabled(optionsMenu_, open && idle);
    toolbar_->setEnabled(idle);
    setMenuEnabled(fileMenu_, idle);
    setMenuEnabled(viewMenu_, idle);
    details_->widget()->setEnabled(open && idle);
    list_->widget()->setEnabled(open && idle);
    // Like New Record, these need an open project.
    for (const Command command :
         {Command::ImportSegments, Command::ExportResults, Command::GoToSegment}) {
        actions_[command]->setEnabled(open && idle);
    }
    updateSheetExport();
}

void MainWindow::setMenuEnabled(QMenu* menu, bool enabled) {
    // The entries too, so that their shortcuts and buttons stop with the menu.
    menu->menuAction()->setEnabled(enabled);
    for (QAction* entry : menu->actions()) {
        entry->setEnabled(enabled);
    }
}

void MainWindow::setHeaderLocked(bool locked) {
    const HeaderControls& h = header_;
    for (QWidget* control : std::initializer_list<QWidget*>{
             h.returnPeriodEdit, h.projectNumberEdit, h.countyCombo, h.lowerStationEdit,
             h.upperStationEdit, h.returnPeriodLabel, h.projectNumberLabel, h.countyLabel,
             h.lowerStationLabel, h.upperStationLabel, h.descriptionEdit, h.descriptionLabel,
             h.frame, h.entryDateLabel}) {
        control->setEnabled(!locked);
    }
    for (QWidget* field :
         std::initializer_list<QWidget*>{h.descriptionEdit, h.returnPeriodEdit, h.projectNumberEdit,
                                         h.countyCombo, h.lowerStationEdit, h.upperStationEdit}) {
        SetFieldColour(field, !locked);
    }
}

// The lining box is not among the fields: it only shows in designer mode.
void MainWindow::unlockSegmentFields() {
    for (const InputFieldEntry& entry : kInputFields) {
        if (entry.field != InputField::lining) {
            QWidget* field = segment_.field(entry.field);
            field->setEnabled(true);
            SetFieldColour(field, true);
        }
    }
    for (QLabel* label : segment_.labels) {
        label->setEnabled(true);
    }
    segment_.logView->setEnabled(true);
    QPalette palette = segment_.frame->palette();
    palette.setColor(QPalette::WindowText, QColor(15, 0, 0));
    segment_.frame->setPalette(palette);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // A design run holds the window until it ends; results are never dropped
    // by a save that did not happen.
    if (state_ != WindowState::Computing && offerToSave()) {
        event->accept();
        layout_->save();
    } else {
        event->ignore();
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == header_.descriptionEdit && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // A message box or menu taking the focus for a moment is not leaving the box.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            cleanDescriptionAndCheckHeader();
        }
    } else if (watched == segment_.frame && event->type() == QEvent::MouseMove &&
               segment_.frame->isEnabled()) {
        // The filter sees moves over a disabled frame too; no backup may come
        // in the middle of a design run.
        const QWidget* under =
            segment_.frame->childAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        // Only the frame's own surface counts, with the bare containers that
        // lay it out; not the boxes and labels inside it.
        if (under == nullptr || under->metaObject() == &QWidget::staticMetaObject) {
            backUpWhenDue();
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

SegmentFields MainWindow::segmentFields() const {
    SegmentFields fields;
    for (const InputFieldEntry& entry : kInputFields) {
        fields.*entry.text = segment_.text(entry.field).toStdString();
    }
    return fields;
}

// The lining is not shown back: a row does not keep it.
void MainWindow::showSegmentFields(const SegmentFields& fields) {
    for (const InputFieldEntry& entry : kInputFields) {
        if (entry.cell != nullptr) {
            segment_.setText(entry.field, FromStd(fields.*entry.text));
        }
    }
}

Project MainWindow::projectHeader() const {
    Project header;
    header.pn = header_.projectNumberEdit->text().toStdString();
    header.co = header_.countyCombo->currentText().toStdString();
    header.drp = header_.returnPeriodEdit->text().toStdString();
    header.lsl = header_.lowerStationEdit->text().toStdString();
    header.usl = header_.upperStationEdit->text().toStdString();
    header.ProjectDesc = WithCrLf(header_.descriptionEdit->toPlainText().toStdString());
    header.entryDateText = entryDateText_;
    return header;
}

// The return period is not among them: the one in the box stays.
void MainWindow::showHeader(const Project& header) {
    header_.projectNumberEdit->setText(FromStd(header.pn));
    header_.countyCombo->setEditText(FromStd(header.co));
    header_.lowerStationEdit->setText(FromStd(header.lsl));
    header_.upperStationEdit->setText(FromStd(header.usl));
    header_.descriptionEdit->setPlainText(FromStd(WithLf(header.ProjectDesc)));
    entryDateText_ = header.entryDateText;
    header_.entryDateLabel->setText(FromStd(entryDateText_));
}

void MainWindow::setLog(std::string log) {
    log_ = std::move(log);
    segment_.logView->setPlainText(FromStd(WithLf(log_)));
    segment_.logView->moveCursor(QTextCursor::End);
}

void MainWindow::setResultCaptions(const std::array<std::string, 6>& captions) {
    for (size_t i = 0; i < captions.size(); ++i) {
        segment_.resultLabels[i]->setText(FromStd(captions[i]));
    }
}

void MainWindow::showSegmentNumber(int number) {
    status_.segmentNumber->setText(QStringLiteral("SN: %1").arg(number));
}

void MainWindow::showActiveFile() {
    status_.activeFile->setText(QStringLiteral("Active File: ") + FromStd(program_.activeFile));
}

MessageAnswer MainWindow::ask(Message message) {
    if (message.title.empty()) {
        message.title = std::string(kProgramTitle);
    }
    return prompts_.ShowMessage(message);
}

MessageAnswer MainWindow::askOkCancel(std::string_view question) {
    return ask(Message{std::string(question), {}, MessageIcon::None, MessageButtons::OkCancel});
}

void MainWindow::tell(std::string_view text, MessageIcon icon, std::string detail) {
    ask(Message{std::string(text), {}, icon, MessageButtons::Ok, std::move(detail)});
}

void MainWindow::notify(const Notification& notification) {
    ask(MessageFor(notification));
}

std::optional<std::string> MainWindow::chooseFile(FileDialogMode mode, const char* title) {
    std::optional<std::string> chosen =
        prompts_.ChooseFile(FileDialogRequest{mode, title, dialogFileName_, dialogFilter_});
    if (chosen) {
        dialogFileName_ = *chosen;
    }
    return chosen;
}

}  // namespace tessary::ui
