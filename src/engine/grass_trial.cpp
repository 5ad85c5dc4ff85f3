#include "engine/lining_trials.h"
#include "engine/messages.h"
#include "engine/roughness.h"
#include "engine/shear_trial.h"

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
    ShearComparison comparison{};
    try {
        comparison = SolveForShear(
            ctx, [&](double, double R, double) { return GrassRoughness(R, ctx.in.S.Value()); },
            GrassPermissibleShear);
    } catch (const ComputationFailed&) {
        // Grass is assumed: the numbers stay where the computation got to.
        ctx.host.Notify({std::string(kGrassAssumedMessage), Severity::Note});
        ctx.AppendLine(kGrassAssumedMessage);
        r.Type = "*Grass";
        return;
    }
    ConcludeShearTrial(ctx, comparison, log_text::kGrassName, "Grass");
}

}  // namespace tessary
