#include "batch/compare_command.h"

#include <optional>
#include <ostream>

#include "batch/batch_commands.h"
#include "csv/collecting_host.h"
#include "csv/results_csv.h"
#include "engine/design_run.h"

namespace tessary {

const char* const kCompareFooter =
    R"(The CSV is the one of 'tessary-batch design'; its lining column is ignored.

Standard output gets a CSV with the header line
  row,lining,verdict,n,normal_depth,velocity,froude,bottom_shear,
  permissible_shear,safety_factor,d50,protection_depth
(one line) and one line per data row and lining, in the order GRASS, BTGFM,
PSRM, RRTP3, RRTP1, CONC. row counts the data rows from 1. verdict is stable,
unstable, failed (the computation failed) or not used (riprap on slopes of
0.2 and more). Depths are in ft, velocity in ft/s, shears in lb/ft2;
safety_factor is permissible_shear / bottom_shear for GRASS, BTGFM and PSRM
and the gradation's largest stone (0.573 or 1.078) / d50 for riprap. Numbers
are the shortest decimal text that reads back to the same value; a value that
does not apply is empty. A row with an empty field gets no lines, and "row N: "
with its message on standard error.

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

}  // namespace

void WriteComparisonLines(int row, const LiningComparison& comparison, std::ostream& out) {
    for (const LiningAssessment& a : comparison.linings) {
        out << row << ',' << LiningCode(a.lining) << ',' << VerdictText(a.verdict);
        for (const std::optional<double>* value :
             {&a.n, &a.normalDepth, &a.velocity, &a.froude, &a.bottomShear, &a.permissibleShear,
              &a.safetyFactor, &a.d50, &a.protectionDepth}) {
            WriteNumber(*value, out);
        }
        out << '\n';
    }
}

ExitCode RunCompareCommand(const std::filesystem::path& segmentsCsv, std::ostream& out,
                           std::ostream& err) {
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
        WriteComparisonLines(number, CompareLinings(row.fields), out);
    }
    return status;
}

}  // namespace tessary
