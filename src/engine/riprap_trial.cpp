#include "engine/lining_flow.h"
#include "engine/lining_trials.h"
#include "engine/messages.h"
#include "engine/riprap_gradation.h"

namespace tessary {

void RiprapTrial(const TrialContext& ctx) {
    DesignResult& r = ctx.result;
    ctx.Progress();
    ctx.ResetNumbers();
    try {
        RiprapFlow(ctx.in, r);
    } catch (const ComputationFailed&) {
        ctx.AppendLine(kComputationFailedMessage);
        r.Type = "";
        return;
    }
    ctx.AppendLine(log_text::kDone);
    r.Type = std::string(TrialGradation(r.D50.value()));
    if (r.Type.empty()) {
        return;
    }
    ctx.Progress();
    ctx.AppendResultBlock(r.Type, true);
}

}  // namespace tessary
