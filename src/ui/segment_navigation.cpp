// Project entry and moving between segments. Only a design run stores a row;
// these operations reset or grow the table and copy rows into the fields.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <filesystem>

#include "engine/design_run.h"
#include "ui/main_window.h"
#include "ui/message_host.h"

namespace tessary::ui {
namespace {

// An editable field shows the highlight-text colour (white) as its
// background; a locked one the button face (grey).
void SetFieldColour(QWidget* field, bool editable) {
    QPalette palette = field->palette();
    const QColor colour = editable ? palette.color(QPalette::Active, QPalette::HighlightedText)
                                   : palette.color(QPalette::Active, QPalette::Button);
    palette.setColor(QPalette::Base, colour);
    field->setPalette(palette);
}

QString CellText(const Cell& cell) {
    return QString::fromStdString(cell.text());
}

}  // namespace

void MainWindow::NewProject_Click() {
    if (!OfferToSaveBeforeDropping()) {
        return;
    }
    dialogFileName_.clear();
    const std::optional<std::string> chosen =
        ChooseFile(FileDialogMode::Save, "Create a new file to store your new data.");
    if (!chosen) {
        return;
    }
    std::error_code error;
    if (std::filesystem::exists(*chosen, error) &&
        AskOkCancel("File exists! Do you want to overwrite this file?") == MessageAnswer::Cancel) {
        return;
    }
    program_.activeFile = *chosen;
    table_.ResetToOneEmptyRow();
    program_.currentSN = 0;
    ClearHeaderFields();
    ClearStationFields();
    ClearSegmentFields();
    SetHeaderEnabled(true);
    UnlockSegmentFields();
    ShowActiveFile();
    ShowSegmentNumber(1);
    ShowProjectFrames();
    c_.pn->setFocus();
}

void MainWindow::ShowProjectFrames() {
    c_.Frame3->show();
    c_.Frame1->show();
    c_.Frame2->show();
    SetMenuEnabled(c_.opCmd, true);
    state_ = WindowState::Open;
}

void MainWindow::NewChannel_Click() {
    const SegmentTable::NewRecordOutcome outcome = table_.NewRecord();
    if (outcome == SegmentTable::NewRecordOutcome::RefusedTableFull) {
        Ask(Message{std::string(SegmentTable::kTableFullMessage),
                    {},
                    MessageIcon::Information,
                    MessageButtons::Ok});
        return;
    }
    c_.lining->hide();
    c_.Label12->hide();
    program_.designerMode = false;
    program_.currentSN = table_.segmentCount() - 1;
    ClearStationFields();
    ClearSegmentFields();
    ClearResults();
    ShowSegmentNumber(table_.segmentCount());
    c_.ilsl->setFocus();
}

void MainWindow::BackBttn_Click() {
    program_.currentSN -= 1;
    if (program_.currentSN < 0) {
        program_.currentSN = 0;
    } else {
        ShowSegment();
    }
    c_.ilsl->setFocus();
    ShowSegmentNumber(program_.currentSN + 1);
}

void MainWindow::ForwardBttn_Click() {
    program_.currentSN += 1;
    if (program_.currentSN >= table_.segmentCount()) {
        program_.currentSN -= 1;
    } else {
        ShowSegment();
    }
    c_.ilsl->setFocus();
    ShowSegmentNumber(program_.currentSN + 1);
}

void MainWindow::ShowSegment() {
    const Segment& row = table_.Row(program_.currentSN);
    c_.ilsl->setText(CellText(row.ilsl));
    c_.iusl->setText(CellText(row.iusl));
    c_.da->setText(CellText(row.da));
    c_.q->setText(CellText(row.q));
    c_.s->setText(CellText(row.s));
    c_.b->setText(CellText(row.b));
    c_.z1->setText(CellText(row.z1));
    c_.z2->setText(CellText(row.z2));
    c_.ei->setText(CellText(row.ei));
    SetLog(row.log.text());
    const ResultCaptions prefixes = BareResultCaptions();
    SetResultCaptions({prefixes[0] + row.n.text(), prefixes[1] + row.v.text(),
                       prefixes[2] + row.Dn.text(), prefixes[3] + row.Dp.text(),
                       prefixes[4] + row.D50.text(), prefixes[5] + row.Type.text()});
    c_.cg->setEditText(CellText(row.cg));
    c_.side->setEditText(CellText(row.side));
}

void MainWindow::MakeChanges_Click() {
    c_.Label12->show();
    SetFieldColour(c_.lining, true);
    c_.lining->show();
    c_.Frame1->setTitle(QStringLiteral("Modified Channel Design Criteria:"));
    c_.ilsl->setFocus();
    SetHeaderEnabled(false);
    program_.designerMode = true;
}

void MainWindow::SoftBttn1_Click() {
    c_.screen->setVisible(c_.screen->isHidden());
}

void MainWindow::ProjectDesc_LostFocus() {
    // The header check's messages move the focus; they must not start it again.
    if (leavingDescription_) {
        return;
    }
    leavingDescription_ = true;
    QString description = c_.ProjectDesc->toPlainText();
    if (description.contains(QLatin1Char('"'))) {
        description.replace(QLatin1Char('"'), QLatin1Char('\''));
        c_.ProjectDesc->setPlainText(description);
    }
    const std::array<std::pair<QWidget*, QLabel*>, 5> header = {{{c_.usl, c_.Label5},
                                                                 {c_.lsl, c_.Label4},
                                                                 {c_.drp, c_.Label1},
                                                                 {c_.co, c_.Label3},
                                                                 {c_.pn, c_.Label2}}};
    MessageHost host([this](const Message& message) { return Ask(message); });
    for (const auto& [field, label] : header) {
        const QString text =
            field == c_.co ? c_.co->currentText() : static_cast<QLineEdit*>(field)->text();
        if (!CheckEmptyField(text.toStdString(), label->text().toStdString(), host)) {
            program_.fieldOk = false;
            field->setFocus();
        } else {
            program_.fieldOk = true;
        }
    }
    leavingDescription_ = false;
}

void MainWindow::SetHeaderEnabled(bool enabled) {
    for (QWidget* control : std::initializer_list<QWidget*>{
             c_.drp, c_.pn, c_.co, c_.lsl, c_.usl, c_.Label1, c_.Label2, c_.Label3, c_.Label4,
             c_.Label5, c_.ProjectDesc, c_.Label22, c_.Frame3, c_.EntryDate}) {
        control->setEnabled(enabled);
    }
    for (QWidget* field :
         std::initializer_list<QWidget*>{c_.ProjectDesc, c_.drp, c_.pn, c_.co, c_.lsl, c_.usl}) {
        SetFieldColour(field, enabled);
    }
}

void MainWindow::UnlockSegmentFields() {
    for (QWidget* field : std::initializer_list<QWidget*>{c_.ilsl, c_.iusl, c_.side, c_.da, c_.q,
                                                          c_.s, c_.ei, c_.cg, c_.b, c_.z1, c_.z2}) {
        field->setEnabled(true);
        SetFieldColour(field, true);
    }
    for (QWidget* label : std::initializer_list<QWidget*>{
             c_.Label9, c_.Label10, c_.Label11, c_.Label12, c_.Label13, c_.Label14, c_.Label15,
             c_.Label16, c_.Label17, c_.Label18, c_.Label19, c_.Label20, c_.screen}) {
        label->setEnabled(true);
    }
    QPalette palette = c_.Frame1->palette();
    palette.setColor(QPalette::WindowText, QColor(15, 0, 0));
    c_.Frame1->setPalette(palette);
}

void MainWindow::ClearHeaderFields() {
    c_.pn->clear();
    c_.lsl->clear();
    c_.usl->clear();
    c_.ProjectDesc->clear();
}

void MainWindow::ClearStationFields() {
    c_.ilsl->clear();
    c_.iusl->clear();
}

void MainWindow::ClearSegmentFields() {
    for (QLineEdit* field : {c_.da, c_.q, c_.s, c_.ei, c_.b, c_.z1, c_.z2}) {
        field->clear();
    }
    SetLog({});
    for (QLabel* label : c_.ResultLabels()) {
        label->clear();
    }
}

void MainWindow::ClearResults() {
    SetResultCaptions(BareResultCaptions());
}

}  // namespace tessary::ui
