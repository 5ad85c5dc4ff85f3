#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/lining_flow.h"
#include "engine/trial_context.h"
#include "model/lining_look.h"
#include "model/pay_items.h"

namespace tessary {

// A lining of the catalogue. The six of the program are named; a lining is
// known by its descriptor, so a catalogue may hold others.
enum class Lining : std::uint8_t {
    Grass,
    GlassFiberMat,
    SoilReinforcingMat,
    RiprapTp3,
    RiprapTp1,
    Concrete
};

using FlowRule = LiningFlow (*)(const ChannelInputs&, DesignResult&);
using PermissibleShearRule = double (*)(double EI);
using TrialRule = void (*)(const TrialContext&);

// The stones a riprap gradation takes: up to its largest median size, with
// or without that size itself.
struct RiprapGradation {
    double largestD50 = 0;  // ft
    bool takesLargest = true;

    [[nodiscard]] bool Holds(double D50) const {
        return takesLargest ? D50 <= largestD50 : D50 < largestD50;
    }
};

// The trial of the sequence that tries a lining first: the log line before
// it and the trial itself.
struct LiningTrial {
    std::string_view checkingLine;  // "Checking Grass Iteration..."
    TrialRule run = nullptr;
};

// What the quantities pay a lining by.
enum class PaidBy {
    LinedArea,       // its pay item, in square yards of the lined perimeter
    RiprapVolume,    // cubic yards of its thickness, tons, and filter fabric
    ConcreteVolume,  // cubic yards of the paving's thickness
};

// Everything the program knows of one lining.
struct LiningDescriptor {
    Lining lining = Lining::Grass;
    std::string_view code;        // "BTGFM": what a designer names it by, and the views show
    std::string_view storedType;  // "BTGFM": the Type the trial sequence stores ("Grass")
    std::string_view name;        // "glass fiber mat": in the designer's words
    int listPlace = 0;            // its place where the codes are listed for a designer
    FlowRule flow = nullptr;      // its flow as its trial computes it, judged by shear or stone
    FlowRule designersFlow = nullptr;  // the same flow as the designer's check solves it
    PermissibleShearRule permissibleShear = nullptr;  // grass and the mats
    std::optional<RiprapGradation> gradation;         // riprap
    // Used only on slopes below this one (riprap).
    std::optional<double> usedBelowSlope;
    // The sequence's trial; none where an earlier lining's trial decides it
    // (the riprap trial picks either gradation).
    std::optional<LiningTrial> trial;
    PaidBy paidBy = PaidBy::LinedArea;
    PayItem payItem = PayItem::Seeding;  // the first pay item it is paid in
    DrawingColour colour;                // in the cross-section, the road plan and the legends
    FillPattern pattern = FillPattern::Solid;

    [[nodiscard]] bool IsRiprap() const { return gradation.has_value(); }
    [[nodiscard]] bool UsedOn(const std::optional<double>& slope) const {
        return !usedBelowSlope || !slope || *slope < *usedBelowSlope;
    }
};

using LiningCatalogue = std::span<const LiningDescriptor>;

// The program's linings, in the order the trial sequence tries them.
[[nodiscard]] LiningCatalogue Linings();

inline constexpr std::size_t kLiningCount = 6;

// The descriptor of a lining of the catalogue; the catalogue must hold it.
[[nodiscard]] const LiningDescriptor& DescriptorOf(Lining lining,
                                                   LiningCatalogue catalogue = Linings());

// "GRASS", "BTGFM", "PSRM", "RRTP3", "RRTP1", "CONC": the codes a designer names a lining by.
[[nodiscard]] std::string_view LiningCode(Lining lining);

// The lining of one of those codes; none for any other text.
[[nodiscard]] std::optional<Lining> LiningOfCode(std::string_view code,
                                                 LiningCatalogue catalogue = Linings());

// The linings as a designer's list shows them (RRTP1 before RRTP3).
[[nodiscard]] std::vector<const LiningDescriptor*> InListOrder(
    LiningCatalogue catalogue = Linings());

// The codes joined as a sentence lists them: "GRASS, BTGFM, PSRM, RRTP1, RRTP3 and CONC"
// with " and ", or with ", " throughout.
[[nodiscard]] std::string CodeList(const std::vector<const LiningDescriptor*>& linings,
                                   std::string_view last = ", ");

// The gradation of the catalogue the riprap trial picks for a stone size: the
// first that takes it; none beyond them all.
[[nodiscard]] const LiningDescriptor* GradationFor(double D50,
                                                   LiningCatalogue catalogue = Linings());

}  // namespace tessary
