/*
 * Ties the boxes of the form to the project document in both directions. Typing raises a box's
 * change signal, and writeHeaderBack or writeFieldsBack copies the boxes into the document; the
 * document's signals, connected in followDocument, lead back to methods that fill the boxes. While
 * a method fills boxes, filling_ is true and the write-back does nothing, so the two directions do
 * not feed each other. The constructor builds the frames first, then the helpers that work on
 * them, then the connections, and last writes the boxes' starting texts into the document.
 */
#include "ui/form/project_form.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <vector>

#include "model/line_ends.h"
#include "ui/document/window_settings.h"
#include "ui/form/calculate_command.h"
#include "ui/form/county_list.h"
#include "ui/form/discharge_compute.h"
#include "ui/form/field_keys.h"
#include "ui/form/header_check.h"
#include "ui/form/header_editing.h"
#include "ui/form/result_captions.h"
#include "ui/form/segment_leaving.h"
#include "ui/form/segment_navigation.h"
#include "ui/support/command_table.h"

namespace tessary::ui {
namespace {

QString FromStd(const std::string& text) {
    return QString::fromStdString(text);
}

// A box that differs from the document takes its text; an emptied one is
// cleared as an edit the designer can undo.
void ShowText(QLineEdit* box, const std::string& text) {
    // Typing writes to the document, whose headerChanged leads back here; leaving an equal text
    // alone keeps the cursor where the designer is typing.
    if (box->text().toStdString() == text) {
        return;
    }
    if (text.empty()) {
        box->clear();
    } else {
        ShowStart(box, FromStd(text));
    }
}

void FillCountyList(QComboBox& county) {
    const auto& names = CountyNames();
    // Runs before connectEdits, so no write-back starts while the list grows; the end of the
    // constructor puts the county shown into the document.
    county.setEditText(FromStd(std::string(names.front())));
    for (const std::string_view name : names) {
        county.addItem(FromStd(std::string(name)));
    }
}

}  // namespace

ProjectForm::ProjectForm(const FeatureContext& context, QWidget* central)
    : QObject(central), document_(context.document) {
    header_ = BuildHeaderFrame(central);
    segment_ = BuildSegmentFrame(central);
    navigation_ = new SegmentNavigation(context, *this);
    calculate_ = new CalculateCommand(context, *this);
    auto* leaving = new SegmentLeaving(
        context, *this,
        [this](std::function<void(bool stored)> ended) { calculate_->calculate(std::move(ended)); },
        this);
    document_.setSegmentLeaveCheck(
        [leaving](const std::function<void(bool mayLeave)>& decided) { leaving->decide(decided); });
    commandStrip_ = context.commands.buttonRow(
        central, "Frame2",
        {commands::CustomDesign, commands::NewRecord, commands::Calculate, commands::Previous,
         commands::Next, commands::FlipDisplay},
        RowAlignment::Centre);
    // The old print button of the strip, never shown.
    auto* printButton = new QPushButton(QStringLiteral("Print"), commandStrip_);
    printButton->setObjectName(QStringLiteral("PrintCmd"));
    printButton->hide();
    commandStrip_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    FillCountyList(*header_.countyCombo);
    headerEditing_ = new HeaderEditing(context, header_, this);
    connectEnterChain();
    // No member holds these two: as Qt children they live until the form is deleted, one working
    // through its event filter, the other through the button's signal.
    new HeaderCheck(context.prompts, header_, document_, this);
    new DischargeCompute(context.prompts, segment_, document_, this);
    // Without mouse tracking the frame gets move events only while a button is held, and
    // eventFilter would miss plain hovering.
    segment_.frame->setMouseTracking(true);
    segment_.frame->installEventFilter(this);
    connectEdits();
    followDocument();
    setUnits(context.settings.units());
    connect(&context.settings, &WindowSettings::unitsChanged, this, &ProjectForm::setUnits);
    // The document starts from what the boxes show: the county, the return
    // period, the geometry and the location.
    writeHeaderBack();
    writeFieldsBack();
}

// The document outlives the form: its check goes first.
ProjectForm::~ProjectForm() {
    document_.setSegmentLeaveCheck(nullptr);
}

QWidget* ProjectForm::headerFrame() const {
    return header_.frame;
}

QWidget* ProjectForm::segmentFrame() const {
    return segment_.frame;
}

// What is typed goes into the document as it is typed.
void ProjectForm::connectEdits() {
    // textChanged comes for texts set by the program too, unlike textEdited, so methods that fill
    // boxes must set filling_ first.
    for (QLineEdit* box : {header_.projectNumberEdit, header_.returnPeriodEdit,
                           header_.lowerStationEdit, header_.upperStationEdit}) {
        connect(box, &QLineEdit::textChanged, this, &ProjectForm::writeHeaderBack);
    }
    connect(header_.countyCombo, &QComboBox::editTextChanged, this, &ProjectForm::writeHeaderBack);
    connect(header_.descriptionEdit, &QPlainTextEdit::textChanged, this,
            &ProjectForm::writeHeaderBack);
    for (const InputFieldEntry& entry : kEnteredFields) {
        QWidget* field = segment_.field(entry.field);
        if (auto* combo = qobject_cast<QComboBox*>(field)) {
            connect(combo, &QComboBox::editTextChanged, this, &ProjectForm::writeFieldsBack);
        } else {
            connect(static_cast<QLineEdit*>(field), &QLineEdit::textChanged, this,
                    &ProjectForm::writeFieldsBack);
        }
    }
}

void ProjectForm::followDocument() {
    ProjectDocument* document = &document_;
    connect(document, &ProjectDocument::stateChanged, this, &ProjectForm::applyState);
    // An edit leaves the entry date's label as it is; a loaded project sets it through
    // projectReplaced.
    connect(document, &ProjectDocument::headerChanged, this, [this] { showHeader(false); });
    connect(document, &ProjectDocument::headerLockChanged, this, &ProjectForm::setHeaderLocked);
    connect(document, &ProjectDocument::designerModeChanged, this, [this](bool on) {
        if (!on) {
            hideLiningBox();
        }
    });
    connect(document, &ProjectDocument::segmentShown, this, [this] {
        showSegment();
        segment_.field(InputField::ilsl)->setFocus();
    });
    connect(document, &ProjectDocument::fieldsRestored, this, &ProjectForm::showFields);
    connect(document, &ProjectDocument::projectReplaced, this, &ProjectForm::projectReplaced);
    connect(document, &ProjectDocument::designRunBegun, this, &ProjectForm::showRunBegun);
    connect(document, &ProjectDocument::designRunLogged, this, &ProjectForm::setLog);
    connect(document, &ProjectDocument::designRunRefused, this, &ProjectForm::showRunRefused);
    connect(document, &ProjectDocument::designRunEnded, this, &ProjectForm::showRunOutcome);
}

// Disabling the frames takes the focus away; the designer gets it back
// after the run.
void ProjectForm::showRunBegun() {
    focusedBeforeRun_ = QApplication::focusWidget();
    // The log covers the result labels until showRunOutcome hides it for a stored run.
    segment_.logView->show();
    segment_.frame->setTitle(QStringLiteral("Channel Design Criteria and Result Recommendation"));
}

void ProjectForm::showRunRefused(InputField field) {
    segment_.field(field)->setFocus();
    keepDesignerLook();
}

void ProjectForm::showRunOutcome(const DesignRunResult& run) {
    setLog(run.log);
    // Fields and results come from the run when it stored a row. After another outcome the boxes
    // keep what was typed and the log stays over the labels.
    if (run.outcome == DesignOutcome::Stored && run.row) {
        showFields(run.fields);
        showResults(*run.row);
        segment_.logView->hide();
    }
    unlockSegmentFields();
    // Hiding comes before keepDesignerLook, which shows the box again in designer mode. The focus
    // goes last, because focusAfterRun looks at what is enabled and visible by then.
    hideLiningBox();
    keepDesignerLook();
    focusAfterRun();
}

void ProjectForm::keepDesignerLook() {
    // A run resets the frame's title and its end hides the lining box, so designer mode has to put
    // both back.
    if (document_.programState().designerMode) {
        showDesignerLook();
    }
}

// Typing goes on in the segment after every run: in the field that had the
// focus when it is still there to take it, else in the lining box while it
// shows, else in the first field.
void ProjectForm::focusAfterRun() {
    const auto usable = [](const QWidget* widget) {
        return widget != nullptr && widget->isEnabled() && widget->isVisible();
    };
    QWidget* before = focusedBeforeRun_;
    for (const InputFieldEntry& entry : kEnteredFields) {
        QWidget* field = segment_.field(entry.field);
        // The focus may have been in a child of the field, such as the edit line of a combo box,
        // hence the ancestor test. A widget outside the segment fields matches nothing and falls
        // through to the choice below.
        if (usable(before) && usable(field) && (before == field || field->isAncestorOf(before))) {
            before->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    QWidget* lining = segment_.field(InputField::lining);
    (usable(lining) ? lining : segment_.field(InputField::ilsl))->setFocus(Qt::OtherFocusReason);
}

// Enter moves through the form and runs Calculate from the last field.
void ProjectForm::connectEnterChain() {
    auto* keys = new FieldKeys(this);
    // As Tab does: the next field's text selected, so that typing replaces it
    // whichever way the platform tells the focus.
    const auto focusTo = [](QWidget* next) {
        return [next] {
            next->setFocus(Qt::TabFocusReason);
            if (auto* box = qobject_cast<QLineEdit*>(next)) {
                box->selectAll();
            } else if (auto* combo = qobject_cast<QComboBox*>(next);
                       combo != nullptr && combo->lineEdit() != nullptr) {
                combo->lineEdit()->selectAll();
            }
        };
    };
    std::vector<QWidget*> chain = {header_.projectNumberEdit, header_.countyCombo,
                                   header_.returnPeriodEdit,  header_.lowerStationEdit,
                                   header_.upperStationEdit,  header_.descriptionEdit};
    // lining, c and tc are left out, so Enter gets no rule there and z2 is the last field.
    for (const InputField field : {InputField::ilsl, InputField::iusl, InputField::cg,
                                   InputField::side, InputField::da, InputField::q, InputField::s,
                                   InputField::ei, InputField::b, InputField::z1, InputField::z2}) {
        chain.push_back(segment_.field(field));
    }
    // The chain has 17 fields: the loop links the first 16 each to the next, and the last one gets
    // Calculate below.
    for (size_t i = 0; i + 1 < chain.size(); ++i) {
        const bool description = chain[i] == header_.descriptionEdit;
        std::function<void()> next = focusTo(chain[i + 1]);
        if (description) {
            // Enter out of the header ends a correction of it.
            next = [this, next] {
                // The focus moves on first: locking disables the description, and disabling the
                // focused widget would make Qt pick another one.
                next();
                headerEditing_->leaveHeader();
            };
        }
        keys->onEnter(chain[i], std::move(next), description);
    }
    keys->onEnter(chain.back(), [this] { calculate_->calculate(); });
}

// The frames of each state: hidden while Empty, held while Computing. They go
// before the menus and the toolbar, so that the focus leaves them first.
void ProjectForm::applyState(WindowState state) {
    const bool open = state != WindowState::Empty;
    const bool idle = state != WindowState::Computing;
    header_.frame->setVisible(open);
    segment_.frame->setVisible(open);
    commandStrip_->setVisible(open);
    // The header frame is not disabled here, since setHeaderLocked governs its enabled state.
    segment_.frame->setEnabled(idle);
    commandStrip_->setEnabled(idle);
}

void ProjectForm::setHeaderLocked(bool locked) {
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
        // Each field is recoloured along with its state, because the colour SetFieldColour gave
        // holds for disabled boxes as well.
        SetFieldColour(field, !locked);
    }
}

void ProjectForm::unlockSegmentFields() {
    for (const InputFieldEntry& entry : kEnteredFields) {
        // The lining box is coloured by showDesignerLook when it appears; its label was disabled
        // when built and is enabled by the loop over the labels.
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

void ProjectForm::showDesignerLook() {
    QWidget* lining = segment_.field(InputField::lining);
    segment_.label(InputField::lining)->show();
    SetFieldColour(lining, true);
    lining->show();
    segment_.frame->setTitle(QStringLiteral("Modified Channel Design Criteria:"));
}

void ProjectForm::hideLiningBox() {
    segment_.field(InputField::lining)->hide();
    segment_.label(InputField::lining)->hide();
}

// The return period is not part of a project: the one in the box stays.
void ProjectForm::showHeader(bool withEntryDate) {
    const Project& h = document_.header();
    // Without the flag the first changed box would send the old texts of the boxes below it back
    // into the document.
    filling_ = true;
    ShowText(header_.projectNumberEdit, h.pn.Text());
    if (header_.countyCombo->currentText().toStdString() != h.co.Text()) {
        header_.countyCombo->setEditText(FromStd(h.co.Text()));
    }
    ShowText(header_.returnPeriodEdit, h.drp.Text());
    ShowText(header_.lowerStationEdit, h.lsl.Text());
    ShowText(header_.upperStationEdit, h.usl.Text());
    // The document keeps CR LF line ends and the box LF. Comparing in the document's form lets two
    // lines parted by LF in the box match the same lines stored with CR LF, so an unchanged
    // description is not set again and keeps its cursor and undo history.
    if (WithCrLf(header_.descriptionEdit->toPlainText().toStdString()) != h.ProjectDesc.Text()) {
        if (h.ProjectDesc.empty()) {
            header_.descriptionEdit->clear();
        } else {
            header_.descriptionEdit->setPlainText(FromStd(WithLf(h.ProjectDesc.Text())));
        }
    }
    if (withEntryDate) {
        header_.entryDateLabel->setText(FromStd(h.entryDateText.Text()));
    }
    filling_ = false;
}

void ProjectForm::projectReplaced(ProjectOrigin origin) {
    if (origin == ProjectOrigin::New) {
        // The eleven text boxes, the log and the result labels are emptied; the geometry, location
        // and lining boxes keep their choice.
        clearStationFields();
        clearSegmentFields();
        unlockSegmentFields();
        header_.projectNumberEdit->setFocus();
    } else {
        showHeader(true);
        showSegment();
        segment_.field(InputField::ilsl)->setFocus();
    }
}

void ProjectForm::showSegment() {
    const Segment& row = document_.table().Row(document_.currentSN());
    fillFields([&row](const InputFieldEntry& entry) { return (row.*entry.cell).Text(); });
    setLog(row.log.Text());
    showResults(row);
}

void ProjectForm::showResults(const Segment& row) {
    resultsShown_ = Segment{};
    for (Cell Segment::*cell :
         {&Segment::n, &Segment::v, &Segment::Dn, &Segment::Dp, &Segment::D50, &Segment::Type}) {
        resultsShown_.*cell = row.*cell;
    }
    setResultCaptions(ResultCaptionsOf(row, units_));
    // After the captions: setResultCaptions writes the type anew and turns it blue, then the mark
    // is added to the fresh text. In the other order both the mark and the warning colour would be
    // lost.
    showLiningHold(row);
}

void ProjectForm::setUnits(UnitSystem units) {
    if (units != units_) {
        units_ = units;
        // A copy, because showResults empties resultsShown_ before it reads the row; the member
        // itself passed by reference would arrive blank.
        const Segment shown = resultsShown_;
        showResults(shown);
    }
}

void ProjectForm::showFields(const SegmentFields& fields) {
    fillFields([&fields](const InputFieldEntry& entry) { return (fields.*entry.entered).Text(); });
}

// The fields a row keeps, each once, then the document once.
void ProjectForm::fillFields(const std::function<std::string(const InputFieldEntry&)>& textOf) {
    filling_ = true;
    for (const InputFieldEntry& entry : kEnteredFields) {
        // A field without a cell in Segment keeps what its box shows. The test is also what lets
        // showSegment's function dereference entry.cell.
        if (entry.cell != nullptr) {
            segment_.setText(entry.field, FromStd(textOf(entry)));
        }
    }
    filling_ = false;
    // Comes after the flag is down, or writeFieldsBack would return without doing anything. The
    // document thus gets a full set of fields and not a half-filled one.
    writeFieldsBack();
}

void ProjectForm::setLog(std::string log) {
    // log_ keeps the text with the line ends it came with; the view gets LF.
    log_ = std::move(log);
    segment_.logView->setPlainText(FromStd(WithLf(log_)));
    // Scrolls to the end, so the newest lines stay in sight while a run adds to the log.
    segment_.logView->moveCursor(QTextCursor::End);
}

void ProjectForm::setResultCaptions(const std::array<std::string, 6>& captions) {
    for (size_t i = 0; i < captions.size(); ++i) {
        segment_.resultLabels[i]->setText(FromStd(captions[i]));
    }
    // Back to blue, so that the warning colour of a row shown earlier does not stay.
    SetLiningTypeWarning(segment_.resultLabels.back(), false);
}

void ProjectForm::showLiningHold(const Segment& row) {
    if (const std::optional<LiningHold> hold =
            DesignersLiningHold(row, document_.comparison(), units_)) {
        QLabel* liningType = segment_.resultLabels.back();
        // A type caption T with a safety factor of 0.29 becomes "T — does not hold (SF 0.29)".
        liningType->setText(liningType->text() + FromStd(hold->labelMark));
        SetLiningTypeWarning(liningType, true);
    }
}

void ProjectForm::clearStationFields() {
    // Clearing two boxes raises two signals; with the flag up they are ignored and the document
    // gets one update at the end.
    filling_ = true;
    for (const InputField field : {InputField::ilsl, InputField::iusl}) {
        segment_.clear(field);
    }
    filling_ = false;
    writeFieldsBack();
}

void ProjectForm::clearSegmentFields() {
    filling_ = true;
    for (const InputField field :
         {InputField::da, InputField::q, InputField::s, InputField::ei, InputField::b,
          InputField::z1, InputField::z2, InputField::c, InputField::tc}) {
        segment_.clear(field);
    }
    filling_ = false;
    writeFieldsBack();
    setLog({});
    for (QLabel* label : segment_.resultLabels) {
        label->clear();
    }
    SetLiningTypeWarning(segment_.resultLabels.back(), false);
}

void ProjectForm::focusField(InputField field) {
    QWidget* widget = segment_.field(field);
    // The lining box may be hidden and the frame is disabled during a run; in such a case neither
    // window nor focus moves.
    if (!widget->isVisible() || !widget->isEnabled()) {
        return;
    }
    // Focus inside a window brings it no keys until the window is active, so a call made from
    // another window needs this first.
    widget->window()->activateWindow();
    widget->setFocus(Qt::OtherFocusReason);
    if (auto* box = qobject_cast<QLineEdit*>(widget)) {
        box->selectAll();
    }
}

void ProjectForm::writeHeaderBack() {
    if (filling_) {
        return;
    }
    // Starts from the document's header, so parts without a box here, such as the entry date, are
    // carried over.
    Project header = document_.header();
    header.pn = header_.projectNumberEdit->text().toStdString();
    header.co = header_.countyCombo->currentText().toStdString();
    header.drp = header_.returnPeriodEdit->text().toStdString();
    header.lsl = header_.lowerStationEdit->text().toStdString();
    header.usl = header_.upperStationEdit->text().toStdString();
    header.ProjectDesc = WithCrLf(header_.descriptionEdit->toPlainText().toStdString());
    document_.editHeader(header);
}

void ProjectForm::writeFieldsBack() {
    if (!filling_) {
        document_.setFieldsOnScreen(fieldsShown());
    }
}

SegmentFields ProjectForm::fieldsShown() const {
    SegmentFields fields;
    for (const InputFieldEntry& entry : kEnteredFields) {
        fields.*entry.entered = segment_.text(entry.field).toStdString();
    }
    return fields;
}

bool ProjectForm::eventFilter(QObject* watched, QEvent* event) {
    // The filter sees moves over a disabled frame too; no backup may come in
    // the middle of a design run.
    if (watched == segment_.frame && event->type() == QEvent::MouseMove &&
        segment_.frame->isEnabled()) {
        const QWidget* under =
            segment_.frame->childAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        // The bare containers that lay the frame out count as its surface.
        if (under == nullptr || under->metaObject() == &QWidget::staticMetaObject) {
            // Comparing the meta object asks for the exact class: the plain QWidget holding the
            // result labels passes, a QLabel or a line edit does not.
            emit segmentFrameHovered();
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace tessary::ui
