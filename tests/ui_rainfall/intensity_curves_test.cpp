// The curves the rainfall dialog draws: what the design reads, from 5
// minutes to 24 hours, on axes that hold them.
#include "ui/rainfall/intensity_curves.h"

#include <gtest/gtest.h>

#include "hydrology/rainfall_fixture.h"
#include "hydrology/rainfall_intensity.h"
#include "support/decimal_comma_locale.h"

namespace tessary::ui {
namespace {

TEST(IntensityCurvesTest, ATableIsDrawnThroughItsOwnDurationsUpTo24Hours) {
    const Rainfall noaa = test::MustRead(test::NoaaDepthInchesText());
    const IntensityCurves curves = CurvesOf(noaa, " 25 ");
    ASSERT_EQ(curves.curves.size(), 10u);
    EXPECT_EQ(curves.projectCurve, 4u);
    const IntensityCurve& project = curves.curves[4];
    EXPECT_EQ(project.returnPeriod, "25");
    // 5-min to 24-hr: the days beyond are not the rational method's.
    ASSERT_EQ(project.points.size(), 10u);
    EXPECT_EQ(project.points.front(), (CurvePoint{5, 0.659 * 60 / 5}));
    EXPECT_EQ(project.points.back(), (CurvePoint{1440, 5.232 / 24}));
    EXPECT_EQ(curves.lowest, (CurvePoint{5, 2.784 / 24}));          // 1-year, 24 hours
    EXPECT_EQ(curves.highest, (CurvePoint{1440, 0.997 * 60 / 5}));  // 1000-year, 5 minutes

    // A table from 10 minutes starts there; one from 2 minutes at 5, read
    // between its rows as the design reads it.
    const Rainfall late = test::MustRead("minutes,2\n10,4\n60,1.5\n");
    EXPECT_EQ(CurvesOf(late, "2").curves[0].points, (std::vector<CurvePoint>{{10, 4}, {60, 1.5}}));
    const Rainfall early = test::MustRead("minutes,2\n2,6\n10,4\n");
    const std::vector<CurvePoint> points = CurvesOf(early, "2").curves[0].points;
    ASSERT_EQ(points.size(), 2u);
    EXPECT_DOUBLE_EQ(points[0].inchesPerHour,
                     IntensityAt(early, 0, Duration{5})->intensity.value());
    EXPECT_FALSE(CurvesOf(early, "10").projectCurve);
}

TEST(IntensityCurvesTest, AnEquationIsDrawnSmoothFrom5MinutesTo24Hours) {
    const Rainfall equations = test::MustRead(test::kIdfEquations);
    const IntensityCurves curves = CurvesOf(equations, "10");
    EXPECT_EQ(curves.projectCurve, 0u);
    const std::vector<CurvePoint> points = curves.curves[1].points;
    ASSERT_EQ(points.size(), 49u);
    EXPECT_DOUBLE_EQ(points.front().minutes, 5);
    EXPECT_DOUBLE_EQ(points.back().minutes, 1440);
    EXPECT_DOUBLE_EQ(points.front().inchesPerHour,
                     IdfIntensity({75, 12, 0.8}, Duration{5}).value());
    for (std::size_t i = 1; i < points.size(); ++i) {
        EXPECT_GT(points[i].minutes, points[i - 1].minutes);
        EXPECT_LT(points[i].inchesPerHour, points[i - 1].inchesPerHour);
    }
}

// The labels are the program's figures, with a decimal point on any desktop.
TEST(IntensityCurvesTest, TheAxesSpanTheCurvesAtRoundValues) {
    const test::DecimalCommaLocale german(LC_NUMERIC);
    if (!german.Installed()) {
        GTEST_SKIP() << test::kDecimalCommaLocaleMissing;
    }
    std::vector<std::string> labels;
    for (const AxisTick& tick : DurationTicks(5, 1440)) {
        labels.push_back(tick.label);
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"5 min", "10 min", "15 min", "30 min", "1 hr",
                                                "2 hr", "3 hr", "6 hr", "12 hr", "24 hr"}));
    EXPECT_EQ(DurationTicks(10, 60).size(), 4u);

    const std::vector<AxisTick> ticks = IntensityTicks(0.116, 11.96);
    labels.clear();
    for (const AxisTick& tick : ticks) {
        if (!tick.label.empty()) {
            labels.push_back(tick.label);
        }
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"0.1", "0.2", "0.5", "1", "2", "5", "10", "20"}));
    EXPECT_DOUBLE_EQ(ticks.front().value, 0.1);
    EXPECT_DOUBLE_EQ(ticks.back().value, 20);
    // Between the labels, the unlabelled lines of log paper: 0.3, 0.4, 0.6 ...
    EXPECT_EQ(ticks.size(), 8u + 2 * 6u);
    EXPECT_EQ(IntensityTicks(2, 2).size(), 1u);
    EXPECT_TRUE(IntensityTicks(0, 5).empty());
}

}  // namespace
}  // namespace tessary::ui
