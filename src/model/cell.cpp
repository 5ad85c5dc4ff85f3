#include "model/cell.h"

#include "model/station.h"

namespace tessary {

namespace {

// Whether a text may be a number or a station: its first character past the
// blanks begins one. Most texts that are neither (a location, a geometry, a
// Type, a log) are told by it at once.
bool MayBeFigure(std::string_view text) {
    const std::string_view trimmed = TrimBlanks(text);
    if (trimmed.empty()) {
        return false;
    }
    const char first = trimmed.front();
    return (first >= '0' && first <= '9') || first == '.' || first == '+' || first == '-';
}

}  // namespace

void Cell::Read() {
    if (!MayBeFigure(text_)) {
        return;
    }
    if (const std::optional<double> number = ParseNumber(text_)) {
        number_ = true;
        reading_ = *number;
        station_ = OnARoad(*number);
    } else if (const std::optional<double> feet = StationOf(text_, std::nullopt)) {
        station_ = true;
        reading_ = *feet;
    }
}

void Cell::ReadStation() {
    station_ = OnARoad(reading_);
}

}  // namespace tessary
