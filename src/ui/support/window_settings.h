#pragma once

#include <filesystem>
#include <memory>
#include <optional>

class QSettings;

namespace tessary::ui {

// What the window keeps between runs: the designer's own settings, or a
// file of its own, so that tests never touch the designer's.
[[nodiscard]] std::unique_ptr<QSettings> OpenWindowSettings(
    const std::optional<std::filesystem::path>& file);

}  // namespace tessary::ui
