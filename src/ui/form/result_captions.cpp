#include "ui/form/result_captions.h"

#include <string_view>
#include <tuple>

namespace tessary::ui {
namespace {

struct ResultEntry {
    std::string_view captionPrefix;
    Cell Segment::*cell;
};

// The results in the order of their labels.
constexpr std::array<ResultEntry, std::tuple_size_v<ResultCaptions>> kResults = {{
    {"N: ", &Segment::n},
    {"V: ", &Segment::v},
    {"Dn: ", &Segment::Dn},
    {"Dp: ", &Segment::Dp},
    {"D50: ", &Segment::D50},
    {"Lining Type: ", &Segment::Type},
}};

}  // namespace

ResultCaptions ResultCaptionsOf(const Segment& row) {
    ResultCaptions captions;
    for (size_t i = 0; i < captions.size(); ++i) {
        captions[i] = std::string(kResults[i].captionPrefix) + (row.*kResults[i].cell).Text();
    }
    return captions;
}

ResultCaptions BareResultCaptions() {
    return ResultCaptionsOf(Segment{});
}

}  // namespace tessary::ui
