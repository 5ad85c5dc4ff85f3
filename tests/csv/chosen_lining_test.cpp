// The chosen lining's shear figures are computed for that lining alone; they
// must be CompareLinings' figures, bit for bit.
#include "csv/chosen_lining.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>

#include "support/segment_generator.h"

namespace tessary {
namespace {

TEST(ChosenLining, IsTheLiningTheStoredTypeNames) {
    const std::pair<const char*, std::optional<Lining>> cases[] = {
        {"Grass", Lining::Grass},
        {"BTGFM", Lining::GlassFiberMat},
        {"PSRM", Lining::SoilReinforcingMat},
        {"RRTP3", Lining::RiprapTp3},
        {"RRTP1", Lining::RiprapTp1},
        {"CONC", Lining::Concrete},
        {"**GRASS", Lining::Grass},
        {"**BTGFM", Lining::GlassFiberMat},
        {"**RRTP1", Lining::RiprapTp1},
        {"**CONC", Lining::Concrete},
        // Grass only assumed, no lining, or a designer's text that names none
        // (the check computes it as concrete, but it is not concrete).
        {"*Grass", std::nullopt},
        {"", std::nullopt},
        {"GRASS", std::nullopt},
        {"**Grass", std::nullopt},
        {"**conc", std::nullopt},
        {"**", std::nullopt},
        {"***CONC", std::nullopt},
    };
    for (const auto& [type, lining] : cases) {
        EXPECT_EQ(ChosenLining(type), lining) << type;
    }
}

TEST(ChosenLining, ShearFiguresAreThoseOfTheComparison) {
    test::SegmentGenerator generator(20261216);
    int withFigures = 0;
    for (int i = 0; i < 3000; ++i) {
        const SegmentFields fields = generator.Next();
        const LiningComparison comparison = CompareLinings(fields);
        for (const Lining lining : kLiningOrder) {
            SCOPED_TRACE(::testing::Message()
                         << LiningCode(lining) << " q=" << fields.q << " s=" << fields.s
                         << " b=" << fields.b << " z1=" << fields.z1 << " z2=" << fields.z2
                         << " ei=" << fields.ei);
            const LiningAssessment& compared = comparison.Of(lining);
            const LiningShear shear = ShearOfLining(lining, fields);
            ASSERT_EQ(shear, (LiningShear{compared.bottomShear, compared.permissibleShear,
                                          compared.safetyFactor}));
            withFigures += shear.bottomShear ? 1 : 0;
        }
    }
    // Most segments are ditches that every lining can be computed for.
    EXPECT_GT(withFigures, 3000 * 4);
}

// A designed row's figures come from its run's numbers, or anew for a
// designer's riprap; they are the comparison's figures of the stored lining,
// whether the trial sequence chose it or the designer.
// Ditches of erosion indexes where the mats give way to riprap now and then.
SegmentFields ErodibleDitch(std::mt19937& random) {
    const auto uniform = [&random](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random);
    };
    SegmentFields f;
    f.ilsl = "10+00";
    f.iusl = "12+50";
    f.da = "20";
    f.q = test::ShortestText(std::exp(uniform(std::log(3.0), std::log(3000.0))));
    f.s = test::ShortestText(uniform(0.005, 0.199));
    f.b = test::ShortestText(uniform(0, 11));
    f.z1 = test::ShortestText(uniform(0.5, 6));
    f.z2 = test::ShortestText(uniform(0.5, 6));
    f.ei = test::ShortestText(uniform(4.5, 12.7));
    return f;
}

TEST(ChosenLining, DesignedRowsShowTheComparisonsFiguresOfTheirLining) {
    test::SegmentGenerator generator(20261217);
    std::mt19937 steep(20261218);
    const std::string_view designersLinings[] = {"",      "GRASS", "BTGFM", "PSRM",
                                                 "RRTP3", "RRTP1", "CONC"};
    std::map<std::string, int> checked;
    for (int i = 0; i < 3000; ++i) {
        SegmentInput input;
        input.fields = i % 2 == 0 ? generator.Next() : ErodibleDitch(steep);
        for (const std::string_view lining : designersLinings) {
            input.designerMode = !lining.empty();
            input.fields.lining = lining.empty() ? "GRASS" : std::string(lining);
            const DesignedRow designed = DesignSegmentRow(input);
            SCOPED_TRACE(::testing::Message()
                         << "lining " << lining << " q=" << input.fields.q << " s="
                         << input.fields.s << " b=" << input.fields.b << " z1=" << input.fields.z1
                         << " z2=" << input.fields.z2 << " ei=" << input.fields.ei);
            const LiningShear shear = ShearOfDesignedRow(designed, input.fields);
            const std::optional<Lining> chosen =
                designed.stored ? ChosenLining(designed.stored->Type.text()) : std::nullopt;
            if (!chosen) {
                ASSERT_EQ(shear, LiningShear{});
                continue;
            }
            const LiningComparison comparison = CompareLinings(input.fields);
            const LiningAssessment& compared = comparison.Of(*chosen);
            ASSERT_EQ(shear, (LiningShear{compared.bottomShear, compared.permissibleShear,
                                          compared.safetyFactor}));
            ++checked[designed.stored->Type.text()];
        }
    }
    // Every way a row can be stored with a lining was checked, and often;
    // the trial sequence ends in riprap TP3 only on segments no ditch has.
    EXPECT_GE(checked["RRTP3"], 1);
    for (const char* type : {"Grass", "BTGFM", "PSRM", "RRTP1", "CONC", "**GRASS", "**BTGFM",
                             "**PSRM", "**RRTP3", "**RRTP1", "**CONC"}) {
        EXPECT_GT(checked[type], 20) << type;
    }
}

}  // namespace
}  // namespace tessary
