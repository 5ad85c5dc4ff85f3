#include <fcntl.h>
#include <malloc.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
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

// A descriptor of 0 to 2 that was closed when the program started would be
// taken by the next file it opens, and the row lines or messages would go into
// that file. /dev/null takes its place, opened the other way round so that it
// still fails as a closed one does: reading standard input and writing
// standard output or error give "bad file descriptor".
void KeepClosedStandardDescriptorsClosed() {
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) {
            continue;
        }
        const int placeholder = ::open("/dev/null", fd == STDIN_FILENO ? O_WRONLY : O_RDONLY);
        if (placeholder >= 0 && placeholder != fd) {
            ::dup2(placeholder, fd);
            ::close(placeholder);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    KeepClosedStandardDescriptorsClosed();
    // A reader that goes away (| head) makes writing standard output fail
    // instead of ending the program: the results file is still written whole.
    ::signal(SIGPIPE, SIG_IGN);
    RestartWithLargePages(argv);
    // Memory freed by one batch of rows stays with the program for the next,
    // instead of going back to the system and coming again page by page.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    // Each arena keeps what is freed in it for its own threads: with an
    // arena for every few of 256 jobs, each would keep a batch's worth and
    // memory would grow with --jobs. Two keep the jobs as quick, whose time
    // goes to arithmetic rather than to allocating.
    mallopt(M_ARENA_MAX, 2);
    return tessary::RunCommandLine(std::vector<std::string>(argv + 1, argv + argc), std::cout,
                                   std::cerr);
}
