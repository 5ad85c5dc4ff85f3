#pragma once

namespace tessary::ui {

// Empty until a project is created or loaded; Computing while a design run
// holds the window.
enum class WindowState { Empty, Open, Computing };

}  // namespace tessary::ui
