/*
 * Works out what is shown of one segment from its view, then puts the results into words.
 * ExamineSegment fills a SegmentDetails in a fixed order: the comparison first, the lining chosen
 * from it, then the input checks, which need both. The text builders only read what they are given
 * and run no comparison of their own. HoldMark and ClassSizeNote go through one filter, so they
 * speak only of a lining the designer named by its code. Figures are converted at the last moment,
 * when they are written.
 */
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
                              const ProjectHydrology& hydrology, UnitSystem units) {
    SegmentDetails details;
    details.units = units;
    details.comparison = CompareLinings(view.fields, settings);
    details.choice = ChooseLining(view, details.comparison);
    std::optional<JudgedChoice> judged;
    // Without a chosen lining `judged` stays empty, and the input checks run with no lining to
    // judge.
    if (details.choice.lining) {
        // A stored designer's text that names no lining was computed as concrete,
        // which the designer did not name.
        const bool designers = DesignersCodedLining(details.choice).has_value();
        judged = JudgedChoice{details.comparison.Of(*details.choice.lining), designers};
    }
    details.checks = CheckSegmentInputs(view.fields, judged, units);
    const SegmentInputs inputs = view.fields.Inputs();
    // Appended after the field checks, so a typed Q far from the computed one stands last in the
    // list.
    if (std::optional<std::string> far =
            DischargeCheck(hydrology.rainfall, hydrology.returnPeriod, inputs)) {
        details.checks.push_back({InputField::q, CheckSeverity::Warning, std::move(*far)});
    }
    details.hydrology = HydrologyOf(hydrology.rainfall, hydrology.returnPeriod, inputs);
    // Moved only now: the comparison, the choice, the checks and the inputs above all read from
    // `view`.
    details.view = std::move(view);
    return details;
}

std::vector<std::string> HydrologyLines(const SegmentDetails& details) {
    if (!details.hydrology) {
        return {};
    }
    const SegmentHydrology& h = *details.hydrology;
    const SegmentFields& f = details.view.fields;
    // A and Q in the units shown; Tc and i stay in minutes and in/hr.
    const UnitSystem units = details.units;
    // The local `units` does not get in the way of the namespace: a name before :: is looked up
    // among namespaces, types and templates only.
    const std::string cfs(SymbolIn(units::kCubicFeetPerSecond, units));
    const std::string designed =
        f.q.empty()
            ? std::string("none typed")
            : TextIn(f.q.Text(), f.q.Number(), units::kCubicFeetPerSecond, units) + " " + cfs;
    std::vector<std::string> lines;
    // A refusal still gives three lines, so the designer sees the reason beside the rainfall and
    // the Q that was typed.
    if (!h.discharge) {
        lines.push_back("No discharge computed: " + h.discharge.Refused().reason);
        lines.push_back("Rainfall: " + h.source + "; return period " + h.returnPeriod);
        lines.push_back("Q designed " + designed);
        return lines;
    }
    const RationalDischarge& q = *h.discharge;
    const auto figure = [units](double value, int decimals, const units::Unit& unit) {
        return FixedIn(value, decimals, unit, units) + " " + std::string(SymbolIn(unit, units));
    };
    // C and Cf are plain ratios, so they skip `figure` and carry no unit symbol; a C of 0.35 is
    // written "C 0.35".
    lines.push_back("A " + figure(q.drainageArea.value(), kVelocityDecimals, units::kAcres) +
                    ", C " + FormatFixed(q.runoffCoefficient, 2) + ", Cf " +
                    FormatFixed(q.frequencyFactor, 2) + ", Tc " +
                    figure(q.timeOfConcentration.value(), 1, Duration::kUnit) + ", i " +
                    figure(q.intensity.value(), 3, Intensity::kUnit));
    lines.push_back("Rainfall: " + h.source + "; return period " + h.returnPeriod);
    lines.push_back("Q computed C·Cf·i·A " +
                    figure(q.discharge.value(), kVelocityDecimals, units::kCubicFeetPerSecond) +
                    ", Q designed " + designed);
    lines.insert(lines.end(), q.notes.begin(), q.notes.end());
    return lines;
}

std::optional<std::string> HoldMark(const SegmentDetails& details) {
    const std::optional<Lining> lining = DesignersCodedLining(details.choice);
    if (!lining) {
        return std::nullopt;
    }
    // There is no default label, so a compiler that checks switches over enums can point here when
    // a verdict is added.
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
    // Linings whose descriptor has no gradation have no class stone to name, so they end here as
    // well.
    if (!lining || !DescriptorOf(*lining).gradation) {
        return std::nullopt;
    }
    const double size = DescriptorOf(*lining).gradation->largestD50;
    return "D50 of the class " + FixedIn(size, kRoughnessDecimals, units::kFeet, details.units) +
           " " + std::string(SymbolIn(units::kFeet, details.units));
}

// Tests for empty text only: "abc" in a field counts as typed. The six fields must all hold
// something, so a single blank one gives false.
bool HasHydraulicInputs(const SegmentFields& f) {
    for (const InputField field : {InputField::q, InputField::s, InputField::ei, InputField::b,
                                   InputField::z1, InputField::z2}) {
        if (f.Text(field).empty()) {
            return false;
        }
    }
    return true;
}

std::string SegmentTitle(const SegmentView& view, UnitSystem units) {
    const SegmentFields& f = view.fields;
    const auto station = [units](const Cell& cell) {
        // A blank end becomes "?", so a lone start of 15+00 reads "Sta. 15+00 to ?". With both
        // ends blank the whole station part is left out below.
        if (cell.empty()) {
            return std::string("?");
        }
        const std::optional<double>& feet = cell.StationFeet();
        // Text that does not read as a station is shown as typed, in SI too.
        return units == UnitSystem::Si && feet ? StationIn(*feet, units) : cell.Text();
    };
    std::string stations;
    if (!f.ilsl.empty() || !f.iusl.empty()) {
        stations = "Sta. " + station(f.ilsl) + " to " + station(f.iusl);
    }
    if (!f.side.empty()) {
        stations += (stations.empty() ? "" : ", ") + f.side.Text();
    }
    // A number of 0 or less means the segment has none. So 3 without a location gives "Segment 3",
    // 0 with side LT gives "LT", and 0 with nothing else gives "New segment".
    std::string title = view.number > 0 ? "Segment " + std::to_string(view.number) : "";
    if (!stations.empty()) {
        title += (title.empty() ? "" : ": ") + stations;
    }
    return title.empty() ? "New segment" : title;
}

}  // namespace tessary::ui
