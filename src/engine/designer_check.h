#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/lining_comparison.h"
#include "engine/trial_context.h"

namespace tessary {

// Computes the flow with the roughness of the lining the designer named and
// judges a riprap gradation. Returns true (fieldOk) when the lining is
// accepted: result.Type is then "**" and the lining's code. A rejection
// replaces the log with a two-line verdict; a failed computation shows a
// message and appends it to the log. Neither changes result.Type.
bool DesignerCheck(const TrialContext& ctx, Lining lining);

// The lining a designer's text names: one of the codes in any letter case,
// blanks around it ignored. None for any other text.
[[nodiscard]] std::optional<Lining> LiningOfTypedCode(std::string_view text);

// What a design run says of a designer's text that names no lining.
[[nodiscard]] std::string UnknownLiningMessage(std::string_view text);

// The mark before the lining in the Type of a designer's accepted lining.
inline constexpr std::string_view kDesignersMark = "**";

// The verdict on the stone size of the last pass. An accepted riprap stores
// the gradation's own size, not the computed one; every lining other than
// riprap is accepted with its D50 unchanged.
struct DesignerVerdict {
    bool accepted = false;
    double D50 = 0;
    std::string_view firstLine;  // the rejection's two log lines
    std::string_view secondLine;
};
DesignerVerdict JudgeDesignerLining(Lining lining, double D50);

}  // namespace tessary
