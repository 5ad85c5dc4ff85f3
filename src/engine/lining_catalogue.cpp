/*
 * Holds the table that describes the linings and the lookups into it. The rest of the engine asks
 * here for a lining's flow function, permissible shear, gradation, slope limit or trial instead of
 * branching on the lining itself. Lookups hand out references and pointers to the table's entries,
 * not copies, so a catalogue passed in by a caller must outlive what is taken from it.
 */
#include "engine/lining_catalogue.h"

#include <algorithm>
#include <array>

#include "engine/lining_trials.h"
#include "engine/messages.h"
#include "engine/riprap_gradation.h"

namespace tessary {
namespace {

using namespace log_text;

// The flag says whether a stone of exactly the largest size still belongs to the gradation: it
// does for TP3 and does not for TP1.
constexpr RiprapGradation kTp3{kRiprapTp3Size, true};
constexpr RiprapGradation kTp1{kRiprapTp1Size, false};

// Entries must stand in the order of the Lining values for DescriptorOf to find them directly.
// RRTP3 comes before RRTP1 so that GradationFor meets it first, while their list places, 4 and 3,
// show them the other way round. RRTP1 has no trial of its own. A null permissible shear or an
// empty optional means the lining has no such property, and users test for it.
constexpr std::array<LiningDescriptor, kLiningCount> kCatalogue = {{
    {Lining::Grass, "GRASS", "Grass", "grass", 0, GrassFlow, GrassDesignersFlow,
     GrassPermissibleShear, std::nullopt, std::nullopt, LiningTrial{kCheckingGrass, GrassTrial},
     PaidBy::LinedArea, PayItem::Seeding, DrawingColour{0x3f, 0x9b, 0x3a}, FillPattern::Solid},
    {Lining::GlassFiberMat, "BTGFM", "BTGFM", "glass fiber mat", 1, GlassFiberMatFlow,
     GlassFiberMatDesignersFlow, GlassFiberMatPermissibleShear, std::nullopt, std::nullopt,
     LiningTrial{kCheckingGlassFiberMat, GlassFiberMatTrial}, PaidBy::LinedArea,
     PayItem::GlassFiberMat, DrawingColour{0x4e, 0x34, 0x2e}, FillPattern::Solid},
    {Lining::SoilReinforcingMat, "PSRM", "PSRM", "soil reinforcing mat", 2, SoilReinforcingMatFlow,
     SoilReinforcingMatDesignersFlow, SoilReinforcingMatPermissibleShear, std::nullopt,
     std::nullopt, LiningTrial{kCheckingSoilReinforcingMat, SoilReinforcingMatTrial},
     PaidBy::LinedArea, PayItem::SoilReinforcingMat, DrawingColour{0xe0, 0x8a, 0x1e},
     FillPattern::Solid},
    {Lining::RiprapTp3, "RRTP3", "RRTP3", "riprap TP3", 4, RiprapFlow, RiprapFlow, nullptr, kTp3,
     kRiprapSlopeLimit, LiningTrial{kCheckingRiprap, RiprapTrial}, PaidBy::RiprapVolume,
     PayItem::RiprapCy, DrawingColour{0x9a, 0x9a, 0x9a}, FillPattern::Solid},
    {Lining::RiprapTp1, "RRTP1", "RRTP1", "riprap TP1", 3, RiprapFlow, RiprapFlow, nullptr, kTp1,
     kRiprapSlopeLimit, std::nullopt, PaidBy::RiprapVolume, PayItem::RiprapCy,
     DrawingColour{0x5c, 0x5c, 0x5c}, FillPattern::Solid},
    {Lining::Concrete, "CONC", "CONC", "concrete paving", 5, ConcreteFlow, ConcreteFlow, nullptr,
     std::nullopt, std::nullopt, LiningTrial{kCheckingConcrete, ConcreteTrial},
     PaidBy::ConcreteVolume, PayItem::ConcreteCy, DrawingColour{0x9f, 0xad, 0xb8},
     FillPattern::Solid},
}};

}  // namespace

LiningCatalogue Linings() {
    return kCatalogue;
}

const LiningDescriptor& DescriptorOf(Lining lining, LiningCatalogue catalogue) {
    const auto place = static_cast<std::size_t>(lining);
    // The program's catalogue keeps each lining at its own place.
    if (place < catalogue.size() && catalogue[place].lining == lining) {
        return catalogue[place];
    }
    // The result is dereferenced without a test, so the lining must be in the catalogue.
    return *std::find_if(catalogue.begin(), catalogue.end(),
                         [lining](const LiningDescriptor& d) { return d.lining == lining; });
}

std::string_view LiningCode(Lining lining) {
    return DescriptorOf(lining).code;
}

std::optional<Lining> LiningOfCode(std::string_view code, LiningCatalogue catalogue) {
    for (const LiningDescriptor& d : catalogue) {
        // An exact comparison, unlike LiningOfTypedCode, which accepts any letter case.
        if (d.code == code) {
            return d.lining;
        }
    }
    return std::nullopt;
}

std::vector<const LiningDescriptor*> InListOrder(LiningCatalogue catalogue) {
    std::vector<const LiningDescriptor*> linings;
    linings.reserve(catalogue.size());
    for (const LiningDescriptor& d : catalogue) {
        linings.push_back(&d);
    }
    // Linings of one place keep the catalogue's order.
    std::sort(linings.begin(), linings.end(),
              [](const LiningDescriptor* a, const LiningDescriptor* b) {
                  // std::sort may reorder equal elements, so the address breaks ties. The entries
                  // lie in one array, where a lower address means an earlier entry.
                  return a->listPlace != b->listPlace ? a->listPlace < b->listPlace : a < b;
              });
    return linings;
}

std::string CodeList(const std::vector<const LiningDescriptor*>& linings, std::string_view last) {
    std::string list;
    for (std::size_t i = 0; i < linings.size(); ++i) {
        if (i > 0) {
            // The caller's last separator brings its own blanks: " and " gives "GRASS, BTGFM,
            // PSRM, RRTP1, RRTP3 and CONC" for the whole list.
            list += i + 1 == linings.size() ? last : std::string_view(", ");
        }
        list += linings[i]->code;
    }
    return list;
}

const LiningDescriptor* GradationFor(double D50, LiningCatalogue catalogue) {
    for (const LiningDescriptor& d : catalogue) {
        if (d.gradation && d.gradation->Holds(D50)) {
            return &d;
        }
    }
    // Null tells the caller that no gradation in the catalogue holds this stone.
    return nullptr;
}

}  // namespace tessary
