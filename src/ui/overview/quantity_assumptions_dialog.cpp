/*
 * Lets the user edit four numeric assumptions and a check box, and hands them back as one set. A
 * table of looks drives the building of the rows, and each row's field remembers the number last
 * shown together with the text it was shown as. That pair is set in one place, so a change of unit
 * and OK can both compare the box's text with it and tell an untouched value from a typed one. OK
 * works on a copy, so the accepted assumptions change as a whole or stay as they were.
 */
#include "ui/overview/quantity_assumptions_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

#include "ui/overview/settings_dialog_layout.h"

namespace tessary::ui {
namespace {

constexpr double kInchesPerFoot = 12;
constexpr int kInches = 1;  // the unit box's second entry

struct FieldLook {
    AssumptionValue value;
    const char* name;  // the object name; its unit box adds "Unit"
    const char* label;
    bool inches;  // shown in inches at first
};

// Entry i describes fields_[i], since the constructor pairs the two arrays by index; an entry
// added here needs a larger fields_ as well.
constexpr std::array<FieldLook, 4> kLooks = {{
    {AssumptionValue::Tp3Thickness, "tp3Thickness", "&TP3 riprap thickness:", false},
    {AssumptionValue::Tp1Thickness, "tp1Thickness", "T&P1 riprap thickness:", false},
    {AssumptionValue::RiprapTonsPerCy, "riprapTonsPerCy", "Riprap &weight in place:", false},
    {AssumptionValue::ConcreteThickness, "concreteThickness", "&Concrete thickness:", true},
}};

const char* const kHelp =
    "Riprap and concrete quantities need values that the segments do not hold; the project "
    "keeps the ones set here. "
    "The defaults are for planning quantities: TP3 and TP1 riprap are laid 1.5 times as "
    "thick as the gradation's largest D50 (0.573 ft and 1.078 ft, so 0.8595 ft and "
    "1.617 ft); a weight of 1.5 tons per cubic yard of riprap in place, filter fabric "
    "under all riprap and concrete ditch paving 4 in thick are the program's planning "
    "defaults. Set your agency's values before the quantities go into the plans.";

// The shortest text that reads back in feet; in inches, ten digits at most,
// so that a foot's value times twelve reads as it was meant.
QString NumberText(double value, bool inches) {
    // 0.8595 ft reads "10.314" in inches. Ten digits can drop the end of a value, which is why
    // showValue keeps the number itself beside its text.
    return inches ? QString::number(value, 'g', 10)
                  : QString::number(value, 'g', QLocale::FloatingPointShortest);
}

}  // namespace

QuantityAssumptionsDialog::QuantityAssumptionsDialog(const QuantityAssumptions& current,
                                                     QWidget* parent)
    : QDialog(parent),
      accepted_(current),
      filterFabric_(new QCheckBox(QStringLiteral("&Filter fabric under riprap"), this)) {
    setObjectName(QStringLiteral("QuantityAssumptions"));
    setWindowTitle(QStringLiteral("Quantity Assumptions"));
    auto* help = new QLabel(QString::fromLatin1(kHelp), this);
    help->setObjectName(QStringLiteral("assumptionsHelp"));
    auto* form = new QFormLayout;
    for (std::size_t i = 0; i < kLooks.size(); ++i) {
        const FieldLook& look = kLooks[i];
        Field& field = fields_[i];
        field.value = look.value;
        field.edit = new QLineEdit(this);
        field.edit->setObjectName(QString::fromLatin1(look.name));
        auto* row = new QHBoxLayout;
        row->addWidget(field.edit, 1);
        // Only a value held in feet gets a unit box. For the others field.unit stays null, which
        // showValue and read take to mean the value's own unit.
        if (EntryOf(look.value).unit == "ft") {
            field.unit = new QComboBox(this);
            field.unit->setObjectName(QString::fromLatin1(look.name) + QStringLiteral("Unit"));
            field.unit->addItems({QStringLiteral("ft"), QStringLiteral("in")});
            field.unit->setCurrentIndex(look.inches ? kInches : 0);
            // Connected after the first unit is set, so that setting it does not run changeUnit on
            // a field that has no value yet.
            connect(field.unit, &QComboBox::currentIndexChanged, this,
                    [this, i] { changeUnit(fields_[i]); });
            row->addWidget(field.unit);
        } else {
            row->addWidget(new QLabel(
                QString::fromUtf8(EntryOf(look.value).unit.data(),
                                  static_cast<qsizetype>(EntryOf(look.value).unit.size())),
                this));
        }
        auto* label = new QLabel(QString::fromLatin1(look.label), this);
        label->setBuddy(field.edit);
        form->addRow(label, row);
    }
    filterFabric_->setObjectName(QStringLiteral("filterFabric"));
    form->addRow(QString(), filterFabric_);
    const SettingsDialogParts parts =
        LayOutSettingsDialog(*this, help, form, "assumptionRefusal", [this] { restoreDefaults(); });
    useAsDefault_ = parts.useAsDefault;
    refusal_ = parts.refusal;
    // Comes last because showAll writes to the edits, the check box and the refusal label, which
    // must all exist by then.
    showAll(current);
}

bool QuantityAssumptionsDialog::useAsDefault() const {
    return useAsDefault_->isChecked();
}

// `value` is in the value's own unit whatever the unit box says; the conversion to inches touches
// the text only.
void QuantityAssumptionsDialog::showValue(Field& field, double value) {
    const bool inches = field.unit && field.unit->currentIndex() == kInches;
    field.shown = value;
    field.shownText = NumberText(inches ? value * kInchesPerFoot : value, inches);
    field.edit->setText(field.shownText);
}

// Runs once the box has already switched, so its index is the new unit and a typed text still
// stands in the old one.
void QuantityAssumptionsDialog::changeUnit(Field& field) {
    const bool inches = field.unit->currentIndex() == kInches;
    // Untouched text is written anew from the kept number, so switching back and forth does not
    // add up rounding.
    if (field.edit->text() == field.shownText) {
        showValue(field, field.shown);
        return;
    }
    // A typed number is converted as typed; anything else stays for OK to refuse.
    bool number = false;
    const double typed = field.edit->text().trimmed().toDouble(&number);
    if (number) {
        // With inches now chosen the number was typed in feet and passes as it is; with feet now
        // chosen, a typed 18 was inches and becomes 1.5 ft.
        showValue(field, inches ? typed : typed / kInchesPerFoot);
    }
}

std::optional<std::string> QuantityAssumptionsDialog::read(const Field& field,
                                                           QuantityAssumptions& into) const {
    double& member = into.*EntryOf(field.value).member;
    // The kept number is taken instead of the text, which may have been rounded for showing in
    // inches.
    if (field.edit->text() == field.shownText) {
        member = field.shown;
        return std::nullopt;
    }
    const bool inches = field.unit && field.unit->currentIndex() == kInches;
    // The last argument says how many of the typed unit make one of the value's own: 12 for
    // inches, 1 otherwise.
    return SetAssumption(into, field.value, field.edit->text().toStdString(),
                         inches ? kInchesPerFoot : 1);
}

void QuantityAssumptionsDialog::showAll(const QuantityAssumptions& assumptions) {
    for (Field& field : fields_) {
        showValue(field, assumptions.*EntryOf(field.value).member);
    }
    filterFabric_->setChecked(assumptions.filterFabric);
    // A refusal spoke of the values just replaced, so it goes with them.
    refusal_->clear();
    refusal_->hide();
}

// Changes only what is on show; accepted_ keeps its values until OK.
void QuantityAssumptionsDialog::restoreDefaults() {
    showAll(QuantityAssumptions{});
}

void QuantityAssumptionsDialog::showRefusal(const std::string& refusal) {
    refusal_->setText(QString::fromStdString(refusal));
    refusal_->show();
}

void QuantityAssumptionsDialog::accept() {
    // Read into a copy: if the third field is refused, the two already read must not reach
    // accepted_.
    QuantityAssumptions edited = accepted_;
    for (const Field& field : fields_) {
        // The first refused field, in the table's order, stops the reading and gets the focus, so
        // one refusal is shown at a time.
        if (std::optional<std::string> refusal = read(field, edited)) {
            showRefusal(*refusal);
            field.edit->setFocus();
            field.edit->selectAll();
            return;
        }
    }
    edited.filterFabric = filterFabric_->isChecked();
    accepted_ = edited;
    QDialog::accept();
}

}  // namespace tessary::ui
