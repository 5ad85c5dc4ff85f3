#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace tessary {

inline constexpr const char* kBatchVersion = "1.0.2";

// tessary-batch with the arguments that follow the program name; the exit
// status is that of ExitCode.
int RunCommandLine(std::vector<std::string> arguments, std::ostream& out, std::ostream& err);

}  // namespace tessary
