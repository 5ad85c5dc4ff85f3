#pragma once

#include <string_view>

#include "engine/lining_flow.h"
#include "engine/trial_context.h"

namespace tessary {

// The end that grass and the mats share once the computation stands: "Done!",
// the second step the designer follows, then the result block and the lining's code unless the
// shear exceeds what the lining withstands.
void ConcludeShearTrial(const TrialContext& ctx, const ShearComparison& comparison,
                        std::string_view recommendation, std::string_view code);

}  // namespace tessary
