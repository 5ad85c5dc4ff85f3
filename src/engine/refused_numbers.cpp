#include "engine/refused_numbers.h"

#include <cmath>

#include "engine/quoted_text.h"
#include "model/number_text.h"

namespace tessary {
namespace {

// "-9999.99 to 99999.99": the numbers whose fixed text fills a cell at most.
std::string CellRange(int width, int decimals) {
    const auto nines = [](int digits) {
        return std::string(static_cast<std::size_t>(digits), '9');
    };
    const std::string fraction = "." + nines(decimals);
    return "-" + nines(width - decimals - 2) + fraction + " to " + nines(width - decimals - 1) +
           fraction;
}

// Whether a finite number's fixed text fills at most `width` characters. A
// number well inside the cell's range fits whatever its rounding; one near
// its ends is formatted to tell.
bool FitsCell(double value, const StoredNumberFormat& format) {
    const int integerDigits = format.reportCellWidth - format.decimals - 1;
    double surelyFits = 1;
    for (int i = 1; i < integerDigits; ++i) {
        surelyFits *= 10;  // the room of one digit less, for a minus sign
    }
    if (std::fabs(value) < surelyFits - 1) {
        return true;
    }
    return FormatFixed(value, format.decimals).size() <=
           static_cast<std::size_t>(format.reportCellWidth);
}

std::optional<std::string> WhyRefused(InputField field, const Cell& entered) {
    const std::string& text = entered.Text();
    const std::optional<double> value = entered.Number();
    if (!value) {
        return "is not a number: " + QuotedText(text);
    }
    const std::optional<StoredNumberFormat> format = StoredFormat(field);
    if (!format) {
        return std::nullopt;
    }
    if (!std::isfinite(*value) || !FitsCell(*value, *format)) {
        return "is out of range: " + QuotedText(text) + " (the report holds " +
               CellRange(format->reportCellWidth, format->decimals) + ")";
    }
    return std::nullopt;
}

}  // namespace

std::optional<RefusedNumber> FirstRefusedNumber(const SegmentFields& fields) {
    for (const InputFieldEntry& entry : kInputFields) {
        if (!IsNumberField(entry.field)) {
            continue;
        }
        if (std::optional<std::string> reason = WhyRefused(entry.field, fields.*entry.entered)) {
            return RefusedNumber{entry.field, std::move(*reason)};
        }
    }
    return std::nullopt;
}

}  // namespace tessary
