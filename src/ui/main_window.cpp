#include "ui/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QToolButton>

#include "engine/messages.h"
#include "files/project_file.h"
#include "ui/county_list.h"
#include "ui/field_keys.h"
#include "ui/program_version.h"

namespace tessary::ui {
namespace {

QString FromStd(const std::string& text) {
    return QString::fromStdString(text);
}

// The window's boxes separate lines with LF; the project keeps CR LF.
std::string WithCrLf(const QString& text) {
    QString crlf = text;
    crlf.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    crlf.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return crlf.toStdString();
}

QString WithLf(const std::string& text) {
    QString lf = FromStd(text);
    lf.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return lf;
}

}  // namespace

MainWindow::MainWindow(WindowServices services, QWidget* parent)
    : QMainWindow(parent),
      prompts_(services.prompts),
      clock_(services.clock),
      backupFile_(std::move(services.backupFile)),
      c_(BuildWindowControls(*this)) {
    ConnectCommands();
    Form_Load();
    // The working size from the start, so that opening a project does not
    // resize the window; it fits a 1024 x 768 screen.
    resize(1000, 700);
}

void MainWindow::ConnectCommands() {
    const auto both = [this](QToolButton* button, QAction* entry, auto handler) {
        if (button != nullptr) {
            connect(button, &QToolButton::clicked, this, handler);
        }
        if (entry != nullptr) {
            connect(entry, &QAction::triggered, this, handler);
        }
    };
    both(c_.NewProject, c_.newCmd, [this] { NewProject_Click(); });
    both(c_.LoadFile, c_.loadCmd, [this] { LoadFile_Click(); });
    both(c_.SaveFile, c_.saveCmd, [this] { SaveFile_Click(); });
    both(c_.ViewFile, c_.viewCmd, [this] { ViewFile_Click(); });
    both(c_.PrintFile, c_.printerCmd, [this] { PrintFile_Click(); });
    both(c_.ExitCmd, c_.unloadCmd, [this] { close(); });
    both(c_.HelpFile, c_.userCmd, [this] { HelpFile_Click(); });
    both(nullptr, c_.aboutCmd, [this] { ShowAbout(); });
    both(c_.MakeChanges, c_.typeCmd, [this] { MakeChanges_Click(); });
    both(c_.NewChannel, c_.newSeg, [this] { NewChannel_Click(); });
    both(c_.OKCmd, c_.compCmd, [this] { RunDesign(); });
    both(c_.BackBttn, c_.prevCmd, [this] { BackBttn_Click(); });
    both(c_.ForwardBttn, c_.nextCmd, [this] { ForwardBttn_Click(); });
    both(c_.SoftBttn1, c_.dispCmd, [this] { SoftBttn1_Click(); });

    auto* keys = new FieldKeys(
        {c_.newCmd, c_.loadCmd, c_.saveCmd, c_.viewCmd, c_.printerCmd, c_.unloadCmd, c_.newSeg,
         c_.compCmd, c_.typeCmd, c_.prevCmd, c_.nextCmd, c_.dispCmd, c_.userCmd, c_.aboutCmd},
        this);
    const auto focusTo = [](QWidget* next) {
        return [next] { next->setFocus(Qt::TabFocusReason); };
    };
    const std::array<std::pair<QWidget*, QWidget*>, 16> chain = {{{c_.pn, c_.co},
                                                                  {c_.co, c_.drp},
                                                                  {c_.drp, c_.lsl},
                                                                  {c_.lsl, c_.usl},
                                                                  {c_.usl, c_.ProjectDesc},
                                                                  {c_.ProjectDesc, c_.ilsl},
                                                                  {c_.ilsl, c_.iusl},
                                                                  {c_.iusl, c_.cg},
                                                                  {c_.cg, c_.side},
                                                                  {c_.side, c_.da},
                                                                  {c_.da, c_.q},
                                                                  {c_.q, c_.s},
                                                                  {c_.s, c_.ei},
                                                                  {c_.ei, c_.b},
                                                                  {c_.b, c_.z1},
                                                                  {c_.z1, c_.z2}}};
    for (const auto& [field, next] : chain) {
        keys->OnEnter(field, focusTo(next), field == c_.ProjectDesc);
    }
    keys->OnEnter(c_.z2, [this] { RunDesign(); });
    for (QWidget* widget : centralWidget()->findChildren<QWidget*>()) {
        if (widget->focusPolicy() != Qt::NoFocus) {
            keys->GiveCommandsPriority(widget);
        }
    }

    c_.ProjectDesc->installEventFilter(this);
    c_.Frame1->setMouseTracking(true);
    c_.Frame1->installEventFilter(this);
}

void MainWindow::Form_Load() {
    program_.currentSN = 0;
    table_.ResizePreserving(1);
    c_.Frame1->hide();
    c_.Frame2->hide();
    c_.Frame3->hide();
    c_.statusPanel[2]->setText(FromStd(TodayShortDate()));
    ShowSegmentNumber(1);
    SetMenuEnabled(c_.opCmd, false);
    setWindowTitle(FromStd(WindowCaption()));
    FillCountyList();
    lastBackupTime_ = clock_.Now();
}

void MainWindow::FillCountyList() {
    const auto& names = CountyNames();
    c_.co->setEditText(FromStd(std::string(names.front())));
    for (const std::string_view name : names) {
        c_.co->addItem(FromStd(std::string(name)));
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // A design run holds the window until it ends.
    if (state_ == WindowState::Computing) {
        event->ignore();
        return;
    }
    if (!program_.unsavedChanges ||
        AskOkCancel("Do you want to save the data?") == MessageAnswer::Cancel) {
        event->accept();
        return;
    }
    // Results are never dropped by a save that did not happen.
    if (SaveFile_Click()) {
        event->accept();
    } else {
        event->ignore();
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == c_.ProjectDesc && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // A message box or menu taking the focus for a moment is not leaving the box.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            ProjectDesc_LostFocus();
        }
    } else if (watched == c_.Frame1 && event->type() == QEvent::MouseMove &&
               c_.Frame1->isEnabled()) {
        // The filter sees moves over a disabled frame too; no backup may come
        // in the middle of a design run.
        const QWidget* under =
            c_.Frame1->childAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        // Only the frame's own surface counts, with the bare containers that
        // lay it out; not the boxes and labels inside it.
        if (under == nullptr || under->metaObject() == &QWidget::staticMetaObject) {
            Frame1_MouseMove();
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

SegmentFields MainWindow::ReadSegmentFields() const {
    SegmentFields f;
    f.ilsl = c_.ilsl->text().toStdString();
    f.iusl = c_.iusl->text().toStdString();
    f.da = c_.da->text().toStdString();
    f.q = c_.q->text().toStdString();
    f.s = c_.s->text().toStdString();
    f.ei = c_.ei->text().toStdString();
    f.b = c_.b->text().toStdString();
    f.z1 = c_.z1->text().toStdString();
    f.z2 = c_.z2->text().toStdString();
    f.cg = c_.cg->currentText().toStdString();
    f.side = c_.side->currentText().toStdString();
    f.lining = c_.lining->currentText().toStdString();
    return f;
}

void MainWindow::WriteSegmentFields(const SegmentFields& f) {
    c_.ilsl->setText(FromStd(f.ilsl));
    c_.iusl->setText(FromStd(f.iusl));
    c_.da->setText(FromStd(f.da));
    c_.q->setText(FromStd(f.q));
    c_.s->setText(FromStd(f.s));
    c_.ei->setText(FromStd(f.ei));
    c_.b->setText(FromStd(f.b));
    c_.z1->setText(FromStd(f.z1));
    c_.z2->setText(FromStd(f.z2));
    c_.cg->setEditText(FromStd(f.cg));
    c_.side->setEditText(FromStd(f.side));
}

Project MainWindow::HeaderFromFields() const {
    Project header;
    header.pn = c_.pn->text().toStdString();
    header.co = c_.co->currentText().toStdString();
    header.drp = c_.drp->text().toStdString();
    header.lsl = c_.lsl->text().toStdString();
    header.usl = c_.usl->text().toStdString();
    header.ProjectDesc = WithCrLf(c_.ProjectDesc->toPlainText());
    header.entryDateText = entryDateText_;
    return header;
}

// The return period is not among them: the one in the box stays.
void MainWindow::WriteHeaderFields(const Project& header) {
    c_.pn->setText(FromStd(header.pn));
    c_.co->setEditText(FromStd(header.co));
    c_.lsl->setText(FromStd(header.lsl));
    c_.usl->setText(FromStd(header.usl));
    c_.ProjectDesc->setPlainText(WithLf(header.ProjectDesc));
    entryDateText_ = header.entryDateText;
    c_.EntryDate->setText(FromStd(entryDateText_));
}

void MainWindow::SetLog(std::string log) {
    log_ = std::move(log);
    c_.screen->setPlainText(WithLf(log_));
    c_.screen->moveCursor(QTextCursor::End);
}

void MainWindow::SetResultCaptions(const std::array<std::string, 6>& captions) {
    const auto labels = c_.ResultLabels();
    for (size_t i = 0; i < labels.size(); ++i) {
        labels[i]->setText(FromStd(captions[i]));
    }
}

void MainWindow::ShowSegmentNumber(int number) {
    c_.statusPanel[1]->setText(QStringLiteral("SN: %1").arg(number));
}

void MainWindow::ShowActiveFile() {
    c_.statusPanel[0]->setText(QStringLiteral("Active File: ") + FromStd(program_.activeFile));
}

void MainWindow::SetMenuEnabled(QMenu* menu, bool enabled) {
    // The entries too, so that their shortcuts stop with the menu.
    menu->menuAction()->setEnabled(enabled);
    for (QAction* entry : menu->actions()) {
        entry->setEnabled(enabled);
    }
}

MessageAnswer MainWindow::Ask(Message message) {
    if (message.title.empty()) {
        message.title = std::string(kProgramTitle);
    }
    return prompts_.ShowMessage(message);
}

MessageAnswer MainWindow::AskOkCancel(const char* text) {
    return Ask(Message{text, {}, MessageIcon::None, MessageButtons::OkCancel});
}

std::optional<std::string> MainWindow::ChooseFile(FileDialogMode mode, const char* title) {
    std::optional<std::string> chosen =
        prompts_.ChooseFile(FileDialogRequest{mode, title, dialogFileName_, dialogFilter_});
    if (chosen) {
        dialogFileName_ = *chosen;
    }
    return chosen;
}

}  // namespace tessary::ui
