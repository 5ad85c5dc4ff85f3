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

SegmentDetails ExamineSegment(SegmentView view, const ComparisonSettings& settings,
                              const ProjectHydrology& hydrology) {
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
    const SegmentInputs inputs = view.fields.Inputs();
    if (std::optional<std::string> far =
            DischargeCheck(hydrology.rainfall, hydrology.returnPeriod, inputs)) {
        details.checks.push_back({InputField::q, CheckSeverity::Warning, std::move(*far)});
    }
    details.hydrology = HydrologyOf(hydrology.rainfall, hydrology.returnPeriod, inputs);
    details.view = std::move(view);
    return details;
}

std::vector<std::string> HydrologyLines(const SegmentDetails& details) {
    if (!details.hydrology) {
        return {};
    }
    const SegmentHydrology& h = *details.hydrology;
    const SegmentFields& f = details.view.fields;
    const std::string designed = f.q.empty()
                                     ? std::string("none typed")
                                     : f.q.Text() + " " + std::string(Discharge::kUnit.symbol);
    std::vector<std::string> lines;
    if (!h.discharge) {
        lines.push_back("No discharge computed: " + h.discharge.Refused().reason);
        lines.push_back("Rainfall: " + h.source + "; return period " + h.returnPeriod);
        lines.push_back("Q designed " + designed);
        return lines;
    }
    const RationalDischarge& q = *h.discharge;
    const auto figure = [](double value, int decimals, std::string_view unit) {
        std::string text = FormatFixed(value, decimals);
        return unit.empty() ? text : text + " " + std::string(unit);
    };
    lines.push_back(
        "A " + figure(q.drainageArea.value(), kVelocityDecimals, DrainageArea::kUnit.symbol) +
        ", C " + FormatFixed(q.runoffCoefficient, 2) + ", Cf " + FormatFixed(q.frequencyFactor, 2) +
        ", Tc " + figure(q.timeOfConcentration.value(), 1, Duration::kUnit.symbol) + ", i " +
        figure(q.intensity.value(), 3, Intensity::kUnit.symbol));
    lines.push_back("Rainfall: " + h.source + "; return period " + h.returnPeriod);
    lines.push_back("Q computed C·Cf·i·A " +
                    figure(q.discharge.value(), kVelocityDecimals, Discharge::kUnit.symbol) +
                    ", Q designed " + designed);
    lines.insert(lines.end(), q.notes.begin(), q.notes.end());
    return lines;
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
        stations = "Sta. " + (f.ilsl.empty() ? std::string("?") : f.ilsl.Text()) + " to " +
                   (f.iusl.empty() ? std::string("?") : f.iusl.Text());
    }
    if (!f.side.empty()) {
        stations += (stations.empty() ? "" : ", ") + f.side.Text();
    }
    std::string title = view.number > 0 ? "Segment " + std::to_string(view.number) : "";
    if (!stations.empty()) {
        title += (title.empty() ? "" : ": ") + stations;
    }
    return title.empty() ? "New segment" : title;
}

}  // namespace tessary::ui
