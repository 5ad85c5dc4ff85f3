#pragma once

#include <optional>
#include <string>

#include "quantities/quantity_assumptions.h"

class QSettings;

namespace tessary::ui {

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

}  // namespace tessary::ui
