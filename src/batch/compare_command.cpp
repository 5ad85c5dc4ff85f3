#include "batch/compare_command.h"

#include <optional>
#include <ostream>

#include "batch/batch_commands.h"
#include "csv/collecting_host.h"
#include "csv/results_csv.h"
#include "engine/design_run.h"
#include "engine/designer_check.h"
#include "engine/input_checks.h"

namespace tessary {

const char* const kCompareFooter =
    R"(The CSV is the one of 'tessary-batch design'; its lining column is ignored.

Standard output gets a CSV with the header line
  row,lining,verdict,n,normal_depth,velocity,froude,bottom_shear,
  permissible_shear,safety_factor,d50,protection_depth,left_side_shear,
  left_side_safety_factor,right_side_shear,right_side_safety_factor
(one line) and one line per data row and lining, in the order GRASS, BTGFM,
PSRM, RRTP3, RRTP1, CONC. row counts the data rows from 1. verdict is stable,
unstable, failed (the computation failed) or not used (riprap on slopes of
0.2 and more). Depths are in ft, velocity in ft/s, shears in lb/ft2;
safety_factor is permissible_shear / bottom_shear for GRASS, BTGFM and PSRM
and the gradation's largest stone (0.573 or 1.078) / d50 for riprap.

A side slope of z horizontal to 1 vertical takes K1 times the bottom shear:
K1 is 0.77 for z up to 1.5, 0.066 z + 0.67 below 5 and 1.0 from 5 on. Its
safety factor is permissible_shear / side shear for GRASS, BTGFM and PSRM;
for riprap the gradation's largest stone / the side's stone, (K1 / K2) d50,
with K2 = sqrt(1 - sin^2(theta) / sin^2(phi)), theta = atan(1 / z) and phi
the stone's angle of repose (--repose-angle, 42 degrees unless given); a side
as steep as phi or steeper holds no stone and has no factor. CONC has none.

Numbers are the shortest decimal text that reads back to the same value; a
value that does not apply is empty. A row with an empty field gets no lines,
and "row N: " with its message on standard error. The input checks of each
compared row, as the segment details show them for the lining the row would
be designed with (a lining column that names a lining code, else the first
stable lining), go to standard error as "row N: warning: " lines.

Exit status:
  0  every row was compared
  1  some rows had an empty field
  2  usage error, or a CSV that cannot be read; nothing is written
  4  standard output could not be written)";

namespace {

void WriteNumber(const std::optional<double>& value, std::ostream& out) {
    out << ',';
    if (value) {
        std::string text;
        AppendShortestNumber(text, *value);
        out << text;
    }
}

// The lining a design of the row would store: the designer's where the
// lining column names one, else the first stable lining.
std::optional<JudgedChoice> ChoiceOf(const SegmentInput& row, const LiningComparison& comparison) {
    if (row.designerMode) {
        if (const std::optional<Lining> lining = LiningOfTypedCode(row.fields.lining)) {
            return JudgedChoice{comparison.Of(*lining), true};
        }
    }
    if (const std::optional<Lining> lining = comparison.RunChoice()) {
        return JudgedChoice{comparison.Of(*lining), false};
    }
    return std::nullopt;
}

}  // namespace

void WriteComparisonLines(int row, const LiningComparison& comparison, std::ostream& out) {
    for (const LiningAssessment& a : comparison.linings) {
        out << row << ',' << LiningCode(a.lining) << ',' << VerdictText(a.verdict);
        for (const std::optional<double>* value :
             {&a.n, &a.normalDepth, &a.velocity, &a.froude, &a.bottomShear, &a.permissibleShear,
              &a.safetyFactor, &a.d50, &a.protectionDepth}) {
            WriteNumber(*value, out);
        }
        for (const Side side : kSides) {
            WriteNumber(a.On(side).shear, out);
            WriteNumber(a.On(side).safetyFactor, out);
        }
        out << '\n';
    }
}

ExitCode RunCompareCommand(const std::filesystem::path& segmentsCsv, std::ostream& out,
                           std::ostream& err, const ComparisonSettings& settings) {
    const std::optional<SegmentCsv> csv = ReadSegmentsFile(segmentsCsv, err);
    if (!csv) {
        return ExitCode::UsageError;
    }
    out << kComparisonHeader << '\n';
    ExitCode status = ExitCode::Ok;
    int number = 0;
    for (const SegmentInput& row : csv->rows) {
        ++number;
        CollectingHost host;
        if (FirstEmptyField(row.fields, host)) {
            for (const std::string& message : host.TakeTexts()) {
                err << "row " << number << ": " << message << '\n';
            }
            status = ExitCode::RowsLeftOut;
            continue;
        }
        const LiningComparison comparison = CompareLinings(row.fields, settings);
        WriteComparisonLines(number, comparison, out);
        for (const InputCheck& check : CheckSegmentInputs(row.fields, ChoiceOf(row, comparison))) {
            err << "row " << number << ": " << kWarningMark << check.text << '\n';
        }
    }
    return status;
}

}  // namespace tessary
