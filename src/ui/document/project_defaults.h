#pragma once

#include <optional>
#include <string>

#include "model/project_settings.h"
#include "quantities/quantity_assumptions.h"

class QSettings;

namespace tessary::ui {

// What a new project starts with, and an older project file takes when it
// is loaded (it keeps no settings of its own): the quantity assumptions and
// the stone's angle of repose kept in the window's settings between runs.

// Assumptions read back from the settings. A value missing is its default;
// a value a hand has made unreadable is its default too, and the refusal of
// the first such value says which.
struct StoredAssumptions {
    QuantityAssumptions assumptions;
    std::optional<std::string> refusal;
};

[[nodiscard]] StoredAssumptions LoadQuantityAssumptions(const QSettings& settings);

// Each value as the shortest text that reads back to it.
void StoreQuantityAssumptions(QSettings& settings, const QuantityAssumptions& assumptions);

// The kept angle where it is a usable one, 42 degrees otherwise.
[[nodiscard]] double LoadReposeAngle(const QSettings& settings);
void StoreReposeAngle(QSettings& settings, double degrees);

// Both at once, as a new project takes them.
[[nodiscard]] ProjectSettings LoadProjectDefaults(const QSettings& settings);

}  // namespace tessary::ui
