// The shear on the side slopes and the stone a side needs, by the published
// coefficients, and how the lining comparison applies them.
#include "engine/side_shear.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/lining_comparison.h"
#include "recording_host.h"

namespace tessary {
namespace {

using testing::Channel;

struct SideCase {
    double z;
    double K1;
    std::optional<double> K2at42;  // phi = 42 degrees
    std::optional<double> K2at35;  // phi = 35 degrees
};

// Worked by hand: sin^2(atan(1 / z)) = 1 / (1 + z^2), sin^2(42) = 0.447736,
// sin^2(35) = 0.328990.
const SideCase kWorkedSides[] = {
    {0.5, 0.77, std::nullopt, std::nullopt},  // 63.4 degrees: no stone stands
    {1.0, 0.77, std::nullopt, std::nullopt},  // 45 degrees
    {1.2, 0.77, 0.29094, std::nullopt},       // 39.8 degrees: only the steeper stone stands
    {1.5, 0.77, 0.55927, 0.25443},            // 33.7 degrees
    {2.0, 0.802, 0.74385, 0.62616},
    {3.0, 0.868, 0.88128, 0.83429},
    {4.0, 0.934, 0.93200, 0.90620},
    {5.0, 1.0, 0.95608, 0.93973},
    {8.0, 1.0, 0.98267, 0.97634},
};

TEST(SideShear, WorkedFactorsOfTheSides) {
    for (const SideCase& c : kWorkedSides) {
        SCOPED_TRACE(c.z);
        EXPECT_NEAR(SideShearFactor(c.z), c.K1, 1e-12);
        for (const auto& [phi, K2] : {std::pair{42.0, c.K2at42}, {35.0, c.K2at35}}) {
            const std::optional<double> computed = SideStoneFactor(c.z, phi);
            ASSERT_EQ(computed.has_value(), K2.has_value()) << phi;
            if (K2) {
                EXPECT_NEAR(*computed, *K2, 5e-6) << phi;
            }
        }
    }
    // The line meets both ends; a vertical side takes the steep sides' factor
    // and holds no stone.
    EXPECT_NEAR(SideShearFactor(std::nextafter(1.5, 2.0)), 0.769, 1e-9);
    EXPECT_NEAR(SideShearFactor(std::nextafter(5.0, 0.0)), 1.0, 1e-9);
    EXPECT_EQ(SideShearFactor(0), 0.77);
    EXPECT_EQ(SideStoneFactor(0, 42), std::nullopt);
    EXPECT_EQ(SideStoneFactor(-1, 42), std::nullopt);
}

TEST(SideShear, EachLiningsSidesFromItsOwnBottomShear) {
    SegmentFields f = Channel("50", "0.05", "2", "", "5");
    f.z1 = "1.5";
    f.z2 = "3";
    const LiningComparison c = CompareLinings(f);
    const double K1[] = {0.77, 0.868};
    for (const LiningAssessment& a : c.linings) {
        SCOPED_TRACE(LiningCode(a.lining));
        for (const Side side : kSides) {
            const SideAssessment& s = a.On(side);
            const std::size_t i = static_cast<std::size_t>(side);
            EXPECT_NEAR(*s.K1, K1[i], 1e-12);
            EXPECT_DOUBLE_EQ(s.shear->value(), K1[i] * a.bottomShear->value());
            if (a.permissibleShear) {
                EXPECT_DOUBLE_EQ(*s.safetyFactor, a.permissibleShear->value() / s.shear->value());
                EXPECT_EQ(s.holds, s.shear->value() <= a.permissibleShear->value());
                EXPECT_EQ(s.K2, std::nullopt);
            } else if (a.d50) {
                const double size = a.lining == Lining::RiprapTp3 ? 0.573 : 1.078;
                EXPECT_DOUBLE_EQ(s.d50->value(), K1[i] / *s.K2 * a.d50->value());
                EXPECT_DOUBLE_EQ(*s.safetyFactor, size / s.d50->value());
                EXPECT_EQ(s.holds, a.lining == Lining::RiprapTp3 ? s.d50->value() <= size
                                                                 : s.d50->value() < size);
            } else {
                // Concrete: a shear, nothing to judge it by.
                EXPECT_EQ(s.safetyFactor, std::nullopt);
                EXPECT_TRUE(s.holds);
            }
        }
    }
    // K1 never exceeds 1: a side holds grass and the mats wherever the bottom
    // does, while riprap on the 1.5:1 side needs a stone 1.38 times the bottom's.
    const LiningAssessment& tp1 = c.Of(Lining::RiprapTp1);
    EXPECT_NEAR(tp1.On(Side::Left).d50->value() / tp1.d50->value(), 0.77 / 0.55927, 1e-5);
    EXPECT_LT(tp1.On(Side::Right).d50->value(), tp1.d50->value());
}

TEST(SideShear, NoStoneStandsOnASideSteeperThanItsAngleOfRepose) {
    SegmentFields f = Channel("50", "0.05", "2", "3", "5");
    f.z1 = "1";
    const LiningAssessment tp1 = CompareLinings(f).Of(Lining::RiprapTp1);
    const SideAssessment& left = tp1.On(Side::Left);
    EXPECT_EQ(left.K2, std::nullopt);
    EXPECT_EQ(left.d50, std::nullopt);
    EXPECT_EQ(left.safetyFactor, std::nullopt);
    EXPECT_FALSE(left.holds);
    // At a steeper angle of repose the stone stands.
    const LiningAssessment steeper = CompareLinings(f, {50}).Of(Lining::RiprapTp1);
    EXPECT_TRUE(steeper.On(Side::Left).K2.has_value());
    EXPECT_EQ(steeper.bottomShear, tp1.bottomShear);
}

}  // namespace
}  // namespace tessary
