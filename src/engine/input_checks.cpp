/*
 * Turns a segment's typed fields, and the computed flow of its chosen lining if there is one, into
 * a list of remarks for the designer. The checks append to one CheckList, which also carries the
 * units for the figures they quote, so the order of the calls in CheckSegmentInputs is the order
 * of the remarks. Numbers come first, then the listed texts, then the flow. Nothing here changes
 * the fields or the flow, and a check whose figures are absent mostly stays silent and leaves the
 * remark to the check that owns the missing value.
 */
#include "engine/input_checks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string_view>

#include "engine/checked_math.h"
#include "engine/lining_flow.h"
#include "engine/quoted_text.h"
#include "engine/riprap_gradation.h"
#include "model/number_text.h"

namespace tessary {
namespace {

// Whether a number of the field may be zero or negative.
enum class Sign { Any, Positive, NotNegative };

struct NumberField {
    InputField field;
    Sign sign;
};

// The order of this table is the order of the remarks. A field marked Any skips the sign test, but
// the erosion index still has a check of its own in CheckNumber.
constexpr std::array<NumberField, 7> kNumberFields = {{
    {InputField::da, Sign::Any},
    {InputField::q, Sign::Positive},
    {InputField::s, Sign::Positive},
    {InputField::ei, Sign::Any},
    {InputField::b, Sign::NotNegative},
    {InputField::z1, Sign::NotNegative},
    {InputField::z2, Sign::NotNegative},
}};

// The linings that the erosion index leaves with nothing to withstand, as
// "GRASS and BTGFM".
std::string LiningsWithoutStrength(double EI) {
    std::vector<std::string_view> codes;
    for (const LiningDescriptor& lining : Linings()) {
        // The try sits inside the loop so that a lining whose shear cannot be computed is passed
        // over while the ones after it are still tested.
        try {
            // Riprap and concrete have no permissible shear function in the catalogue, so the
            // pointer must be tested before the call.
            if (lining.permissibleShear != nullptr && lining.permissibleShear(EI) <= 0) {
                codes.push_back(lining.code);
            }
        } catch (const ComputationFailed&) {
            // Beyond computing: the comparison shows that lining failed.
        }
    }
    std::string names;
    for (size_t i = 0; i < codes.size(); ++i) {
        if (i > 0) {
            // The last code is joined with " and " and the earlier ones with commas: three codes
            // read "GRASS, BTGFM and PSRM", two read "GRASS and BTGFM", and one stands alone.
            names += i + 1 == codes.size() ? " and " : ", ";
        }
        names += codes[i];
    }
    return names;
}

class CheckList {
  public:
    explicit CheckList(UnitSystem units = UnitSystem::UsCustomary) : units_(units) {}

    // What the figures of a remark are given in.
    [[nodiscard]] UnitSystem Units() const { return units_; }
    void Problem(InputField field, std::string_view remark) {
        Add(field, CheckSeverity::Problem, remark);
    }
    void Advice(InputField field, std::string_view remark) {
        Add(field, CheckSeverity::Advice, remark);
    }
    // A remark that names the field itself.
    void Warning(InputField field, std::string text) {
        // Unlike Problem and Advice, this adds no caption in front, so the caller's text must
        // already name the field.
        checks_.push_back({field, CheckSeverity::Warning, std::move(text)});
    }
    // Moves the remarks out, so it is the last call on a list.
    std::vector<InputCheck> Take() { return std::move(checks_); }

  private:
    void Add(InputField field, CheckSeverity severity, std::string_view remark) {
        checks_.push_back({field, severity, FieldName(field) + std::string(remark)});
    }

    UnitSystem units_;
    std::vector<InputCheck> checks_;
};

// The three early returns leave one remark for a value that cannot be used as a number at all. The
// comparisons after them can then rely on a finite value.
void CheckNumber(const SegmentFields& fields, const NumberField& f, CheckList& checks) {
    const Cell& entered = fields.*EntryOf(f.field).entered;
    if (entered.empty()) {
        checks.Problem(f.field, " is empty.");
        return;
    }
    const std::optional<double> value = entered.Number();
    if (!value) {
        checks.Problem(f.field, " is not a number.");
        return;
    }
    // A cell can yield a value that is not finite, and an infinite one would pass the sign tests
    // below.
    if (!std::isfinite(*value)) {
        checks.Problem(f.field, " is too large.");
        return;
    }
    if (f.sign == Sign::Positive && *value <= 0) {
        checks.Problem(f.field, " must be greater than zero.");
    } else if (f.sign == Sign::NotNegative && *value < 0) {
        checks.Problem(f.field, " must not be negative.");
    }
    if (f.field == InputField::s && *value >= kRiprapSlopeLimit) {
        checks.Advice(f.field, " is 0.2 or more: riprap is not used.");
    }
    if (f.field == InputField::ei) {
        // The sign of the index says nothing by itself. What counts is whether some lining's
        // permissible shear, computed from it, comes out at zero or less.
        const std::string linings = LiningsWithoutStrength(*value);
        if (!linings.empty()) {
            checks.Problem(f.field, " leaves " + linings + " a permissible shear of zero or less.");
        }
    }
}

// A bottom width of zero is a V-ditch, which only its side slopes give a width.
void CheckVDitch(const SegmentFields& fields, CheckList& checks) {
    const std::optional<double> b = fields.b.Number();
    // A bottom width that is empty or not a number already has its remark from CheckNumber, so
    // nothing is added here.
    if (!b || *b != 0) {
        return;
    }
    const std::optional<double> z1 = fields.z1.Number();
    const std::optional<double> z2 = fields.z2.Number();
    // One sloping side is enough: slopes 0 and 2 pass, 0 and 0 do not. This is the same sum that
    // StartDepth needs above zero to treat the ditch as a triangle.
    if (z1 && z2 && *z1 + *z2 <= 0) {
        checks.Problem(InputField::b,
                       " is zero with no side slopes: the ditch has no cross-section.");
    }
}

void CheckSupercritical(const LiningAssessment& flow, CheckList& checks) {
    // The flow may carry no Froude number, and exactly 1 draws no remark. The advice is filed
    // under the slope field, although the figure belongs to the flow of the chosen lining.
    if (flow.froude && *flow.froude > 1) {
        checks.Advice(InputField::s, " gives supercritical flow with " +
                                         std::string(LiningCode(flow.lining)) + " (Froude " +
                                         FormatFixed(*flow.froude, 2) +
                                         "): check freeboard and hydraulic jumps separately.");
    }
}

// Shears and factors as the segment details show them; stone sizes as the report does.
constexpr int kShearDecimals = 2;
constexpr int kFactorDecimals = 2;

// A figure with its unit's symbol: "2.30 lb/ft²", or in SI "110.1 Pa".
template <class Q>
std::string WithUnit(Q figure, int decimals, UnitSystem units) {
    // The quantity type brings the unit its value is stored in, so shears and stone sizes share
    // this conversion and differ in their decimals alone.
    return FixedIn(figure.value(), decimals, Q::kUnit, units) + " " +
           std::string(SymbolIn(Q::kUnit, units));
}

std::string ShearText(Shear shear, UnitSystem units) {
    return WithUnit(shear, kShearDecimals, units);
}

std::string Factor(double factor) {
    return FormatFixed(factor, kFactorDecimals);
}

std::string StoneText(Length D50, UnitSystem units) {
    return WithUnit(D50, kRoughnessDecimals, units);
}

// "RRTP3 (up to 0.573 ft)": the stones a gradation takes, as the riprap trial judges them.
std::string Gradation(Lining lining, UnitSystem units) {
    const LiningDescriptor& d = DescriptorOf(lining);
    // The gradation is dereferenced without a test, so the lining passed in must have one. In the
    // catalogue these are RRTP3 and RRTP1.
    const RiprapGradation& gradation = *d.gradation;
    // The wording follows how the limit is judged: "up to" where a stone of exactly the largest
    // size is taken, "below" where it is not.
    return std::string(d.code) + (gradation.takesLargest ? " (up to " : " (below ") +
           StoneText(Length(gradation.largestD50), units) + ")";
}

// Why a lining that does not hold fails: "bottom shear 2.30 lb/ft² exceeds
// the permissible 1.66 lb/ft²" or "the flow needs stone of D50 0.712 ft,
// which RRTP3 (up to 0.573 ft) does not hold"; empty when the figures are
// missing.
std::string ShearExceeded(std::string_view what, const std::optional<Shear>& shear,
                          const std::optional<Shear>& permissible, UnitSystem units) {
    if (!shear || !permissible) {
        return {};
    }
    return std::string(what) + " " + ShearText(*shear, units) + " exceeds the permissible " +
           ShearText(*permissible, units);
}

std::string StoneTooLarge(std::string_view what, Lining lining, const std::optional<Length>& D50,
                          UnitSystem units) {
    // Returning here also keeps a lining without a stone size from reaching Gradation, which needs
    // a riprap.
    if (!D50) {
        return {};
    }
    return std::string(what) + " stone of D50 " + StoneText(*D50, units) + ", which " +
           Gradation(lining, units) + " does not hold";
}

// Ends the sentence whether or not there is a factor: a reason "X" with factor 0.72 becomes "X,
// safety factor 0.72.", and without one "X.".
std::string WithFactor(std::string reason, const std::optional<double>& factor) {
    if (factor) {
        reason += ", safety factor " + Factor(*factor);
    }
    return reason + ".";
}

void CheckDesignersLining(const LiningAssessment& flow, CheckList& checks) {
    const std::string named = "The designer's lining " + std::string(LiningCode(flow.lining));
    // Failure is handled first because it leaves no figures to quote. Of the remaining verdicts,
    // Unstable is the one that draws a warning, so this function adds at most one remark.
    if (flow.verdict == LiningVerdict::Failed) {
        checks.Warning(InputField::lining,
                       named + " is not shown to hold here: its computation failed.");
        return;
    }
    if (flow.verdict != LiningVerdict::Unstable) {
        return;
    }
    const std::string reason =
        flow.permissibleShear
            ? ShearExceeded("bottom shear", flow.bottomShear, flow.permissibleShear, checks.Units())
            : StoneTooLarge("the flow needs", flow.lining, flow.d50, checks.Units());
    checks.Warning(InputField::lining,
                   WithFactor(named + " does not hold here: " + reason, flow.safetyFactor));
}

// A side slope that does not hold the lining that holds the bottom.
void CheckSide(const LiningAssessment& flow, Side side, CheckList& checks) {
    const SideAssessment& s = flow.On(side);
    // Without K1 there is nothing to quote for the side, so no remark is made even if it is not
    // marked as holding.
    if (s.holds || !s.K1) {
        return;
    }
    const InputField field = side == Side::Left ? InputField::z1 : InputField::z2;
    const std::string named =
        FieldName(field) + " does not hold " + std::string(LiningCode(flow.lining)) + ": ";
    const std::string K1 = "K1 " + Factor(*s.K1);
    if (flow.permissibleShear) {
        checks.Warning(field, WithFactor(named +
                                             ShearExceeded("side shear", s.shear,
                                                           flow.permissibleShear, checks.Units()) +
                                             " (" + K1 + ")",
                                         s.safetyFactor));
    } else if (!s.K2) {
        checks.Warning(field, named +
                                  "the side is steeper than the stone's angle of repose, so no "
                                  "stone stands on it (" +
                                  K1 + ").");
    } else {
        checks.Warning(
            field,
            WithFactor(named + StoneTooLarge("the side needs", flow.lining, s.d50, checks.Units()) +
                           " (" + K1 + ", K2 " + Factor(*s.K2) + ")",
                       s.safetyFactor));
    }
}

// "RT, LT, MED"
std::string Entries(std::span<const std::string_view> list) {
    std::string entries;
    for (const std::string_view entry : list) {
        // The separator goes in front of an entry once the list has some text, so there is none at
        // either end.
        entries += (entries.empty() ? "" : ", ") + std::string(entry);
    }
    return entries;
}

void CheckListed(const SegmentFields& fields, InputField field,
                 std::span<const std::string_view> list, std::string_view consequence,
                 CheckList& checks) {
    const std::string& text = fields.Text(field);
    // The comparison goes through TypedAs, so a difference in letter case or surrounding blanks
    // does not draw a warning.
    if (text.empty() || std::any_of(list.begin(), list.end(),
                                    [&](std::string_view entry) { return TypedAs(text, entry); })) {
        return;
    }
    checks.Warning(field, FieldName(field) + " " + QuotedText(text) + " is not in its list (" +
                              Entries(list) + "); " + std::string(consequence) + ".");
}

bool IsWholeNumberOfYears(std::string_view text) {
    // The text is tested as characters and not converted, so a long row of digits cannot overflow.
    // "25" and " 010 " pass, while "2.5", "-5" and "0" do not, the last because one digit must
    // differ from zero.
    const std::string_view years = TrimBlanks(text);
    return !years.empty() &&
           std::all_of(years.begin(), years.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
           years.find_first_not_of('0') != std::string_view::npos;
}

}  // namespace

std::vector<InputCheck> CheckChannelTexts(const SegmentFields& fields) {
    // These remarks quote no figures, so the default units of the list do not matter.
    CheckList checks;
    CheckListed(fields, InputField::cg, kChannelGeometries, "the ditch is designed as a trapezoid",
                checks);
    CheckListed(fields, InputField::side, kChannelLocations,
                "the overview and the quantities count it as \"other\"", checks);
    return checks.Take();
}

std::vector<InputCheck> CheckSegmentInputs(const SegmentFields& fields,
                                           const std::optional<JudgedChoice>& chosen,
                                           UnitSystem units) {
    CheckList checks(units);
    for (const NumberField& f : kNumberFields) {
        CheckNumber(fields, f, checks);
        // Placed directly after the width's own check so that the remarks on that field stay
        // together. It reads the side slopes itself, before their turn in this loop.
        if (f.field == InputField::b) {
            CheckVDitch(fields, checks);
        }
    }
    for (InputCheck& check : CheckChannelTexts(fields)) {
        // CheckChannelTexts yields warnings alone, and their texts already start with the caption,
        // so passing them on through Warning changes neither severity nor wording.
        checks.Warning(check.field, std::move(check.text));
    }
    if (chosen) {
        CheckSupercritical(chosen->flow, checks);
        if (chosen->designers) {
            CheckDesignersLining(chosen->flow, checks);
        }
        // The sides are judged once the bottom holds. For a lining that fails there, remarks on
        // its sides would add nothing.
        if (chosen->flow.verdict == LiningVerdict::Stable) {
            for (const Side side : kSides) {
                CheckSide(chosen->flow, side, checks);
            }
        }
    }
    return checks.Take();
}

std::optional<std::string> DesignersLiningWarning(const LiningAssessment& flow, UnitSystem units) {
    CheckList checks(units);
    CheckDesignersLining(flow, checks);
    // The list holds one warning or none, so the first is the whole answer.
    std::vector<InputCheck> warnings = checks.Take();
    if (warnings.empty()) {
        return std::nullopt;
    }
    return std::move(warnings.front().text);
}

std::optional<std::string> ReturnPeriodNote(std::string_view returnPeriod) {
    if (IsWholeNumberOfYears(returnPeriod)) {
        return std::nullopt;
    }
    return "Design Return Period (years) " + QuotedText(returnPeriod) +
           " is not a whole number of years; the report prints it as typed.";
}

}  // namespace tessary
