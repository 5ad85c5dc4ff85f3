#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace tessary {

// tessary-batch with the arguments that follow the program name; the exit
// status is that of ExitCode.
int RunCommandLine(std::vector<std::string> arguments, std::ostream& out, std::ostream& err);

}  // namespace tessary
