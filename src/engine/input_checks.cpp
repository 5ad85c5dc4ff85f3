#include "engine/input_checks.h"

#include <array>
#include <cmath>
#include <string_view>

#include "engine/checked_math.h"
#include "engine/lining_flow.h"
#include "engine/number_text.h"
#include "engine/riprap_gradation.h"

namespace tessary {
namespace {

// Whether a number of the field may be zero or negative.
enum class Sign { Any, Positive, NotNegative };

struct NumberField {
    InputField field;
    Sign sign;
};

constexpr std::array<NumberField, 7> kNumberFields = {{
    {InputField::da, Sign::Any},
    {InputField::q, Sign::Positive},
    {InputField::s, Sign::Positive},
    {InputField::ei, Sign::Any},
    {InputField::b, Sign::NotNegative},
    {InputField::z1, Sign::NotNegative},
    {InputField::z2, Sign::NotNegative},
}};

struct PermissibleShearOf {
    Lining lining;
    double (*shear)(double EI);
};

constexpr std::array<PermissibleShearOf, 3> kPermissibleShears = {{
    {Lining::Grass, GrassPermissibleShear},
    {Lining::GlassFiberMat, BtgfmPermissibleShear},
    {Lining::SoilReinforcingMat, PsrmPermissibleShear},
}};

// The linings that the erosion index leaves with nothing to withstand, as
// "GRASS and BTGFM".
std::string LiningsWithoutStrength(double EI) {
    std::vector<std::string_view> codes;
    for (const PermissibleShearOf& p : kPermissibleShears) {
        try {
            if (p.shear(EI) <= 0) {
                codes.push_back(LiningCode(p.lining));
            }
        } catch (const ComputationFailed&) {
            // Beyond computing: the comparison shows that lining failed.
        }
    }
    std::string names;
    for (size_t i = 0; i < codes.size(); ++i) {
        if (i > 0) {
            names += i + 1 == codes.size() ? " and " : ", ";
        }
        names += codes[i];
    }
    return names;
}

class CheckList {
  public:
    void Problem(InputField field, std::string_view remark) {
        checks_.push_back({field, CheckSeverity::Problem, FieldName(field) + std::string(remark)});
    }
    void Advice(InputField field, std::string_view remark) {
        checks_.push_back({field, CheckSeverity::Advice, FieldName(field) + std::string(remark)});
    }
    std::vector<InputCheck> Take() { return std::move(checks_); }

  private:
    std::vector<InputCheck> checks_;
};

void CheckNumber(const SegmentFields& fields, const NumberField& f, CheckList& checks) {
    const std::string& text = fields.Text(f.field);
    if (text.empty()) {
        checks.Problem(f.field, " is empty.");
        return;
    }
    const std::optional<double> value = ParseNumber(text);
    if (!value) {
        checks.Problem(f.field, " is not a number.");
        return;
    }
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
        const std::string linings = LiningsWithoutStrength(*value);
        if (!linings.empty()) {
            checks.Problem(f.field, " leaves " + linings + " a permissible shear of zero or less.");
        }
    }
}

// A bottom width of zero is a V-ditch, which only its side slopes give a width.
void CheckVDitch(const SegmentFields& fields, CheckList& checks) {
    const std::optional<double> b = ParseNumber(fields.b);
    const std::optional<double> z1 = ParseNumber(fields.z1);
    const std::optional<double> z2 = ParseNumber(fields.z2);
    if (b && *b == 0 && z1 && z2 && *z1 + *z2 <= 0) {
        checks.Problem(InputField::b,
                       " is zero with no side slopes: the ditch has no cross-section.");
    }
}

void CheckSupercritical(const LiningComparison& comparison, std::optional<Lining> chosen,
                        CheckList& checks) {
    if (!chosen) {
        return;
    }
    const LiningAssessment& flow = comparison.Of(*chosen);
    if (flow.froude && *flow.froude > 1) {
        checks.Advice(InputField::s, " gives supercritical flow with " +
                                         std::string(LiningCode(*chosen)) + " (Froude " +
                                         FormatFixed(*flow.froude, 2) +
                                         "): check freeboard and hydraulic jumps separately.");
    }
}

}  // namespace

std::vector<InputCheck> CheckSegmentInputs(const SegmentFields& fields,
                                           const LiningComparison& comparison,
                                           std::optional<Lining> chosen) {
    CheckList checks;
    for (const NumberField& f : kNumberFields) {
        CheckNumber(fields, f, checks);
        if (f.field == InputField::b) {
            CheckVDitch(fields, checks);
        }
    }
    CheckSupercritical(comparison, chosen, checks);
    return checks.Take();
}

}  // namespace tessary
