#include "engine/designer_check.h"

#include <string>

#include "engine/hydraulics.h"
#include "engine/messages.h"
#include "engine/riprap_gradation.h"
#include "engine/roughness.h"

namespace tessary {
namespace {

enum class LiningRule { Grass, GlassFiberMat, SoilReinforcingMat, Riprap, Concrete };

// Any text that is none of these codes (letter case counts) is computed as concrete.
LiningRule RuleFor(std::string_view lining) {
    if (lining == "GRASS")
        return LiningRule::Grass;
    if (lining == "BTGFM")
        return LiningRule::GlassFiberMat;
    if (lining == "PSRM")
        return LiningRule::SoilReinforcingMat;
    if (lining == "RRTP1" || lining == "RRTP3")
        return LiningRule::Riprap;
    return LiningRule::Concrete;
}

void ReplaceLog(const TrialContext& ctx, std::string_view first, std::string_view second) {
    ctx.log.assign(first);
    ctx.log += kLineEnd;
    ctx.log += second;
}

}  // namespace

DesignerVerdict JudgeDesignerLining(std::string_view lining, double D50) {
    using namespace log_text;
    const bool tp3 = lining == "RRTP3";
    const bool tp1 = lining == "RRTP1";
    if (tp3 && D50 <= kRiprapTp3Size) {
        return {true, kRiprapTp3Size, {}, {}};
    }
    if (tp1 && D50 <= kRiprapTp3Size) {
        return {false, D50, kTp1Overdesign, kUseTp3};
    }
    if (tp3 && D50 > kRiprapTp3Size && D50 <= kRiprapTp1Size) {
        return {false, D50, kTp3Unstable, kTryTp1};
    }
    if (D50 > kRiprapTp1Size) {
        return {false, D50, kRiprapUnstable, kUseConcrete};
    }
    if (tp1 && D50 > kRiprapTp3Size && D50 <= kRiprapTp1Size) {
        return {true, kRiprapTp1Size, {}, {}};
    }
    return {true, D50, {}, {}};
}

bool DesignerCheck(const TrialContext& ctx, std::string_view lining) {
    using namespace log_text;
    DesignResult& r = ctx.result;
    ctx.ResetNumbers();
    const LiningRule rule = RuleFor(lining);
    try {
        if (rule == LiningRule::Riprap) {
            // Riprap is refused on steep slopes as soon as the first pass has
            // its section, before any stone is sized.
            r.Dn = StartDepth(ctx.in);
            SectionAt(r.Dn, ctx.in);
            if (ctx.in.S.Value() > kRiprapSlopeLimit) {
                ReplaceLog(ctx, kRiprapUnstableSteep, kUseConcreteSteep);
                return false;
            }
        }
        const auto roughness = [&](double d, double R, double nPrev) {
            switch (rule) {
                case LiningRule::Grass:
                    return GrassRoughness(R, ctx.in.S.Value());
                case LiningRule::GlassFiberMat:
                    return MatRoughness(R, kGlassFiberMat);
                case LiningRule::SoilReinforcingMat:
                    return MatRoughness(R, kSoilReinforcingMat);
                case LiningRule::Riprap: {
                    const RiprapRoughnessResult rough = RiprapRoughness(d, R, ctx.in.S.Value());
                    r.D50 = rough.D50;
                    return rough.n;
                }
                case LiningRule::Concrete:
                    return ConcreteRoughness(d, nPrev);
            }
            return nPrev;
        };
        const NormalDepth depth = SolveNormalDepth(ctx.in, roughness, r);
        r.Dn = depth.d;
        r.n = depth.n;
        r.v = Velocity(depth.R, depth.n, ctx.in);
        r.Dp = DepthOfProtection(r.Dn);
    } catch (const ComputationFailed&) {
        const std::string_view text =
            rule == LiningRule::Grass ? kDesignerGrassFailedMessage : kComputationFailedMessage;
        ctx.host.Notify({std::string(text), Severity::Note});
        ctx.AppendLine(text);
        return false;
    }

    const DesignerVerdict verdict = JudgeDesignerLining(lining, r.D50);
    if (!verdict.accepted) {
        ReplaceLog(ctx, verdict.firstLine, verdict.secondLine);
        return false;
    }
    r.D50 = verdict.D50;
    r.Type = std::string(kDesignersMark) + std::string(lining);
    return true;
}

}  // namespace tessary
