#include "model/cell.h"

#include "model/station.h"

namespace tessary {

void Cell::Read() {
    const std::optional<double> number = ParseNumber(*value_);
    number_ = number.has_value();
    reading_ = number.value_or(0);
    if (const std::optional<double> feet = StationOf(*value_, number)) {
        station_ = true;
        reading_ = *feet;
    }
}

void Cell::ReadStation() {
    station_ = StationOf(*value_, reading_).has_value();
}

}  // namespace tessary
