#include <malloc.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "batch/command_line.h"

namespace {

// A project of thousands of segments takes tens of megabytes, which the system
// hands over one 4 kB page at a time; on a virtual machine each page costs
// about as much as designing a row. The C library takes 2 MB pages where the
// system allows when its tunable says so, and reads the tunable only as a
// program starts: the program starts itself once more with it set. Should
// that fail, it runs as it is.
void RestartWithLargePages(char** argv) {
    constexpr const char* kTunables = "GLIBC_TUNABLES";
    constexpr std::string_view kLargePages = "glibc.malloc.hugetlb=1";
    const char* const current = std::getenv(kTunables);
    if (current != nullptr &&
        std::string_view(current).find("glibc.malloc.hugetlb=") != std::string_view::npos) {
        return;
    }
    const std::string tunables = current == nullptr || *current == '\0'
                                     ? std::string(kLargePages)
                                     : std::string(current) + ":" + std::string(kLargePages);
    if (::setenv(kTunables, tunables.c_str(), 1) == 0) {
        ::execv("/proc/self/exe", argv);
    }
}

}  // namespace

int main(int argc, char** argv) {
    RestartWithLargePages(argv);
    // Memory freed by one batch of rows stays with the program for the next,
    // instead of going back to the system and coming again page by page.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    return tessary::RunCommandLine(std::vector<std::string>(argv + 1, argv + argc), std::cout,
                                   std::cerr);
}
