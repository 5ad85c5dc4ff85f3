/*
 * Formats a trial's numbers as a run of log lines and adds them to the log when it is kept. Each
 * line begins with its own line end, so the block can follow text that has none, and one more line
 * end closes it.
 */
#include "engine/messages.h"
#include "engine/trial_context.h"
#include "model/number_text.h"

namespace tessary {

std::string ResultBlock(const DesignResult& result, std::string_view recommendation, bool withD50) {
    using namespace log_text;
    std::string block;
    block.reserve(200);
    const auto line = [&block](std::string_view heading, const std::string& value) {
        block += kLineEnd;
        block += heading;
        block += value;
    };
    line(kRoughness, FormatFixed(result.n, kRoughnessDecimals));
    line(kVelocity, FormatFixed(result.v.value(), kVelocityDecimals));
    line(kDepth, FormatFixed(result.Dn.value(), kDepthDecimals));
    line(kDepthOfProtection, FormatFixed(result.Dp.value(), kDepthDecimals));
    if (withD50) {
        // The stone size takes the decimals of the roughness, not those of the depths above.
        line(kD50, FormatFixed(result.D50.value(), kRoughnessDecimals));
    }
    line(kRecommended, std::string(recommendation));
    block += kLineEnd;
    return block;
}

void TrialContext::AppendResultBlock(std::string_view recommendation, bool withD50) const {
    if (keepLog) {
        log += ResultBlock(result, recommendation, withD50);
    }
}

}  // namespace tessary
