#pragma once

#include <optional>
#include <string_view>

#include "engine/trial_context.h"

namespace tessary {

// Computes the flow with the roughness of the lining the designer named and
// judges a riprap gradation. Returns true (fieldOk) when the lining is
// accepted: result.Type is then "**" and the lining's text. A rejection
// replaces the log with a two-line verdict; a failed computation shows a
// message and appends it to the log. Neither changes result.Type.
bool DesignerCheck(const TrialContext& ctx, std::string_view lining);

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
DesignerVerdict JudgeDesignerLining(std::string_view lining, double D50);

}  // namespace tessary
