#include "engine/hydraulics.h"
#include "engine/lining_trials.h"
#include "engine/messages.h"
#include "engine/riprap_gradation.h"
#include "engine/roughness.h"

namespace tessary {

void RiprapTrial(const TrialContext& ctx) {
    DesignResult& r = ctx.result;
    ctx.Pause();
    ctx.ResetNumbers();
    try {
        const NormalDepth depth = SolveNormalDepth(
            ctx.in,
            [&](double d, double R, double) {
                const RiprapRoughnessResult rough = RiprapRoughness(d, R, ctx.in.S.Value());
                r.D50 = rough.D50;
                return rough.n;
            },
            r);
        r.Dn = depth.d;
        r.n = depth.n;
        r.v = Velocity(depth.R, depth.n, ctx.in);
        r.Dp = DepthOfProtection(r.Dn);
    } catch (const ComputationFailed&) {
        ctx.AppendLine(kComputationFailedMessage);
        r.Type = "";
        return;
    }
    ctx.AppendLine(log_text::kDone);
    r.Type = std::string(TrialGradation(r.D50));
    if (r.Type.empty()) {
        return;
    }
    ctx.Pause();
    ctx.log += ResultBlock(r, r.Type, true);
}

}  // namespace tessary
