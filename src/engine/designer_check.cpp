/*
 * Decides whether the lining a designer named can be used, in three stages that can each end in a
 * refusal. A lining with a slope limit is tested against it, then the descriptor's flow function
 * fills the shared result, and last the D50 left in that result is judged against the two riprap
 * sizes. Type is written at the very end, after acceptance.
 */
#include "engine/designer_check.h"

#include <string>

#include "engine/hydraulics.h"
#include "engine/lining_catalogue.h"
#include "engine/lining_flow.h"
#include "engine/messages.h"
#include "engine/quoted_text.h"
#include "engine/riprap_gradation.h"
#include "model/number_text.h"

namespace tessary {
namespace {

void ReplaceLog(const TrialContext& ctx, std::string_view first, std::string_view second) {
    ctx.log.assign(first);
    ctx.log += kLineEnd;
    ctx.log += second;
}

}  // namespace

std::optional<Lining> LiningOfTypedCode(std::string_view text) {
    for (const LiningDescriptor& d : Linings()) {
        if (TypedAs(text, d.code)) {
            return d.lining;
        }
    }
    return std::nullopt;
}

std::string UnknownLiningMessage(std::string_view text) {
    return "The lining " + QuotedText(text) + " is none of the codes " +
           CodeList(InListOrder(), " and ") + ".";
}

// Taking the TP3 size as 0.573 ft, a computed D50 of 0.4 ft is accepted for RiprapTp3 and becomes
// 0.573, while the same 0.4 ft is refused for RiprapTp1 as overdesign.
DesignerVerdict JudgeDesignerLining(Lining lining, double D50) {
    using namespace log_text;
    const bool riprapTp3 = lining == Lining::RiprapTp3;
    const bool riprapTp1 = lining == Lining::RiprapTp1;
    if (riprapTp3 && D50 <= kRiprapTp3Size) {
        return {true, kRiprapTp3Size, {}, {}};
    }
    if (riprapTp1 && D50 <= kRiprapTp3Size) {
        return {false, D50, kRiprapTp1Overdesign, kUseRiprapTp3};
    }
    if (riprapTp3 && D50 > kRiprapTp3Size && D50 <= kRiprapTp1Size) {
        return {false, D50, kRiprapTp3Unstable, kTryRiprapTp1};
    }
    // No lining is named in this test, so a lining other than riprap passes on the condition that
    // its D50 is at or below kRiprapTp1Size.
    if (D50 > kRiprapTp1Size) {
        return {false, D50, kRiprapUnstable, kUseConcrete};
    }
    if (riprapTp1 && D50 > kRiprapTp3Size && D50 <= kRiprapTp1Size) {
        return {true, kRiprapTp1Size, {}, {}};
    }
    return {true, D50, {}, {}};
}

bool DesignerCheck(const TrialContext& ctx, Lining lining) {
    using namespace log_text;
    DesignResult& r = ctx.result;
    ctx.ResetNumbers();
    const LiningDescriptor& descriptor = DescriptorOf(lining);
    try {
        if (descriptor.usedBelowSlope) {
            // Riprap is refused on steep slopes as soon as the first pass has
            // its section, before any stone is sized.
            r.Dn = Length(StartDepth(ctx.in));
            // The section itself is dropped. The call stands here for the ComputationFailed it can
            // throw, so that a segment that cannot be computed is reported as failed before its
            // slope is judged.
            SectionAt(r.Dn.value(), ctx.in);
            if (ctx.in.S.Value() > *descriptor.usedBelowSlope) {
                ReplaceLog(ctx, kRiprapUnstableSteep, kUseConcreteSteep);
                return false;
            }
        }
        descriptor.designersFlow(ctx.in, r);
    } catch (const ComputationFailed&) {
        const std::string_view text =
            lining == Lining::Grass ? kDesignerGrassFailedMessage : kComputationFailedMessage;
        ctx.host.Notify({std::string(text), Severity::Note});
        ctx.AppendLine(text);
        return false;
    }

    const DesignerVerdict verdict = JudgeDesignerLining(lining, r.D50.value());
    if (!verdict.accepted) {
        ReplaceLog(ctx, verdict.firstLine, verdict.secondLine);
        return false;
    }
    r.D50 = Length(verdict.D50);
    r.Type = std::string(kDesignersMark) + std::string(descriptor.code);
    return true;
}

}  // namespace tessary
