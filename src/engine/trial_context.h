#pragma once

#include <string>
#include <string_view>

#include "engine/channel_inputs.h"
#include "engine/design_host.h"
#include "model/design_result.h"
#include "model/line_ends.h"

namespace tessary {

// What a lining trial works on: the segment's numbers, the working result,
// the result log and the host that follows it and takes notifications. A
// trial reports its outcome only through result.Type ("" = its lining is not
// stable).
struct TrialContext {
    const ChannelInputs& in;
    DesignResult& result;
    std::string& log;
    DesignHost& host;
    // Off for a run whose log no one reads: its lines are not written.
    bool keepLog = true;

    void Progress() const { host.Progress(log); }
    void StartLog(std::string_view line) const {
        if (keepLog) {
            log.assign(line);
        }
    }
    void AppendLine(std::string_view line) const {
        if (keepLog) {
            log += kLineEnd;
            log += line;
        }
    }
    // The block a trial appends when its lining holds (ResultBlock).
    void AppendResultBlock(std::string_view recommendation, bool withD50) const;
    void ResetNumbers() const {
        result.n = 0;
        result.Dn = Length(0);
        result.v = Velocity(0);
        result.Dp = Length(0);
        result.D50 = Length(0);
    }
};

// The block a trial appends when its lining holds: n, v, Dn, Dp, the stone
// size for riprap, the recommendation, and a closing line end.
std::string ResultBlock(const DesignResult& result, std::string_view recommendation, bool withD50);

}  // namespace tessary
