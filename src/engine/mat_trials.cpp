#include <string_view>

#include "engine/lining_trials.h"
#include "engine/messages.h"
#include "engine/roughness.h"
#include "engine/shear_trial.h"

namespace tessary {

double BtgfmPermissibleShear(double EI) {
    using namespace checked;
    return Add(Sub(Add(3.681676, Mul(0.2834514, EI)), Mul(0.1688301, Pow(EI, 2))),
               Mul(0.01167647, Pow(EI, 3)));
}

double PsrmPermissibleShear(double EI) {
    using namespace checked;
    return Sub(5.141841, Mul(0.1673639, EI));
}

namespace {

void MatTrial(const TrialContext& ctx, const MatConstants& mat, double (*permissibleShear)(double),
              std::string_view recommendation, std::string_view code) {
    DesignResult& r = ctx.result;
    ctx.ResetNumbers();
    ctx.Pause();
    ShearComparison comparison{};
    try {
        comparison = SolveForShear(
            ctx, [&](double, double R, double) { return MatRoughness(R, mat); }, permissibleShear);
    } catch (const ComputationFailed&) {
        ctx.AppendLine(kComputationFailedMessage);
        r.Type = "";
        return;
    }
    ConcludeShearTrial(ctx, comparison, recommendation, code);
}

}  // namespace

void BtgfmTrial(const TrialContext& ctx) {
    MatTrial(ctx, kGlassFiberMat, BtgfmPermissibleShear, log_text::kBtgfmName, "BTGFM");
}

void PsrmTrial(const TrialContext& ctx) {
    MatTrial(ctx, kSoilReinforcingMat, PsrmPermissibleShear, log_text::kPsrmName, "PSRM");
}

}  // namespace tessary
