#include "engine/hydraulics.h"
#include "engine/lining_trials.h"
#include "engine/messages.h"
#include "engine/roughness.h"

namespace tessary {

void ConcreteTrial(const TrialContext& ctx) {
    DesignResult& r = ctx.result;
    ctx.ResetNumbers();
    ctx.Pause();
    try {
        const NormalDepth depth = SolveNormalDepth(
            ctx.in, [](double d, double, double nPrev) { return ConcreteRoughness(d, nPrev); }, r);
        r.Dn = depth.d;
        r.n = depth.n;
        r.v = Velocity(depth.R, depth.n, ctx.in);
        r.Dp = DepthOfProtection(r.Dn);
    } catch (const ComputationFailed&) {
        ctx.host.Notify({std::string(kNoLiningMessage), Severity::Warning});
        ctx.AppendLine(kNoLiningMessage);
        r.Type = "";
        return;
    }
    ctx.AppendLine(log_text::kDone);
    ctx.Pause();
    ctx.log += ResultBlock(r, log_text::kConcreteName, false);
    r.Type = "CONC";
}

}  // namespace tessary
