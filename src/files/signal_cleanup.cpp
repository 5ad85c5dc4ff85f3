#include "files/signal_cleanup.h"

#include <unistd.h>
#include <climits>

#include <array>
#include <csignal>
#include <cstring>

namespace tessary {
namespace {

constexpr std::array<int, 3> kTerminatingSignals = {SIGINT, SIGTERM, SIGHUP};

// A signal handler reaches nothing but globals: the name to remove, whether
// it is to be removed, and the dispositions the handler stands in for.
char gPath[PATH_MAX];
volatile std::sig_atomic_t gArmed = 0;
std::array<struct sigaction, kTerminatingSignals.size()> gPrevious{};
std::array<bool, kTerminatingSignals.size()> gInstalled{};

// Removes the file, then lets the signal end the program as it would have:
// the signal stays blocked while this runs and is delivered again on return.
extern "C" void RemoveThenTerminate(int signal) {
    if (gArmed != 0) {
        ::unlink(gPath);
        gArmed = 0;
    }
    for (std::size_t i = 0; i < kTerminatingSignals.size(); ++i) {
        if (kTerminatingSignals[i] == signal) {
            ::sigaction(signal, &gPrevious[i], nullptr);
        }
    }
    ::raise(signal);
}

}  // namespace

RemoveOnTerminatingSignal::RemoveOnTerminatingSignal(const std::filesystem::path& path) {
    const std::string& name = path.native();
    if (gArmed != 0 || name.size() >= sizeof gPath) {
        return;
    }
    std::memcpy(gPath, name.c_str(), name.size() + 1);
    gArmed = 1;
    armed_ = true;
    struct sigaction remove {};
    remove.sa_handler = RemoveThenTerminate;
    sigemptyset(&remove.sa_mask);
    for (std::size_t i = 0; i < kTerminatingSignals.size(); ++i) {
        struct sigaction current {};
        ::sigaction(kTerminatingSignals[i], nullptr, &current);
        gInstalled[i] = current.sa_handler == SIG_DFL && (current.sa_flags & SA_SIGINFO) == 0;
        if (gInstalled[i]) {
            gPrevious[i] = current;
            ::sigaction(kTerminatingSignals[i], &remove, nullptr);
        }
    }
}

RemoveOnTerminatingSignal::~RemoveOnTerminatingSignal() {
    if (!armed_) {
        return;
    }
    for (std::size_t i = 0; i < kTerminatingSignals.size(); ++i) {
        if (gInstalled[i]) {
            ::sigaction(kTerminatingSignals[i], &gPrevious[i], nullptr);
            gInstalled[i] = false;
        }
    }
    gArmed = 0;
}

}  // namespace tessary
