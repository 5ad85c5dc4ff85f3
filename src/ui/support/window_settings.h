#pragma once

#include <filesystem>
#include <memory>
#include <optional>

class QSettings;

namespace tessary::ui {

// The window's settings between runs: the designer's own, or a file of its
// own, so that tests and showcases never touch the designer's.
[[nodiscard]] std::unique_ptr<QSettings> OpenWindowSettings(
    const std::optional<std::filesystem::path>& file);

}  // namespace tessary::ui
