#pragma once

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "batch/command_line.h"

namespace tessary::test {

// What a run of tessary-batch gave.
struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// Standard output is captured unless `out` is given.
inline Outcome Batch(std::vector<std::string> arguments, std::ostream* out = nullptr) {
    std::ostringstream captured;
    std::ostringstream err;
    const int status = RunCommandLine(std::move(arguments), out ? *out : captured, err);
    return {status, captured.str(), err.str()};
}

}  // namespace tessary::test
