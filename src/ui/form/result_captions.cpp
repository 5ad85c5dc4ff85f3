#include "ui/form/result_captions.h"

#include <string_view>
#include <tuple>

namespace tessary::ui {
namespace {

struct ResultEntry {
    std::string_view captionPrefix;
    Cell Segment::*cell;
    const units::Unit* unit = nullptr;  // none for a figure without one, and the type
};

// The results in the order of their labels.
constexpr std::array<ResultEntry, std::tuple_size_v<ResultCaptions>> kResults = {{
    {"N: ", &Segment::n},
    {"V: ", &Segment::v, &units::kFeetPerSecond},
    {"Dn: ", &Segment::Dn, &units::kFeet},
    {"Dp: ", &Segment::Dp, &units::kFeet},
    {"D50: ", &Segment::D50, &units::kFeet},
    {"Lining Type: ", &Segment::Type},
}};

// The stored text, or in SI its figure converted with its unit after it.
std::string ResultText(const ResultEntry& entry, const Cell& cell, UnitSystem units) {
    if (entry.unit == nullptr || units == UnitSystem::UsCustomary || !cell.Number()) {
        return cell.Text();
    }
    return TextIn(cell.Text(), cell.Number(), *entry.unit, units) + ' ' +
           std::string(entry.unit->siSymbol);
}

}  // namespace

ResultCaptions ResultCaptionsOf(const Segment& row, UnitSystem units) {
    ResultCaptions captions;
    for (size_t i = 0; i < captions.size(); ++i) {
        captions[i] = std::string(kResults[i].captionPrefix) +
                      ResultText(kResults[i], row.*kResults[i].cell, units);
    }
    return captions;
}

}  // namespace tessary::ui
