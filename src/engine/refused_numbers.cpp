#include "engine/refused_numbers.h"

#include <cmath>

#include "engine/number_text.h"
#include "engine/quoted_text.h"
#include "model/report_cells.h"

namespace tessary {
namespace {

// The width of the report's cell that prints the field as the row stores
// it; none for a field whose cell takes any length.
std::optional<int> ReportCellWidth(InputField field) {
    switch (field) {
        case InputField::da:
            return kDrainageAreaCellWidth;
        case InputField::q:
            return kDischargeCellWidth;
        case InputField::s:
            return kSlopeCellWidth;
        case InputField::ei:
            return kErosionIndexCellWidth;
        default:
            return std::nullopt;
    }
}

// "-9999.99 to 99999.99": the numbers whose fixed text fills a cell at most.
std::string CellRange(int width, int decimals) {
    const std::string fraction = "." + std::string(static_cast<std::size_t>(decimals), '9');
    const auto nines = [&](int digits) {
        return std::string(static_cast<std::size_t>(digits), '9');
    };
    return "-" + nines(width - decimals - 2) + fraction + " to " + nines(width - decimals - 1) +
           fraction;
}

std::optional<std::string> WhyRefused(InputField field, const std::string& text) {
    const std::optional<double> value = ParseNumber(text);
    if (!value) {
        return "is not a number: " + QuotedText(text);
    }
    const std::optional<int> width = ReportCellWidth(field);
    const std::optional<int> decimals = StoredDecimals(field);
    if (!width || !decimals) {
        return std::nullopt;
    }
    if (!std::isfinite(*value) ||
        FormatFixed(*value, *decimals).size() > static_cast<std::size_t>(*width)) {
        return "is out of range: " + QuotedText(text) + " (the report holds " +
               CellRange(*width, *decimals) + ")";
    }
    return std::nullopt;
}

}  // namespace

std::optional<RefusedNumber> FirstRefusedNumber(const SegmentFields& fields) {
    for (const InputFieldEntry& entry : kInputFields) {
        if (!IsNumberField(entry.field)) {
            continue;
        }
        if (std::optional<std::string> reason = WhyRefused(entry.field, fields.*entry.text)) {
            return RefusedNumber{entry.field, std::move(*reason)};
        }
    }
    return std::nullopt;
}

}  // namespace tessary
