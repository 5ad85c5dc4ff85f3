// Calculate: the window's side of a design run. The core decides everything;
// the window locks itself, shows the log growing and takes the outcome back.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>

#include "engine/design_run.h"
#include "ui/main_window.h"
#include "ui/segment_list_dock.h"

namespace tessary::ui {

void MainWindow::Host::Pause(double seconds, const std::string& log) {
    window_.setLog(log);
    window_.clock_.Wait(seconds);
}

void MainWindow::calculate() {
    if (state_ != WindowState::Open) {
        return;
    }
    segment_.logView->show();
    setHeaderLocked(true);
    segment_.frame->setTitle(QStringLiteral("Channel Design Criteria and Result Recommendation"));
    const SegmentFields fields = segmentFields();
    checkForEmptyField(fields);
    if (!program_.fieldOk) {
        return;
    }
    // Disabling the frames takes the focus away; the designer gets it back
    // after the run.
    const QPointer<QWidget> focused = QApplication::focusWidget();
    setState(WindowState::Computing);

    Host host(*this);
    const DesignRequest request{fields, program_.designerMode, log_, program_.currentSN, result_};
    const DesignRunResult run = RunDesign(request, host);
    result_ = run.result;
    program_.fieldOk = run.fieldOk;
    setLog(run.log);

    if (run.outcome == DesignOutcome::Stored && run.row) {
        showSegmentFields(run.fields);
        setResultCaptions(run.captions);
        table_.StoreRow(program_.currentSN, *run.row);
        list_->rowChanged(program_.currentSN);
        segment_.logView->hide();
    }
    unlockSegmentFields();
    setState(WindowState::Open);
    if (run.SetsUnsavedChanges()) {
        program_.unsavedChanges = true;
    }
    segment_.field(InputField::lining)->hide();
    segment_.label(InputField::lining)->hide();
    // A lining that passed its check ends designer mode; a rejected one stays
    // for the next Calculate.
    if (program_.fieldOk) {
        program_.designerMode = false;
    }
    focusSegmentAfterRun(focused);
    segmentChanged();
}

// Typing goes on in the segment after every run: in the field that had the
// focus when it is still there to take it, else in the lining box while it
// shows, else in the first field.
void MainWindow::focusSegmentAfterRun(QWidget* focusedBefore) {
    const auto usable = [](const QWidget* widget) {
        return widget != nullptr && widget->isEnabled() && widget->isVisible();
    };
    for (const InputFieldEntry& entry : kInputFields) {
        QWidget* field = segment_.field(entry.field);
        if (usable(focusedBefore) && usable(field) &&
            (focusedBefore == field || field->isAncestorOf(focusedBefore))) {
            focusedBefore->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    QWidget* lining = segment_.field(InputField::lining);
    (usable(lining) ? lining : segment_.field(InputField::ilsl))->setFocus(Qt::OtherFocusReason);
}

// Each field is checked with the caption its label shows, in the run's order;
// the first empty one is reported and gets the focus.
void MainWindow::checkForEmptyField(const SegmentFields& fields) {
    Host host(*this);
    const std::optional<InputField> empty = FirstEmptyField(fields, host);
    program_.fieldOk = !empty;
    if (empty) {
        segment_.field(*empty)->setFocus();
    }
}

}  // namespace tessary::ui
