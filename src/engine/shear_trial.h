#pragma once

#include <string_view>

#include "engine/hydraulics.h"
#include "engine/trial_context.h"

namespace tessary {

struct ShearComparison {
    double shear;        // bottom shear at the normal depth, lb/ft^2
    double permissible;  // what the lining withstands, lb/ft^2
};

// The computation that grass and the mats share: normal depth with the
// lining's roughness rule, then velocity, bottom shear, depth of protection
// and the lining's permissible shear. A failure leaves the result where the
// computation got to and propagates.
template <class RoughnessRule>
ShearComparison SolveForShear(const TrialContext& ctx, RoughnessRule&& rule,
                              double (*permissibleShear)(double)) {
    DesignResult& r = ctx.result;
    const NormalDepth depth = SolveNormalDepth(ctx.in, rule, r);
    r.Dn = depth.d;
    r.n = depth.n;
    r.v = Velocity(depth.R, depth.n, ctx.in);
    const double shear = BottomShear(r.Dn, ctx.in);
    r.Dp = DepthOfProtection(r.Dn);
    return ShearComparison{shear, permissibleShear(ctx.in.EI.Value())};
}

// The end that grass and the mats share once the computation stands: "Done!",
// the second pause, then the result block and the lining's code unless the
// shear exceeds what the lining withstands.
void ConcludeShearTrial(const TrialContext& ctx, const ShearComparison& comparison,
                        std::string_view recommendation, std::string_view code);

}  // namespace tessary
