#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/lining_catalogue.h"
#include "engine/segment_fields.h"
#include "engine/side_shear.h"
#include "model/design_result.h"
#include "model/segment.h"
#include "model/units.h"

namespace tessary {

enum class LiningVerdict {
    Stable,    // the lining holds
    Unstable,  // it does not
    Failed,    // its computation failed
    NotUsed,   // riprap on slopes of 0.2 and more
};

// "stable", "unstable", "failed", "not used"
std::string_view VerdictText(LiningVerdict verdict);

// The ditch's two side slopes: left (z1) and right (z2).
enum class Side { Left, Right };
inline constexpr std::array<Side, 2> kSides = {Side::Left, Side::Right};

// "left", "right"
std::string_view SideName(Side side);

// What a lining's flow does to one side slope: the side's shear is K1 times
// the bottom shear, and riprap on a side needs a stone K1 / K2 times the
// bottom's.
struct SideAssessment {
    std::optional<double> K1;
    std::optional<double> K2;            // riprap; none where no stone stands on the side
    std::optional<Shear> shear;          // K1 tau
    std::optional<Length> d50;           // riprap: (K1 / K2) D50
    std::optional<double> safetyFactor;  // tau_p / side shear, or the gradation's size / side D50
    // The side holds by the bottom's rule, with the side's shear or stone.
    bool holds = true;

    friend bool operator==(const SideAssessment&, const SideAssessment&) = default;
};

// One lining computed on its own for a segment, with its trial's own start
// depth, roughness rule, iteration and formulas. A value that does not apply
// to the lining, or that its computation did not reach, is empty.
struct LiningAssessment {
    Lining lining = Lining::Grass;
    LiningVerdict verdict = LiningVerdict::Failed;
    std::optional<double> n;
    std::optional<Length> normalDepth;
    std::optional<Velocity> velocity;
    std::optional<Length> protectionDepth;
    std::optional<Area> flowArea;    // A at the normal depth
    std::optional<Length> topWidth;  // T at the normal depth
    std::optional<double> froude;    // v / sqrt(32.2 A / T)
    std::optional<Shear> bottomShear;
    std::optional<Shear> permissibleShear;  // grass and the mats
    std::optional<double> safetyFactor;     // tau_p / tau, or the gradation's size / D50
    std::optional<Length> d50;              // riprap
    std::array<SideAssessment, 2> sides;    // in kSides; empty without a bottom shear

    [[nodiscard]] const SideAssessment& On(Side side) const {
        return sides[static_cast<std::size_t>(side)];
    }

    friend bool operator==(const LiningAssessment&, const LiningAssessment&) = default;
};

// What the comparison assumes beyond the segment's fields.
struct ComparisonSettings {
    double stoneReposeDegrees = kDefaultStoneReposeDegrees;  // riprap's angle of repose

    friend bool operator==(const ComparisonSettings&, const ComparisonSettings&) = default;
};

struct LiningComparison {
    std::vector<LiningAssessment> linings;  // in the catalogue's order

    [[nodiscard]] const LiningAssessment& Of(Lining lining) const;

    // The lining the trial sequence ends with: the first stable one. None
    // when grass failed (the run assumes grass) or when nothing holds
    // (concrete failed and the run stores nothing).
    [[nodiscard]] std::optional<Lining> RunChoice() const;

    friend bool operator==(const LiningComparison&, const LiningComparison&) = default;
};

// Every lining of the catalogue for one segment's field texts, as the
// trials would find it; the stored design and the log are not touched. The
// lining field is not read.
LiningComparison CompareLinings(const SegmentFields& fields,
                                const ComparisonSettings& settings = {},
                                LiningCatalogue catalogue = Linings());

// One lining computed alone, as CompareLinings gives it: a table of many
// rows needs only the lining each row has.
LiningAssessment AssessLining(const LiningDescriptor& lining, const SegmentFields& fields,
                              const ComparisonSettings& settings = {});
LiningAssessment AssessLining(Lining lining, const SegmentFields& fields,
                              const ComparisonSettings& settings = {});

// The lining a stored row holds, from the texts it keeps (a project keeps no
// numbers but its texts). None where its Type names no lining, or grass was
// only assumed.
std::optional<LiningAssessment> AssessStoredRow(const Segment& row,
                                                const ComparisonSettings& settings = {});

// The same for a row a design run has just stored from `fields` with the
// Type `storedType`, from the run's own numbers where it keeps them (its
// normal depth and the trial's stone size), which spares computing the flow
// a second time; computed anew for a designer's riprap, whose stone size the
// check replaced by the gradation's.
std::optional<LiningAssessment> AssessDesignedRow(std::string_view storedType,
                                                  const DesignResult& run,
                                                  const SegmentFields& fields,
                                                  const ComparisonSettings& settings = {});

}  // namespace tessary
