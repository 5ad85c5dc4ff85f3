#include "engine/lining_flow.h"
#include "engine/lining_trials.h"
#include "engine/messages.h"
#include "engine/shear_trial.h"

namespace tessary {

void GrassTrial(const TrialContext& ctx) {
    DesignResult& r = ctx.result;
    ctx.ResetNumbers();
    ctx.Progress();
    ShearComparison comparison{};
    try {
        comparison = *GrassFlow(ctx.in, r).shear;
    } catch (const ComputationFailed&) {
        // Grass is assumed with nothing computed: where the iteration got to
        // before it failed (a negative n, a depth of 1e61 ft) is no result.
        ctx.ResetNumbers();
        ctx.host.Notify({std::string(kGrassAssumedMessage), Severity::Note});
        ctx.AppendLine(kGrassAssumedMessage);
        r.Type = "*Grass";
        return;
    }
    ConcludeShearTrial(ctx, comparison, log_text::kGrassName, "Grass");
}

}  // namespace tessary
