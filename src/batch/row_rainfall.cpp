/*
 * Computes a CSV row's discharge from the rainfall and lets the row's design use it where the row
 * has none of its own. DesignRowUnderRainfall calls RowRunoffOf first, since its result decides
 * whether the row is designed at all and with which discharge, then adds the notes, warnings and
 * figures to the design. The input row is altered for the length of the design call, so nothing
 * else may read it meanwhile.
 */
#include "batch/row_rainfall.h"

#include <utility>

namespace tessary {

RowRunoff RowRunoffOf(const DesignRainfall& rainfall, const SegmentFields& fields) {
    RowRunoff runoff;
    // Only what the rational method reads: the other fields are the design's.
    const RunoffInputs inputs{EnteredNumber<DrainageArea>(fields.da),
                              EnteredNumber<double>(fields.c), EnteredNumber<Duration>(fields.tc)};
    const bool dischargeEmpty = fields.q.empty();
    // Without the inputs the result stays blank, with no refusal even for an empty discharge: the
    // row then goes to its design unchanged.
    if (!GivesRunoffInputs(inputs)) {
        return runoff;
    }
    Refusable<RationalDischarge> discharge = SegmentDischarge(rainfall, inputs);
    if (!discharge) {
        // Only an empty discharge stops the row; a typed one can still be designed, so the same
        // reason becomes a mere note.
        if (dischargeEmpty) {
            runoff.refusal =
                "the discharge is empty and cannot be computed: " + discharge.Refused().reason +
                "; the row is not stored";
        } else {
            runoff.notes.push_back("no discharge is computed: " + discharge.Refused().reason);
        }
        return runoff;
    }
    runoff.figures = {discharge->intensity.value(), discharge->discharge.value()};
    // Moves the notes alone; the intensity and discharge are still read below.
    runoff.notes = std::move(discharge->notes);
    if (dischargeEmpty) {
        runoff.filledDischarge = Cell(DischargeFieldText(*discharge));
    } else if (const std::optional<double> typed = fields.q.Number()) {
        // A typed text that is no number is not compared, and is left to the design.
        if (std::optional<std::string> far = DischargeDifference(Discharge(*typed), *discharge)) {
            runoff.warnings.push_back(std::move(*far));
        }
    }
    return runoff;
}

namespace {

// The row's design with the computed discharge in its empty field, if any;
// the field is given back as it came.
DesignedRow DesignWithDischarge(SegmentInput& input, std::optional<Cell>& filled,
                                const ComparisonSettings& settings,
                                std::optional<ProjectFormat> projectFile, RunKeeps keeps) {
    if (!filled) {
        return DesignSegmentRow(input, settings, projectFile, keeps);
    }
    // The row's own cell is set aside and put back after the design, so the caller finds the field
    // empty again.
    Cell given = std::exchange(input.fields.q, std::move(*filled));
    DesignedRow designed = DesignSegmentRow(input, settings, projectFile, keeps);
    input.fields.q = std::move(given);
    return designed;
}

}  // namespace

DesignedRow DesignRowUnderRainfall(SegmentInput& input, const DesignRainfall& rainfall,
                                   const ComparisonSettings& settings,
                                   std::optional<ProjectFormat> projectFile, RunKeeps keeps) {
    RowRunoff runoff = RowRunoffOf(rainfall, input.fields);
    // Made where it is returned: a designed row is large.
    DesignedRow designed = runoff.refusal ? DesignedRow{}
                                          : DesignWithDischarge(input, runoff.filledDischarge,
                                                                settings, projectFile, keeps);
    // RowRunoffOf returns a refusal without notes, so the refusal is the only note such a row
    // gets.
    if (runoff.refusal) {
        designed.notes.push_back(std::move(*runoff.refusal));
    }
    if (!runoff.notes.empty()) {
        designed.notes.insert(designed.notes.end(), runoff.notes.begin(), runoff.notes.end());
    }
    // The warnings concern a typed discharge and go only to a stored row, while the notes above
    // are added either way.
    if (designed.IsStored() && !runoff.warnings.empty()) {
        designed.warnings.insert(designed.warnings.end(), runoff.warnings.begin(),
                                 runoff.warnings.end());
    }
    // Set for every row; the figures stay at their defaults where no discharge was computed.
    designed.runoff = runoff.figures;
    return designed;
}

}  // namespace tessary
