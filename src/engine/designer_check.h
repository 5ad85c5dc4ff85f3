#pragma once

#include <string_view>

#include "engine/trial_context.h"

namespace tessary {

// Computes the flow with the roughness of the lining the designer named and
// judges a riprap gradation. Returns true (fieldOk) when the lining is
// accepted: result.Type is then "**" and the lining's text. A rejection
// replaces the log with a two-line verdict; a failed computation shows a
// message and appends it to the log. Neither changes result.Type.
bool DesignerCheck(const TrialContext& ctx, std::string_view lining);

}  // namespace tessary
