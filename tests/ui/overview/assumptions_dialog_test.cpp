/*
 * Drives the dialog as a user would: boxes are found by object name, filled, and the standard
 * buttons clicked, after which assumptions() is compared with a whole QuantityAssumptions. Ok
 * takes the boxes over if each value is accepted; otherwise the dialog stays open with the refusal
 * in a label and assumptions() unchanged. Thicknesses are kept in feet whatever unit their box
 * shows. Restore Defaults refills the boxes but takes effect only through Ok.
 */
#include "ui/overview/quantity_assumptions_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "support/custom_assumptions.h"

namespace tessary::ui {
namespace {

using test::Custom;

QLineEdit* Edit(QDialog& dialog, const char* name) {
    return dialog.findChild<QLineEdit*>(QString::fromLatin1(name));
}

// The unit box is named after its value's box, as in tp3ThicknessUnit.
QComboBox* Unit(QDialog& dialog, const char* name) {
    return dialog.findChild<QComboBox*>(QString::fromLatin1(name) + QStringLiteral("Unit"));
}

void Press(QDialog& dialog, QDialogButtonBox::StandardButton which) {
    QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(which), Qt::LeftButton);
}

TEST(QuantityAssumptionsDialog, RefusesAValueThatIsNotAPositiveNumberNamingIt) {
    struct Case {
        const char* field;
        AssumptionValue value;
        const char* text;
    };
    // 1e307 is a finite double, and so is 12 times it, so a test for finiteness alone would let it
    // through; an upper limit has to refuse it.
    const Case cases[] = {
        {"tp1Thickness", AssumptionValue::Tp1Thickness, "-3"},
        {"riprapTonsPerCy", AssumptionValue::RiprapTonsPerCy, "heavy"},
        {"concreteThickness", AssumptionValue::ConcreteThickness, ""},
        {"tp3Thickness", AssumptionValue::Tp3Thickness, "0"},
        // Beyond what a lining can be, in feet or in inches.
        {"tp3Thickness", AssumptionValue::Tp3Thickness, "1e307"},
        {"concreteThickness", AssumptionValue::ConcreteThickness, "1e300"},
    };
    for (const Case& c : cases) {
        QuantityAssumptionsDialog dialog(Custom());
        dialog.show();
        Edit(dialog, c.field)->setText(QString::fromLatin1(c.text));
        Press(dialog, QDialogButtonBox::Ok);
        // The expected wording comes from SetAssumption given the same text, so the dialog must
        // show the model's own refusal. The scratch object only receives the attempt.
        QuantityAssumptions scratch;
        const std::optional<std::string> refusal = SetAssumption(scratch, c.value, c.text);
        ASSERT_TRUE(refusal.has_value());
        EXPECT_TRUE(dialog.isVisible()) << c.field;
        EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("assumptionRefusal"))->text(),
                  QString::fromStdString(*refusal));
        EXPECT_EQ(dialog.assumptions(), Custom()) << c.field;
    }
}

TEST(QuantityAssumptionsDialog, TakesThicknessesInFeetOrInches) {
    QuantityAssumptionsDialog dialog(QuantityAssumptions{});
    dialog.show();
    EXPECT_EQ(Edit(dialog, "tp3Thickness")->text(), QStringLiteral("0.8595"));
    EXPECT_EQ(Edit(dialog, "concreteThickness")->text(), QStringLiteral("4"));
    EXPECT_EQ(Unit(dialog, "concreteThickness")->currentText(), QStringLiteral("in"));
    // Index 1 is inches: 0.8595 · 12 = 10.314.
    Unit(dialog, "tp3Thickness")->setCurrentIndex(1);
    EXPECT_EQ(Edit(dialog, "tp3Thickness")->text(), QStringLiteral("10.314"));
    // Both thicknesses are still in inches when Ok is pressed, yet the result must equal the
    // defaults in feet.
    Unit(dialog, "tp1Thickness")->setCurrentIndex(1);
    // Shown in other units and back, an untouched value is kept exactly.
    Press(dialog, QDialogButtonBox::Ok);
    ASSERT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.assumptions(), QuantityAssumptions{});

    QuantityAssumptionsDialog typed(QuantityAssumptions{});
    typed.show();
    // This box opens in inches, so 6 is kept as 0.5 ft. The next one opens in feet: 1.5 typed
    // there shows as 18 after the switch and is still kept as 1.5.
    Edit(typed, "concreteThickness")->setText(QStringLiteral("6"));
    Edit(typed, "tp1Thickness")->setText(QStringLiteral("1.5"));
    Unit(typed, "tp1Thickness")->setCurrentIndex(1);  // a typed number follows its unit
    EXPECT_EQ(Edit(typed, "tp1Thickness")->text(), QStringLiteral("18"));
    // The blanks around the number have to be ignored.
    Edit(typed, "riprapTonsPerCy")->setText(QStringLiteral(" 1.6 "));
    typed.findChild<QCheckBox*>(QStringLiteral("filterFabric"))->setChecked(false);
    Press(typed, QDialogButtonBox::Ok);
    // Starts from the defaults, so the untouched tp3Thickness is checked too.
    QuantityAssumptions expected;
    expected.concreteThicknessFt = 0.5;
    expected.tp1ThicknessFt = 1.5;
    expected.riprapTonsPerCy = 1.6;
    expected.filterFabric = false;
    EXPECT_EQ(typed.assumptions(), expected);
}

TEST(QuantityAssumptionsDialog, RestoreDefaultsShowsTheProgramsDefaults) {
    QuantityAssumptionsDialog dialog(Custom());
    dialog.show();
    Edit(dialog, "tp3Thickness")->setText(QStringLiteral("nonsense"));
    // Has to replace the unreadable text as well, or the Ok below would be refused.
    Press(dialog, QDialogButtonBox::RestoreDefaults);
    EXPECT_TRUE(dialog.isVisible());
    Press(dialog, QDialogButtonBox::Ok);
    EXPECT_EQ(dialog.assumptions(), QuantityAssumptions{});
    // The help text names where the defaults come from.
    const QString help = dialog.findChild<QLabel*>(QStringLiteral("assumptionsHelp"))->text();
    EXPECT_TRUE(help.contains(QStringLiteral("1.5 times as thick as the gradation's largest D50")));

    // Cancel after Restore Defaults gives back the values the dialog was opened with.
    QuantityAssumptionsDialog cancelled(Custom());
    cancelled.show();
    Press(cancelled, QDialogButtonBox::RestoreDefaults);
    Press(cancelled, QDialogButtonBox::Cancel);
    EXPECT_EQ(cancelled.assumptions(), Custom());
}

}  // namespace
}  // namespace tessary::ui
