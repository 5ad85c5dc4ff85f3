/*
 * Runs the two mat trials through one shared routine, which clears the working numbers, solves the
 * mat's flow and passes its shears on for the verdict, or logs a failed computation.
 */
#include <string_view>

#include "engine/lining_flow.h"
#include "engine/lining_trials.h"
#include "engine/messages.h"
#include "engine/shear_trial.h"

namespace tessary {
namespace {

void MatTrial(const TrialContext& ctx, LiningFlow (*matFlow)(const ChannelInputs&, DesignResult&),
              std::string_view recommendation, std::string_view code) {
    DesignResult& r = ctx.result;
    ctx.ResetNumbers();
    ctx.Progress();
    ShearComparison comparison{};
    try {
        // Dereferencing shear needs a flow that sets it, as both mat flows do; the designer's
        // flows leave it empty.
        comparison = *matFlow(ctx.in, r).shear;
    } catch (const ComputationFailed&) {
        ctx.AppendLine(kComputationFailedMessage);
        r.Type = "";
        return;
    }
    ConcludeShearTrial(ctx, comparison, recommendation, code);
}

}  // namespace

void GlassFiberMatTrial(const TrialContext& ctx) {
    MatTrial(ctx, GlassFiberMatFlow, log_text::kGlassFiberMatName, "BTGFM");
}

void SoilReinforcingMatTrial(const TrialContext& ctx) {
    MatTrial(ctx, SoilReinforcingMatFlow, log_text::kSoilReinforcingMatName, "PSRM");
}

}  // namespace tessary
