// What the window keeps between runs: each value with its default, read
// back by the next window, a change announced once.
#include "ui/document/window_settings.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "support/custom_assumptions.h"

namespace tessary::ui {
namespace {

using test::Custom;

// Each test gets a fixture of its own, and with it an empty folder, so no setting passes from one
// test to another or touches the user's own.
class WindowSettingsTest : public testing::Test {
  protected:
    // Only names the file and does not create it, so the first settings opened on it find nothing
    // kept.
    [[nodiscard]] std::string File() const {
        return folder.filePath(QStringLiteral("tessary.ini")).toStdString();
    }

    QTemporaryDir folder;
};

TEST_F(WindowSettingsTest, EachValueHasItsDefaultAndIsReadBackByTheNextWindow) {
    {
        // The block ends this window's settings before the next ones are opened, so the values
        // below cannot come from a living object.
        WindowSettings fresh(File());
        EXPECT_FALSE(fresh.standardKeys());
        EXPECT_FALSE(fresh.continueStations());
        EXPECT_TRUE(fresh.recentProjects().isEmpty());
        EXPECT_EQ(fresh.comparison(), ComparisonSettings{});
        EXPECT_EQ(fresh.layout(), std::nullopt);
        EXPECT_EQ(fresh.dialogFolder(), QString());
        EXPECT_EQ(fresh.units(), UnitSystem::UsCustomary);
        fresh.setUnits(UnitSystem::Si);
        fresh.setStandardKeys(true);
        fresh.setContinueStations(true);
        ComparisonSettings steep;
        steep.stoneReposeDegrees = 35;
        fresh.setComparison(steep);
        fresh.setDialogFolder(QStringLiteral("/jobs"));
        QStringList many;
        // Twelve paths, p0 to p11, are more than the list keeps. The first eight stay, so the last
        // one read back is p7.
        for (int i = 0; i < 12; ++i) {
            many << QStringLiteral("/jobs/p%1.tsy").arg(i);
        }
        fresh.setRecentProjects(many);
        fresh.setLayout({QSize(900, 600), QByteArray("docks")});
    }
    const WindowSettings next(File());
    EXPECT_TRUE(next.standardKeys());
    EXPECT_TRUE(next.continueStations());
    EXPECT_EQ(next.comparison().stoneReposeDegrees, 35);
    EXPECT_EQ(next.dialogFolder(), QStringLiteral("/jobs"));
    EXPECT_EQ(next.units(), UnitSystem::Si);
    // Stops the test on a wrong size, since back() on an empty list is undefined.
    ASSERT_EQ(next.recentProjects().size(), WindowSettings::kRecentProjects);
    EXPECT_EQ(next.recentProjects().back(), QStringLiteral("/jobs/p7.tsy"));
    ASSERT_TRUE(next.layout());
    EXPECT_EQ(next.layout()->size, QSize(900, 600));
}

// Units a hand made unreadable are U.S. customary.
TEST_F(WindowSettingsTest, UnreadableUnitsAreUsCustomary) {
    // The temporary QSettings is destroyed at the end of the statement, which writes the value out
    // before the window's settings read it.
    QSettings(QString::fromStdString(File()), QSettings::IniFormat)
        .setValue(QStringLiteral("view/units"), QStringLiteral("metric"));
    EXPECT_EQ(WindowSettings(File()).units(), UnitSystem::UsCustomary);
}

// An angle a hand made unusable is the default one.
TEST_F(WindowSettingsTest, AnUnusableAngleOfReposeIsTheDefault) {
    // Both ends of the range are refused, 0 and 90 themselves, as are a negative angle and a text
    // that is no number.
    for (const char* kept : {"90", "0", "-5", "steep"}) {
        QSettings(QString::fromStdString(File()), QSettings::IniFormat)
            .setValue(QStringLiteral("comparison/stoneReposeDegrees"), QString::fromLatin1(kept));
        EXPECT_EQ(WindowSettings(File()).comparison(), ComparisonSettings{}) << kept;
    }
}

// The features follow the signals; setting a value as it is says nothing.
TEST_F(WindowSettingsTest, AChangeIsAnnouncedOnce) {
    // The spies are attached to settings with no file behind them, so the first call changes the
    // default and the second finds the value already set.
    WindowSettings settings(File());
    QSignalSpy keys(&settings, &WindowSettings::standardKeysChanged);
    QSignalSpy comparison(&settings, &WindowSettings::comparisonChanged);
    settings.setStandardKeys(true);
    settings.setStandardKeys(true);
    ComparisonSettings flatter;
    flatter.stoneReposeDegrees = 30;
    settings.setComparison(flatter);
    settings.setComparison(flatter);
    ASSERT_EQ(keys.size(), 1);
    // The signal carries the new value, so a listener need not ask for it.
    EXPECT_TRUE(keys.front().front().toBool());
    ASSERT_EQ(comparison.size(), 1);
    EXPECT_EQ(comparison.front().front().value<ComparisonSettings>(), flatter);
}

TEST_F(WindowSettingsTest, KeepTheAssumptionsAndRefuseAValueMadeUnreadable) {
    QuantityAssumptions exact = Custom();
    // A third has no finite decimal form, so a text shortened to a few digits would read back as
    // another double and fail the exact comparison.
    exact.concreteThicknessFt = 4.0 / 12;  // kept to the last digit
    {
        WindowSettings settings(File());
        // With nothing kept, the defaults come back without a refusal: a missing value is not an
        // unreadable one.
        const StoredAssumptions none = settings.quantityAssumptions();
        EXPECT_EQ(none.assumptions, QuantityAssumptions{});
        EXPECT_EQ(none.refusal, std::nullopt);
        settings.setQuantityAssumptions(exact);
    }
    EXPECT_EQ(WindowSettings(File()).quantityAssumptions().assumptions, exact);
    {
        // As a hand edits the file.
        QSettings settings(QString::fromStdString(File()), QSettings::IniFormat);
        // Two of the kept values are spoiled and the rest left alone, to show that one bad value
        // does not cost the others.
        settings.setValue(QStringLiteral("quantityAssumptions/tp1ThicknessFt"),
                          QStringLiteral("-2"));
        settings.setValue(QStringLiteral("quantityAssumptions/filterFabric"),
                          QStringLiteral("maybe"));
    }
    const StoredAssumptions edited = WindowSettings(File()).quantityAssumptions();
    QuantityAssumptions expected = exact;
    expected.tp1ThicknessFt = kDefaultTp1ThicknessFt;
    // The unreadable "maybe" is read as true, and the refusal below speaks only of the thickness.
    expected.filterFabric = true;
    EXPECT_EQ(edited.assumptions, expected);
    // The message quotes the text as it stands in the file, so the user can find it there.
    EXPECT_EQ(edited.refusal, "TP1 riprap thickness (ft) must be a positive number, not \"-2\"");
}

}  // namespace
}  // namespace tessary::ui
