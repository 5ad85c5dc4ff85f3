#include <iostream>
#include <string>
#include <vector>

#include "batch/command_line.h"

int main(int argc, char** argv) {
    return tessary::RunCommandLine(std::vector<std::string>(argv + 1, argv + argc), std::cout,
                                   std::cerr);
}
