#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

#include "model/number_text.h"

namespace tessary {

// One text cell of the segment table or of a segment's fields. A row that no
// design run or load has written holds unset cells; the project file writes
// an unset cell as nothing and a set one as a quoted text, so the difference
// survives a save. For every other purpose an unset cell is the empty text.
//
// A cell is read as it is set, once: as the number its text is (ParseNumber)
// and as the station it is (ParseStation). The text stays exactly as it
// came; whoever needs a figure asks the cell for what it read.
class Cell {
  public:
    Cell() = default;
    Cell(std::string text) : text_(std::move(text)), set_(true) { Read(); }
    Cell(const char* text) : Cell(std::string(text)) {}
    // A number in a fixed format, whose value is known without reading it.
    Cell(FixedNumber number)
        : text_(std::move(number.text)), reading_(number.value), set_(true), number_(true) {
        ReadStation();
    }

    [[nodiscard]] bool IsSet() const { return set_; }
    // An unset cell's text is empty.
    [[nodiscard]] const std::string& Text() const { return text_; }
    [[nodiscard]] bool empty() const { return Text().empty(); }

    // The number the text is (infinite for one too large for a double); none
    // for a text that is no number.
    [[nodiscard]] std::optional<double> Number() const {
        return number_ ? std::optional<double>(reading_) : std::nullopt;
    }
    // The feet of the station the text is: "341+63.00", or a number of feet
    // within kFarthestStationFeet; none for any other text.
    [[nodiscard]] std::optional<double> StationFeet() const {
        return station_ ? std::optional<double>(reading_) : std::nullopt;
    }

    friend bool operator==(const Cell& a, const Cell& b) { return a.Text() == b.Text(); }
    friend bool operator==(const Cell& a, std::string_view b) { return a.Text() == b; }
    friend bool operator==(const Cell& a, const char* b) { return a.Text() == b; }
    friend bool operator==(const Cell& a, const std::string& b) { return a.Text() == b; }
    friend std::ostream& operator<<(std::ostream& out, const Cell& cell) {
        return out << cell.Text();
    }

  private:
    void Read();
    void ReadStation();

    std::string text_;
    // The number, or the station's feet when the text is a station and no
    // number (a number of feet is its own station).
    double reading_ = 0;
    bool set_ = false;
    bool number_ = false;
    bool station_ = false;
};

}  // namespace tessary
