#include "engine/hydraulics.h"
#include "engine/lining_trials.h"
#include "engine/messages.h"
#include "engine/roughness.h"

namespace tessary {

double GrassPermissibleShear(double EI) {
    using namespace checked;
    return Add(Mul(0.007470954, Pow(EI, 3)),
               Sub(Sub(3.638528, Mul(0.1693771, EI)), Mul(0.08256547, Pow(EI, 2))));
}

void GrassTrial(const TrialContext& ctx) {
    DesignResult& r = ctx.result;
    ctx.ResetNumbers();
    ctx.Pause();
    double shear = 0;
    double permissible = 0;
    try {
        const NormalDepth depth = SolveNormalDepth(
            ctx.in, [&](double, double R, double) { return GrassRoughness(R, ctx.in.S.Value()); },
            r);
        r.Dn = depth.d;
        r.n = depth.n;
        r.v = Velocity(depth.R, depth.n, ctx.in);
        shear = BottomShear(r.Dn, ctx.in);
        r.Dp = DepthOfProtection(r.Dn);
        permissible = GrassPermissibleShear(ctx.in.EI.Value());
    } catch (const ComputationFailed&) {
        // Grass is assumed: the numbers stay where the computation got to.
        ctx.host.ShowMessage(Message{std::string(kGrassAssumedMessage), std::string(kProgramTitle),
                                     MessageIcon::None, MessageButtons::Ok});
        ctx.AppendLine(kGrassAssumedMessage);
        r.Type = "*Grass";
        return;
    }
    ctx.AppendLine(log_text::kDone);
    ctx.Pause();
    if (shear > permissible) {
        r.Type = "";
        return;
    }
    ctx.log += ResultBlock(r, log_text::kGrassName, false);
    r.Type = "Grass";
}

}  // namespace tessary
