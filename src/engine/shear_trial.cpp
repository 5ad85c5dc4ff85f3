/*
 * Closes a trial judged by shear: logs the end, reports progress, then compares. A shear equal to
 * the permissible one still holds; a greater one leaves the Type empty and the log without a
 * result block.
 */
#include "engine/shear_trial.h"

#include <string>

#include "engine/messages.h"

namespace tessary {

void ConcludeShearTrial(const TrialContext& ctx, const ShearComparison& comparison,
                        std::string_view recommendation, std::string_view code) {
    ctx.AppendLine(log_text::kDone);
    ctx.Progress();
    if (comparison.shear > comparison.permissible) {
        ctx.result.Type = "";
        return;
    }
    ctx.AppendResultBlock(recommendation, false);
    ctx.result.Type = std::string(code);
}

}  // namespace tessary
