// A stored Type is the only record of how a row's lining was chosen; every
// reader of a project decodes it here.
#include "engine/stored_type.h"

#include <gtest/gtest.h>

#include <optional>

namespace tessary {
namespace {

struct TypeCase {
    const char* type;
    TypeSource source;
    std::optional<Lining> lining;
    std::optional<Lining> designedWith;
    std::optional<Lining> judged;
    const char* designerText;
};

TEST(DecodeStoredType, TellsHowTheLiningWasChosen) {
    constexpr auto G = Lining::Grass;
    constexpr auto C = Lining::Concrete;
    constexpr auto None = std::nullopt;
    const TypeCase cases[] = {
        {"Grass", TypeSource::TrialSequence, G, G, G, ""},
        {"BTGFM", TypeSource::TrialSequence, Lining::GlassFiberMat, Lining::GlassFiberMat,
         Lining::GlassFiberMat, ""},
        {"PSRM", TypeSource::TrialSequence, Lining::SoilReinforcingMat, Lining::SoilReinforcingMat,
         Lining::SoilReinforcingMat, ""},
        {"RRTP3", TypeSource::TrialSequence, Lining::RiprapTp3, Lining::RiprapTp3,
         Lining::RiprapTp3, ""},
        {"RRTP1", TypeSource::TrialSequence, Lining::RiprapTp1, Lining::RiprapTp1,
         Lining::RiprapTp1, ""},
        {"CONC", TypeSource::TrialSequence, C, C, C, ""},
        // Grass was assumed after a failed computation: no depth, no figures.
        {"*Grass", TypeSource::GrassAssumed, G, G, None, ""},
        {"**GRASS", TypeSource::Designer, G, G, G, "GRASS"},
        {"**RRTP1", TypeSource::Designer, Lining::RiprapTp1, Lining::RiprapTp1, Lining::RiprapTp1,
         "RRTP1"},
        // A designer's text that is no code was designed with concrete's rule,
        // but it names no lining.
        {"**Grass", TypeSource::Designer, None, C, None, "Grass"},
        {"**conc", TypeSource::Designer, None, C, None, "conc"},
        {"**", TypeSource::Designer, None, C, None, ""},
        {"***CONC", TypeSource::Designer, None, C, None, "*CONC"},
        // The trial sequence stores grass as "Grass", never as the box's code.
        {"GRASS", TypeSource::None, None, None, None, ""},
        {"", TypeSource::None, None, None, None, ""},
        {" CONC", TypeSource::None, None, None, None, ""},
    };
    for (const TypeCase& c : cases) {
        const StoredType stored = DecodeStoredType(c.type);
        EXPECT_EQ(stored.source, c.source) << c.type;
        EXPECT_EQ(stored.lining, c.lining) << c.type;
        EXPECT_EQ(stored.DesignedWith(), c.designedWith) << c.type;
        EXPECT_EQ(stored.JudgedLining(), c.judged) << c.type;
        EXPECT_EQ(stored.designerText, c.designerText) << c.type;
    }
}

}  // namespace
}  // namespace tessary
