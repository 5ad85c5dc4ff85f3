#include "ui/details/segment_details.h"

#include <utility>

#include "model/number_text.h"

namespace tessary::ui {

namespace {

// The lining the designer named with one of the codes; none for any other choice.
std::optional<Lining> DesignersCodedLining(const LiningChoice& choice) {
    if (choice.source != ChoiceSource::Designer) {
        return std::nullopt;
    }
    return LiningOfCode(choice.designerText);
}

}  // namespace

SegmentDetails ExamineSegment(SegmentView view, const ComparisonSettings& settings) {
    SegmentDetails details;
    details.comparison = CompareLinings(view.fields, settings);
    details.choice = ChooseLining(view, details.comparison);
    std::optional<JudgedChoice> judged;
    if (details.choice.lining) {
        // A stored designer's text that names no lining was computed as concrete,
        // which the designer did not name.
        const bool designers = DesignersCodedLining(details.choice).has_value();
        judged = JudgedChoice{details.comparison.Of(*details.choice.lining), designers};
    }
    details.checks = CheckSegmentInputs(view.fields, judged);
    details.view = std::move(view);
    return details;
}

std::optional<std::string> HoldMark(const SegmentDetails& details) {
    const std::optional<Lining> lining = DesignersCodedLining(details.choice);
    if (!lining) {
        return std::nullopt;
    }
    switch (details.comparison.Of(*lining).verdict) {
        case LiningVerdict::Unstable:
            return "DOES NOT HOLD";
        case LiningVerdict::Failed:
            return "NOT SHOWN TO HOLD";
        case LiningVerdict::Stable:
        case LiningVerdict::NotUsed:
            break;
    }
    return std::nullopt;
}

std::optional<std::string> ClassSizeNote(const SegmentDetails& details) {
    const std::optional<Lining> lining = DesignersCodedLining(details.choice);
    if (!lining || !DescriptorOf(*lining).gradation) {
        return std::nullopt;
    }
    const double size = DescriptorOf(*lining).gradation->largestD50;
    return "D50 of the class " + FormatFixed(size, kRoughnessDecimals) + " ft";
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
        stations = "Sta. " + (f.ilsl.empty() ? std::string("?") : f.ilsl.text()) + " to " +
                   (f.iusl.empty() ? std::string("?") : f.iusl.text());
    }
    if (!f.side.empty()) {
        stations += (stations.empty() ? "" : ", ") + f.side.text();
    }
    std::string title = view.number > 0 ? "Segment " + std::to_string(view.number) : "";
    if (!stations.empty()) {
        title += (title.empty() ? "" : ": ") + stations;
    }
    return title.empty() ? "New segment" : title;
}

}  // namespace tessary::ui
