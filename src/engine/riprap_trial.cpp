/*
 * Runs the riprap trial: clears the working numbers, computes the flow, then looks for a gradation
 * that takes the stone size found. An empty Type reports both a computation that throws and a size
 * without a gradation.
 */
#include "engine/lining_catalogue.h"
#include "engine/lining_flow.h"
#include "engine/lining_trials.h"
#include "engine/messages.h"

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
    const LiningDescriptor* gradation = GradationFor(r.D50.value());
    if (gradation == nullptr) {
        r.Type = "";
        return;
    }
    r.Type = std::string(gradation->storedType);
    ctx.Progress();
    ctx.AppendResultBlock(r.Type, true);
}

}  // namespace tessary
