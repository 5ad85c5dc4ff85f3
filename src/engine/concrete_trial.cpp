/*
 * Tries concrete as the lining: it computes the flow and sets Type to CONC, or warns and clears
 * Type when the computation fails.
 */
#include "engine/lining_flow.h"
#include "engine/lining_trials.h"
#include "engine/messages.h"

namespace tessary {

void ConcreteTrial(const TrialContext& ctx) {
    DesignResult& r = ctx.result;
    ctx.ResetNumbers();
    ctx.Progress();
    try {
        ConcreteFlow(ctx.in, r);
    } catch (const ComputationFailed&) {
        ctx.host.Notify({std::string(kNoLiningMessage), Severity::Warning});
        ctx.AppendLine(kNoLiningMessage);
        // RunTrialSequence and RunOnFields read an empty Type as no lining found.
        r.Type = "";
        return;
    }
    ctx.AppendLine(log_text::kDone);
    ctx.Progress();
    ctx.AppendResultBlock(log_text::kConcreteName, false);
    r.Type = "CONC";
}

}  // namespace tessary
