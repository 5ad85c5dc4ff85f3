// Calculate: the window's side of a design run. The core decides everything;
// the window locks itself, shows the log growing and takes the outcome back.
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>

#include "engine/design_run.h"
#include "ui/main_window.h"
#include "ui/message_host.h"

namespace tessary::ui {

// The pauses of a run let the window repaint and show the log as it grows.
class MainWindow::RunHost final : public DesignHost {
  public:
    explicit RunHost(MainWindow& window) : window_(window) {}

    void Pause(double seconds, const std::string& log) override {
        window_.SetLog(log);
        const double start = window_.clock_.Now();
        while (window_.clock_.Now() - start < seconds) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
    }

    MessageAnswer ShowMessage(const Message& message) override { return window_.Ask(message); }

  private:
    MainWindow& window_;
};

void MainWindow::RunDesign() {
    if (state_ != WindowState::Open) {
        return;
    }
    c_.screen->show();
    SetHeaderEnabled(false);
    c_.Frame1->setTitle(QStringLiteral("Channel Design Criteria and Result Recommendation"));
    const SegmentFields fields = ReadSegmentFields();
    if (!FieldsPassEmptyCheck(fields)) {
        return;
    }
    // Disabling the frames takes the focus away; the designer gets it back
    // where it was, so that typing can go on after the run.
    const QPointer<QWidget> focused = QApplication::focusWidget();
    EnterComputing();

    RunHost host(*this);
    const DesignRequest request{fields, program_.designerMode, log_, program_.currentSN, result_};
    const DesignRunResult run = tessary::RunDesign(request, host);
    result_ = run.result;
    program_.fieldOk = run.fieldOk;
    SetLog(run.log);

    if (run.outcome == DesignOutcome::Stored && run.row) {
        WriteSegmentFields(run.fields);
        SetResultCaptions(run.captions);
        table_.StoreRow(program_.currentSN, *run.row);
        c_.screen->hide();
    }
    UnlockSegmentFields();
    LeaveComputing();
    if (run.SetsUnsavedChanges()) {
        program_.unsavedChanges = true;
    }
    c_.lining->hide();
    c_.Label12->hide();
    if (run.outcome == DesignOutcome::Stored) {
        program_.designerMode = false;
    }
    // The fields passed the same empty check above, so the run cannot end
    // on an empty field.
    if (focused && focused->isEnabled() && focused->isVisible()) {
        focused->setFocus();
    }
}

// Each field is checked with the caption its label shows, in the run's order;
// the first empty one ends the run with the focus on it.
bool MainWindow::FieldsPassEmptyCheck(const SegmentFields& fields) {
    MessageHost host([this](const Message& message) { return Ask(message); });
    if (const std::optional<InputField> empty = FirstEmptyField(fields, host)) {
        program_.fieldOk = false;
        c_.FieldWidget(*empty)->setFocus();
        return false;
    }
    program_.fieldOk = true;
    return true;
}

void MainWindow::EnterComputing() {
    state_ = WindowState::Computing;
    c_.Frame1->setEnabled(false);
    c_.Frame2->setEnabled(false);
    SetMenuEnabled(c_.opCmd, false);
    c_.Frame4->setEnabled(false);
    SetMenuEnabled(c_.fileCmd, false);
}

void MainWindow::LeaveComputing() {
    c_.Frame1->setEnabled(true);
    c_.Frame2->setEnabled(true);
    SetMenuEnabled(c_.opCmd, true);
    c_.Frame4->setEnabled(true);
    SetMenuEnabled(c_.fileCmd, true);
    state_ = WindowState::Open;
}

}  // namespace tessary::ui
