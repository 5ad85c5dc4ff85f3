#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/base/prompts.h"

namespace tessary::ui {

// Finds and starts outside programs, always with an argument list and never
// through a shell. Tests record what would be started.
class ProgramStarter {
  public:
    virtual ~ProgramStarter() = default;
    // The full path of a program found on the PATH.
    [[nodiscard]] virtual std::optional<std::string> findProgram(const std::string& name) = 0;
    virtual bool start(const std::string& program, const std::vector<std::string>& arguments) = 0;
};

class SystemProgramStarter final : public ProgramStarter {
  public:
    [[nodiscard]] std::optional<std::string> findProgram(const std::string& name) override;
    bool start(const std::string& program, const std::vector<std::string>& arguments) override;
};

// Common system information programs of Linux desktops, the first found wins.
inline constexpr std::string_view kSystemInfoPrograms[] = {
    "kinfocenter", "hardinfo2", "hardinfo", "gnome-system-monitor", "mate-system-monitor"};

inline constexpr std::string_view kSystemInfoUnavailable =
    "System Information Is Unavailable At This Time";

// Starts the first system information program found; when there is none or
// it does not start, says so.
void StartSystemInformation(ProgramStarter& starter, Prompts& prompts);

}  // namespace tessary::ui
