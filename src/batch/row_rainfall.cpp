#include "batch/row_rainfall.h"

#include <utility>

namespace tessary {

RowRunoff RowRunoffOf(const DesignRainfall& rainfall, const SegmentFields& fields) {
    RowRunoff runoff;
    const SegmentInputs inputs = fields.Inputs();
    const bool dischargeEmpty = fields.q.empty();
    if (!GivesRunoffInputs(inputs)) {
        return runoff;
    }
    Refusable<RationalDischarge> discharge = SegmentDischarge(rainfall, inputs);
    if (!discharge) {
        if (dischargeEmpty) {
            runoff.refusal = "the discharge is empty and cannot be computed: " +
                             discharge.refusal().reason + "; the row is not stored";
        } else {
            runoff.notes.push_back("no discharge is computed: " + discharge.refusal().reason);
        }
        return runoff;
    }
    runoff.figures = {discharge->intensity.value, discharge->discharge.value};
    runoff.notes = std::move(discharge->notes);
    if (dischargeEmpty) {
        runoff.filledDischarge = Cell(DischargeFieldText(*discharge));
    } else if (inputs.discharge.IsNumber()) {
        if (std::optional<std::string> far =
                DischargeDifference(inputs.discharge.number(), *discharge)) {
            runoff.warnings.push_back(std::move(*far));
        }
    }
    return runoff;
}

DesignedRow DesignRowUnderRainfall(SegmentInput& input, const DesignRainfall& rainfall,
                                   const ComparisonSettings& settings,
                                   std::optional<ProjectFormat> projectFile, RunKeeps keeps) {
    RowRunoff runoff = RowRunoffOf(rainfall, input.fields);
    DesignedRow designed;
    if (runoff.refusal) {
        designed.notes.push_back(std::move(*runoff.refusal));
    } else if (runoff.filledDischarge) {
        Cell given = std::exchange(input.fields.q, std::move(*runoff.filledDischarge));
        designed = DesignSegmentRow(input, settings, projectFile, keeps);
        input.fields.q = std::move(given);
    } else {
        designed = DesignSegmentRow(input, settings, projectFile, keeps);
    }
    designed.notes.insert(designed.notes.end(), runoff.notes.begin(), runoff.notes.end());
    if (designed.isStored()) {
        designed.warnings.insert(designed.warnings.end(), runoff.warnings.begin(),
                                 runoff.warnings.end());
    }
    designed.runoff = runoff.figures;
    return designed;
}

}  // namespace tessary
