// Project entry and moving between segments. Only a design run stores a row;
// these operations reset or grow the table and copy rows into the fields.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "engine/design_run.h"
#include "ui/main_window.h"
#include "ui/segment_list_dock.h"

namespace tessary::ui {

// The save offer and the choice of file both come before the table is reset, so cancelling either
// leaves the segments and the active file as they were.
void MainWindow::newProject() {
    if (!offerToSave()) {
        return;
    }
    dialogFileName_.clear();
    const std::optional<std::string> chosen =
        chooseFileToWrite("Create a new file to store your new data.");
    if (!chosen) {
        return;
    }
    program_.activeFile = *chosen;
    table_.ResetToOneEmptyRow();
    // Told only after the reset, because the list reads the table itself and has to find the new
    // single row there.
    list_->tableReplaced();
    program_.currentSN = 0;
    clearHeaderFields();
    clearStationFields();
    clearSegmentFields();
    setHeaderLocked(false);
    unlockSegmentFields();
    showActiveFile();
    showSegmentNumber(1);
    setState(WindowState::Open);
    header_.projectNumberEdit->setFocus();
    segmentChanged();
}

void MainWindow::newRecord() {
    const SegmentTable::NewRecordOutcome outcome = table_.NewRecord();
    // A full table ends the command before any field is cleared, so what was typed stays on
    // screen.
    if (outcome == SegmentTable::NewRecordOutcome::RefusedTableFull) {
        tell(SegmentTable::kTableFullMessage, MessageIcon::Information);
        return;
    }
    leaveDesignerMode();
    // The new record is the last counted row: with four segments now in the table, the index is 3
    // and the number shown is 4. The list is told afterwards, as it is passed this index.
    program_.currentSN = table_.segmentCount() - 1;
    list_->rowChanged(program_.currentSN);
    clearStationFields();
    clearSegmentFields();
    // Follows clearSegmentFields, which blanks the result labels; the bare captions would be wiped
    // if they were set before it.
    clearResults();
    showSegmentNumber(table_.segmentCount());
    segment_.field(InputField::ilsl)->setFocus();
    segmentChanged();
}

void MainWindow::previousRecord() {
    program_.currentSN -= 1;
    // On the first row the step gives -1 and is taken back to 0. showSegment is skipped then, so
    // typed input is not overwritten by the stored row.
    if (program_.currentSN < 0) {
        program_.currentSN = 0;
    } else {
        showSegment();
    }
    segment_.field(InputField::ilsl)->setFocus();
    showSegmentNumber(program_.currentSN + 1);
}

void MainWindow::nextRecord() {
    program_.currentSN += 1;
    // The same at the other end: with three segments, stepping on from index 2 gives 3, which is
    // taken back to 2 without reloading the row.
    if (program_.currentSN >= table_.segmentCount()) {
        program_.currentSN -= 1;
    } else {
        showSegment();
    }
    segment_.field(InputField::ilsl)->setFocus();
    showSegmentNumber(program_.currentSN + 1);
}

// The row at currentSN in the fields, the log and the result labels.
void MainWindow::showSegment() {
    const Segment& row = table_.Row(program_.currentSN);
    for (const InputFieldEntry& entry : kInputFields) {
        // An entry without a cell has nothing stored in the row to show, so its field keeps its
        // text; following the null member pointer would be undefined.
        if (entry.cell != nullptr) {
            segment_.setText(entry.field, QString::fromStdString((row.*entry.cell).text()));
        }
    }
    setLog(row.log.text());
    setResultCaptions(ResultCaptionsOf(row));
    segmentChanged();
}

// Opens the lining field for the designer's own choice and locks the header. leaveDesignerMode
// hides the field and its label again and drops the flag, but leaves the frame's title and the
// header lock alone.
void MainWindow::customDesign() {
    QLabel* liningLabel = segment_.label(InputField::lining);
    QWidget* lining = segment_.field(InputField::lining);
    liningLabel->show();
    SetFieldColour(lining, true);
    lining->show();
    segment_.frame->setTitle(QStringLiteral("Modified Channel Design Criteria:"));
    segment_.field(InputField::ilsl)->setFocus();
    setHeaderLocked(true);
    program_.designerMode = true;
    segmentChanged();
}

void MainWindow::flipDisplay() {
    // isHidden tells whether the log itself was hidden; isVisible would also be false while a
    // parent is hidden, and the flip would then go wrong.
    segment_.logView->setVisible(segment_.logView->isHidden());
}

void MainWindow::cleanDescriptionAndCheckHeader() {
    // The header check's messages move the focus; they must not start it again.
    if (leavingDescription_) {
        return;
    }
    leavingDescription_ = true;
    QString description = header_.descriptionEdit->toPlainText();
    // The text is set back only if a double quote was found, because setPlainText resets the
    // cursor and the undo history. A description of 12" pipe becomes 12' pipe.
    if (description.contains(QLatin1Char('"'))) {
        description.replace(QLatin1Char('"'), QLatin1Char('\''));
        header_.descriptionEdit->setPlainText(description);
    }
    // From the bottom up, so that the focus ends in the topmost empty field.
    const auto fields = header_.labelledFields();
    Host host(*this);
    for (auto row = fields.rbegin(); row != fields.rend(); ++row) {
        const auto& [label, field] = *row;
        program_.fieldOk =
            CheckEmptyField(FieldText(field).toStdString(), label->text().toStdString(), host);
        if (!program_.fieldOk) {
            field->setFocus();
        }
    }
    leavingDescription_ = false;
}

void MainWindow::clearHeaderFields() {
    header_.projectNumberEdit->clear();
    header_.lowerStationEdit->clear();
    header_.upperStationEdit->clear();
    header_.descriptionEdit->clear();
}

void MainWindow::clearStationFields() {
    for (const InputField field : {InputField::ilsl, InputField::iusl}) {
        segment_.clear(field);
    }
}

// The geometry and the location stay for the next segment.
void MainWindow::clearSegmentFields() {
    // A field not listed here keeps its text for the next record; the two stations are left to
    // clearStationFields, which newProject and newRecord call as well.
    for (const InputField field : {InputField::da, InputField::q, InputField::s, InputField::ei,
                                   InputField::b, InputField::z1, InputField::z2}) {
        segment_.clear(field);
    }
    setLog({});
    for (QLabel* label : segment_.resultLabels) {
        label->clear();
    }
}

// The lining field is hidden, not emptied, so its content is still there when customDesign shows
// it again.
void MainWindow::leaveDesignerMode() {
    segment_.field(InputField::lining)->hide();
    segment_.label(InputField::lining)->hide();
    program_.designerMode = false;
}

void MainWindow::clearResults() {
    setResultCaptions(BareResultCaptions());
}

}  // namespace tessary::ui
