#include "ui/details/segment_details.h"

#include <utility>

namespace tessary::ui {

SegmentDetails ExamineSegment(SegmentView view) {
    SegmentDetails details;
    details.comparison = CompareLinings(view.fields);
    details.choice = ChooseLining(view, details.comparison);
    std::optional<JudgedChoice> judged;
    if (details.choice.lining) {
        // A stored designer's text that names no lining was computed as concrete,
        // which the designer did not name.
        const bool designers = details.choice.source == ChoiceSource::Designer &&
                               LiningOfCode(details.choice.designerText);
        judged = JudgedChoice{details.comparison.Of(*details.choice.lining), designers};
    }
    details.checks = CheckSegmentInputs(view.fields, judged);
    details.view = std::move(view);
    return details;
}

bool HasHydraulicInputs(const SegmentFields& f) {
    for (const InputField field : {InputField::q, InputField::s, InputField::ei, InputField::b,
                                   InputField::z1, InputField::z2}) {
        if (f.Text(field).empty()) {
            return false;
        }
    }
    return true;
}

std::string SegmentTitle(const SegmentView& view) {
    const SegmentFields& f = view.fields;
    std::string stations;
    if (!f.ilsl.empty() || !f.iusl.empty()) {
        stations = "Sta. " + (f.ilsl.empty() ? std::string("?") : f.ilsl) + " to " +
                   (f.iusl.empty() ? std::string("?") : f.iusl);
    }
    if (!f.side.empty()) {
        stations += (stations.empty() ? "" : ", ") + f.side;
    }
    std::string title = view.number > 0 ? "Segment " + std::to_string(view.number) : "";
    if (!stations.empty()) {
        title += (title.empty() ? "" : ": ") + stations;
    }
    return title.empty() ? "New segment" : title;
}

}  // namespace tessary::ui
