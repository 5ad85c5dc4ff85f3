/*
 * Builds the header frame and the segment frame and hands them back as plain structs of widget
 * pointers, which the rest of the form reads and fills. Two tables drive the segment frame:
 * kFieldControls yields a label and a box for each input field, kResultControls the result labels.
 * The widgets belong to their Qt parents, so copying a struct copies pointers and frees nothing.
 * Small helpers give names, fonts and colours, and the functions after them read, fill and
 * recolour a field whether it is a text box or a combo box.
 */
#include "ui/form/form_controls.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>
#include <algorithm>
#include <span>
#include <string_view>
#include <vector>

#include "engine/lining_catalogue.h"
#include "ui/support/elided_label.h"
#include "ui/support/warning_ink.h"

namespace tessary::ui {
namespace {

constexpr std::array<std::string_view, 1> kGeometries = {"Trapezoidal"};
constexpr std::array<std::string_view, 3> kLocations = {"RT", "LT", "MED"};

// The catalogue's codes in the order a designer's list gives them.
std::vector<std::string_view> LiningCodesInList() {
    std::vector<std::string_view> codes;
    for (const LiningDescriptor* lining : InListOrder()) {
        codes.push_back(lining->code);
    }
    return codes;
}

// Must stay above kFieldControls, whose lining row keeps a span over this vector: objects of one
// source file are initialised in order, and the span would otherwise be taken from a vector not
// yet filled.
const std::vector<std::string_view> kLiningCodes = LiningCodesInList();

// The widgets of one input field: the names that tests and accessibility look
// up, the list of a field chosen from a combo box, and the tool tip of the
// field and its label: what it means and its unit.
struct FieldControl {
    InputField field;
    const char* boxName;
    const char* labelName;
    std::span<const std::string_view> choices;  // empty: a text box
    const char* meaning;
};

// In the order of InputField; the text boxes fill the left column top to
// bottom, the combo boxes the right one.
const std::array<FieldControl, kEnteredFieldCount> kFieldControls = {{
    {InputField::ilsl, "ilsl", "Label11", {}, "Station where the segment starts, ft (as 10+00)"},
    {InputField::iusl, "iusl", "Label10", {}, "Station where the segment ends, ft (as 12+50)"},
    {InputField::da, "da", "Label13", {}, "Drainage area that runs off into the segment, acres"},
    {InputField::q, "q", "Label14", {}, "Design discharge Q, cfs (cubic feet per second)"},
    {InputField::s, "s", "Label15", {}, "Longitudinal slope S of the ditch bottom, ft/ft"},
    {InputField::ei,
     "ei",
     "Label16",
     {},
     "Erosion index EI of the soil, no unit; it sets the shear grass and mats withstand"},
    {InputField::b, "b", "Label20", {}, "Bottom width b of the ditch, ft"},
    {InputField::z1,
     "z1",
     "Label19",
     {},
     "Left side slope: ft horizontal per ft vertical (3 for 3:1), ft/ft"},
    {InputField::z2,
     "z2",
     "Label18",
     {},
     "Right side slope: ft horizontal per ft vertical (3 for 3:1), ft/ft"},
    {InputField::cg, "cg", "Label17", kGeometries, "Channel geometry: the shape of the ditch"},
    {InputField::side, "side", "Label9", kLocations,
     "Channel location: RT right of the road, LT left, MED in the median"},
    {InputField::lining, "lining", "Label12", kLiningCodes,
     "Lining to check: GRASS, BTGFM glass fiber mat, PSRM soil reinforcing mat, RRTP1 or RRTP3 "
     "riprap, CONC concrete paving"},
    {InputField::c,
     "c",
     "LabelC",
     {},
     "Runoff coefficient C of the drainage area, above 0 and at most 1; with Tc and the "
     "project's rainfall, Compute gives Q"},
    {InputField::tc,
     "tc",
     "LabelTc",
     {},
     "Time of concentration Tc of the drainage area, minutes; the rainfall's intensity for it "
     "gives Q"},
}};

// The six result labels: their names and what each result means, with its unit.
struct ResultControl {
    const char* name;
    const char* meaning;
};

// The position here is the index into SegmentControls::resultLabels, and TypeV must stay last
// because the lining type's label is fetched with back().
constexpr std::array<ResultControl, 6> kResultControls = {{
    {"RuffCoeV", "Manning's roughness coefficient n of the lining, no unit"},
    {"VelocityV", "Mean velocity V of the design discharge, ft/s"},
    {"DeepV", "Normal depth of flow Dn, ft"},
    {"DpV", "Depth of protection Dp: how high the lining reaches, ft (Dn + 0.5 ft)"},
    {"D50V", "Median stone size D50 of riprap, ft (0.000 without riprap)"},
    {"TypeV",
     "Lining recommended: *Grass after a failed computation, ** before a lining the designer "
     "chose"},
}};

QString Latin1(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

template <typename Widget>
Widget* Named(Widget* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QLabel* Label(QWidget* parent, const char* name, const QString& caption) {
    return Named(new QLabel(caption, parent), name);
}

// The characters a station such as 341+63.00 takes, and a number as wide.
constexpr int kCharactersShown = 9;
// Room Qt's line edit keeps on each side of its text, and its cursor's width.
constexpr int kLineEditTextMargin = 2;
constexpr int kCursorWidth = 1;

// A one-line box of the form: whatever size the window takes, never too
// narrow for a station or a number of nine characters; a longer text shows
// its start once the designer leaves it, as it does when filled.
class FormBox final : public QLineEdit {
  public:
    FormBox(const QString& text, QWidget* parent) : QLineEdit(text, parent) {}

    // The least width is that of nine zeros plus the text margins, twice the 2 pixels kept beside
    // the text, and 1 pixel for the cursor. With zeros 8 pixels wide and no text margins that is
    // 72 + 4 + 1 = 77 pixels before the style adds its frame. The base class's own minimum still
    // wins where it is wider, and the height is taken from it unchanged.
    [[nodiscard]] QSize minimumSizeHint() const override {
        const QSize least = QLineEdit::minimumSizeHint();
        const QMargins margins = textMargins();
        const int text = fontMetrics().horizontalAdvance(QString(kCharactersShown, u'0')) +
                         margins.left() + margins.right() + 2 * kLineEditTextMargin + kCursorWidth;
        QStyleOptionFrame option;
        initStyleOption(&option);
        const QSize framed = style()->sizeFromContents(QStyle::CT_LineEdit, &option,
                                                       QSize(text, least.height()), this);
        return {std::max(least.width(), framed.width()), least.height()};
    }

  protected:
    // A menu or another window keeps the selection, as the box itself does.
    void focusOutEvent(QFocusEvent* event) override {
        QLineEdit::focusOutEvent(event);
        if (event->reason() != Qt::PopupFocusReason &&
            event->reason() != Qt::ActiveWindowFocusReason) {
            // home(false) moves the cursor to the start without marking text, which drops the
            // selection and scrolls a long text back to its beginning.
            home(false);
        }
    }
};

QLineEdit* OneLineBox(QWidget* parent, const char* name, const QString& text = {}) {
    auto* box = Named(new FormBox(text, parent), name);
    box->setAlignment(Qt::AlignRight);
    return box;
}

QComboBox* EditableCombo(QWidget* parent, const char* name, const QStringList& items,
                         const QString& text) {
    auto* combo = Named(new QComboBox(parent), name);
    combo->setEditable(true);
    // Typing a text that is not in the list must not add it to the list.
    combo->setInsertPolicy(QComboBox::NoInsert);
    // What is typed stays as typed: no completion from the list.
    combo->setCompleter(nullptr);
    combo->addItems(items);
    // Set after the items, because the first item added to an empty combo box becomes current and
    // would overwrite the edit line.
    combo->setEditText(text);
    return combo;
}

// The label quotes the caption that the empty-field message quotes too; a
// fresh combo box shows the text a fresh segment starts with.
void BuildField(QWidget* parent, const FieldControl& control, SegmentControls& c) {
    const size_t i = IndexOf(control.field);
    c.labels[i] = Label(parent, control.labelName, Latin1(FieldCaption(control.field)));
    if (control.choices.empty()) {
        c.fields[i] = OneLineBox(parent, control.boxName);
    } else {
        QStringList items;
        for (const std::string_view choice : control.choices) {
            items.append(Latin1(choice));
        }
        c.fields[i] = EditableCombo(parent, control.boxName, items,
                                    QString::fromStdString(SegmentFields{}.Text(control.field)));
    }
    const QString meaning = QString::fromLatin1(control.meaning);
    c.labels[i]->setToolTip(meaning);
    c.fields[i]->setToolTip(meaning);
}

// A caption of the window that is cut, not widened, when its text is long.
QLabel* Caption(QWidget* parent, const char* name, Qt::TextElideMode mode,
                const QString& meaning = {}) {
    auto* label = Named(new ElidedLabel(mode, parent), name);
    label->setToolTip(meaning);
    return label;
}

void SetBold(QWidget* widget, bool bold) {
    QFont font = widget->font();
    font.setBold(bold);
    widget->setFont(font);
}

// Labels draw with WindowText and entry boxes with Text; setting both lets one function colour
// either kind.
void SetTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}

// A frame's caption is bold; the controls inside it are not unless named so.
void BoldCaptionOnly(QGroupBox* frame) {
    // A font set on the frame passes down to its children, so each descendant is set back by its
    // own font. findChildren searches the whole tree, so this must run after the last child is
    // made and before a control is made bold on purpose.
    SetBold(frame, true);
    for (QWidget* child : frame->findChildren<QWidget*>()) {
        SetBold(child, false);
    }
}

// Stacks the six result labels in a container of their own and lays the log into the same grid
// cell, so that showing or hiding the log is enough to switch between the two views.
QWidget* BuildResultArea(QWidget* parent, SegmentControls& c) {
    auto* area = new QWidget(parent);
    auto* stack = new QGridLayout(area);
    stack->setContentsMargins(0, 0, 0, 0);
    auto* labels = new QWidget(area);
    auto* column = new QVBoxLayout(labels);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    for (size_t i = 0; i < kResultControls.size(); ++i) {
        const ResultControl& result = kResultControls[i];
        QLabel* label =
            Caption(labels, result.name, Qt::ElideRight, QString::fromLatin1(result.meaning));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // A minimum of one text line plus 8 pixels keeps the row from collapsing while its label
        // is empty.
        label->setMinimumHeight(label->fontMetrics().height() + 8);
        column->addWidget(label);
        c.resultLabels[i] = label;
    }
    c.logView = Named(new QPlainTextEdit(area), "screen");
    c.logView->setReadOnly(true);
    c.logView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette palette = c.logView->palette();
    // Without a colour group, setColor writes the colour for each group, so the log stays green on
    // black while its frame is disabled during a run.
    palette.setColor(QPalette::Base, Qt::black);
    palette.setColor(QPalette::Text, QColor(0, 255, 0));
    c.logView->setPalette(palette);
    c.logView->setFont(QFont(QStringLiteral("DejaVu Sans Mono")));
    c.logView->setToolTip(
        QStringLiteral("The design run's log: each lining tried and its results (n, velocity in "
                       "ft/s, depths in ft, D50 in ft)"));
    // The log lies in the same cell as the labels, on top of them.
    stack->addWidget(labels, 0, 0);
    stack->addWidget(c.logView, 0, 0);
    // raise() puts the log above its sibling whatever the order of creation. It starts hidden, so
    // a fresh form shows the empty labels; ProjectForm::showRunBegun brings the log up.
    c.logView->raise();
    c.logView->hide();
    return area;
}

}  // namespace

// BuildHeaderFrame takes the grid rows and the tool tips from this order, and HeaderCheck walks it
// backwards to end at the top. A field moved here therefore moves on the screen, and kMeanings
// must be reordered with it. The description is left out, since FieldText cannot read a multi-line
// box.
std::array<std::pair<QLabel*, QWidget*>, 5> HeaderControls::labelledFields() const {
    return {{{projectNumberLabel, projectNumberEdit},
             {countyLabel, countyCombo},
             {returnPeriodLabel, returnPeriodEdit},
             {lowerStationLabel, lowerStationEdit},
             {upperStationLabel, upperStationEdit}}};
}

// A widget that is not a combo box is taken for a line edit without a check, so callers must pass
// one of these two kinds.
QString FieldText(const QWidget* field) {
    if (const auto* combo = qobject_cast<const QComboBox*>(field)) {
        return combo->currentText();
    }
    return static_cast<const QLineEdit*>(field)->text();
}

// setText leaves the cursor at the end, which would scroll a long text to its last characters;
// home(false) brings the start back. setText also drops the box's undo history, so an undoable
// clearing needs clear() instead.
void ShowStart(QLineEdit* box, const QString& text) {
    box->setText(text);
    box->home(false);
}

// Const because the widget changes and not the struct. A combo box gets its edit line set, which
// leaves the list alone and takes a text the list does not have.
void SegmentControls::setText(InputField f, const QString& text) const {
    if (auto* combo = qobject_cast<QComboBox*>(field(f))) {
        combo->setEditText(text);
    } else {
        ShowStart(static_cast<QLineEdit*>(field(f)), text);
    }
}

// For text boxes only: cg, side and lining are combo boxes, and the cast does not check.
// QLineEdit::clear keeps the undo history, unlike setText.
void SegmentControls::clear(InputField f) const {
    static_cast<QLineEdit*>(field(f))->clear();
}

// The colour is read from the Active group, so it does not depend on whether the window is active
// or the field enabled at this moment. setColor without a group then writes it for each group, so
// a disabled box shows it too. Enabling and disabling is left to the caller.
void SetFieldColour(QWidget* field, bool editable) {
    QPalette palette = field->palette();
    const QColor colour = editable ? palette.color(QPalette::Active, QPalette::HighlightedText)
                                   : palette.color(QPalette::Active, QPalette::Button);
    palette.setColor(QPalette::Base, colour);
    field->setPalette(palette);
}

void SetLiningTypeWarning(QLabel* liningType, bool warning) {
    SetTextColour(liningType, warning ? kWarningInk : QColor(Qt::blue));
}

HeaderControls BuildHeaderFrame(QWidget* parent) {
    HeaderControls c;
    c.frame = Named(new QGroupBox(QStringLiteral("General Project Information"), parent), "Frame3");
    auto* grid = new QGridLayout(c.frame);
    c.projectNumberLabel = Label(c.frame, "Label2", "Project Number:");
    c.projectNumberEdit = OneLineBox(c.frame, "pn");
    c.countyLabel = Label(c.frame, "Label3", "County:");
    c.countyCombo = EditableCombo(c.frame, "co", {}, {});
    c.returnPeriodLabel = Label(c.frame, "Label1", "Design Return Period (years):");
    // The starting return period; ProjectForm copies it into the document at the end of its
    // constructor.
    c.returnPeriodEdit = OneLineBox(c.frame, "drp", "25");
    c.lowerStationLabel = Label(c.frame, "Label4", "Lower Station Limit");
    c.lowerStationEdit = OneLineBox(c.frame, "lsl");
    c.upperStationLabel = Label(c.frame, "Label5", "Upper Station Limit");
    c.upperStationEdit = OneLineBox(c.frame, "usl");
    const auto rows = c.labelledFields();
    constexpr std::array<const char*, 5> kMeanings = {
        "Project number, as the report heads it",
        "County of the project",
        "Design return period of the discharge, years; the report prints it",
        "Station where the project starts, ft (as 10+00)",
        "Station where the project ends, ft (as 42+50)",
    };
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        grid->addWidget(rows[i].first, i, 0);
        grid->addWidget(rows[i].second, i, 1);
        for (QWidget* widget : {static_cast<QWidget*>(rows[i].first), rows[i].second}) {
            widget->setToolTip(QString::fromLatin1(kMeanings[static_cast<size_t>(i)]));
        }
    }
    c.entryDateLabel = Caption(c.frame, "EntryDate", Qt::ElideRight,
                               QStringLiteral("The day the project file was last saved"));
    c.entryDateLabel->setText(QStringLiteral("Last Entry Date:"));
    c.descriptionLabel = Label(c.frame, "Label22", "Project Description:");
    c.descriptionEdit = Named(new QPlainTextEdit(c.frame), "ProjectDesc");
    const QString descriptionTip =
        QStringLiteral("Description of the project; Shift+Enter starts a new line");
    c.descriptionLabel->setToolTip(descriptionTip);
    c.descriptionEdit->setToolTip(descriptionTip);
    c.descriptionEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Without this a Tab would be typed into the description instead of leading to the next field.
    c.descriptionEdit->setTabChangesFocus(true);
    grid->addWidget(c.entryDateLabel, 0, 3);
    grid->addWidget(c.descriptionLabel, 1, 3);
    grid->addWidget(c.descriptionEdit, 2, 3, 3, 1);
    grid->setColumnMinimumWidth(2, 24);
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(3, 3);
    BoldCaptionOnly(c.frame);
    return c;
}

SegmentControls BuildSegmentFrame(QWidget* parent) {
    SegmentControls c;
    c.frame =
        Named(new QGroupBox(QStringLiteral(" Channel Design Criteria and Result Recommendation:"),
                            parent),
              "Frame1");
    auto* columns = new QHBoxLayout(c.frame);
    auto* left = new QGridLayout;
    auto* right = new QGridLayout;
    // Each column counts its own rows, since the table mixes text boxes and combo boxes. After the
    // loop leftRow is 11 and rightRow 3, the first free row of each.
    int leftRow = 0;
    int rightRow = 0;
    int dischargeRow = 0;
    for (const FieldControl& control : kFieldControls) {
        BuildField(c.frame, control, c);
        QGridLayout* column = control.choices.empty() ? left : right;
        int& row = control.choices.empty() ? leftRow : rightRow;
        if (control.field == InputField::q) {
            // ilsl, iusl and da take rows 0 to 2, so the discharge is in row 3, and Compute goes
            // beside it in column 2.
            dischargeRow = row;
        }
        column->addWidget(c.label(control.field), row, 0);
        column->addWidget(c.field(control.field), row, 1);
        ++row;
    }
    c.computeButton = Named(new QPushButton(QStringLiteral("Compute"), c.frame), "computeQ");
    c.computeButton->setToolTip(
        QStringLiteral("Fill the discharge with C · Cf · i · A from C, Tc, the drainage area and "
                       "the project's rainfall"));
    // An auto-default button can be pressed by Enter when it sits in a dialog; Enter belongs to
    // the fields here.
    c.computeButton->setAutoDefault(false);
    left->addWidget(c.computeButton, dischargeRow, 2);
    // The empty row below the last box takes the spare height, so the rows above stay together.
    left->setRowStretch(leftRow, 1);
    c.field(InputField::cg)->setToolTip(QStringLiteral("Right now, there is only one type."));
    right->addWidget(BuildResultArea(c.frame, c), rightRow, 0, 1, 2);
    right->setRowStretch(rightRow, 1);
    right->setColumnStretch(1, 1);

    columns->addLayout(left, 1);
    columns->addSpacing(16);
    columns->addLayout(right, 1);

    BoldCaptionOnly(c.frame);
    QLabel* liningLabel = c.label(InputField::lining);
    QWidget* lining = c.field(InputField::lining);
    // After BoldCaptionOnly, which would take the bold away again.
    SetBold(liningLabel, true);
    SetTextColour(liningLabel, Qt::red);
    SetTextColour(lining, Qt::red);
    QLabel* liningType = c.resultLabels.back();
    SetBold(liningType, true);
    SetLiningTypeWarning(liningType, false);
    liningLabel->setEnabled(false);  // greyed until the segment fields are first unlocked
    // A widget hidden by name stays hidden when its frame is shown, so label and box wait for
    // ProjectForm::showDesignerLook.
    liningLabel->hide();
    lining->hide();
    return c;
}

}  // namespace tessary::ui
