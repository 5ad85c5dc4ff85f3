// The chosen lining's shear figures are computed for that lining alone; they
// must be CompareLinings' figures, bit for bit.
#include "csv/chosen_lining.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace tessary
