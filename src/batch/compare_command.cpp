#include "batch/compare_command.h"

#include <array>
#include <atomic>
#include <bit>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "batch/csv_rows.h"
#include "batch/row_batches.h"
#include "batch/row_rainfall.h"
#include "csv/collecting_host.h"
#include "csv/results_csv.h"
#include "engine/design_run.h"
#include "engine/designer_check.h"
#include "engine/input_checks.h"
#include "model/number_text.h"

namespace tessary {

// The pieces of K1 meet at their ends: z = 1.5 gives 0.769 by the formula, against 0.77, and z = 5
// gives 1.0. For z = 2 and phi = 42 degrees, K1 is 0.802 and K2 about 0.744, so the side's stone
// is about 1.08 times d50. At z = 1 the side stands at 45 degrees, steeper than phi, and has no
// factor.
const char* const kCompareFooter =
    R"(The CSV is the one of 'tessary-batch design'; its lining column only chooses
the lining whose flow the input checks judge.
SEGMENTS.csv - reads it from standard input. The rows stream from the CSV to
standard output as they are compared, as with 'design --results': any number
of rows, in memory that does not grow with the CSV. A cell longer than 64 MB
is refused, and so is a CSV file that changes while it is read. --jobs N
compares the rows on N threads, by default one per core; the output is the
same for any N.

Standard output gets a CSV with the header line
  row,lining,verdict,n,normal_depth,velocity,froude,bottom_shear,
  permissible_shear,safety_factor,d50,protection_depth,left_side_shear,
  left_side_safety_factor,right_side_shear,right_side_safety_factor
(one line) and one line per data row and lining, in the order {trial order}. row counts the data rows from 1. verdict is stable,
unstable, failed (the computation failed) or not used (riprap on slopes of
0.2 and more). Depths are in ft, velocity in ft/s, shears in lb/ft2;
safety_factor is permissible_shear / bottom_shear for {shear linings}
and the gradation's largest stone (0.573 or 1.078) / d50 for riprap.

A side slope of z horizontal to 1 vertical takes K1 times the bottom shear:
K1 is 0.77 for z up to 1.5, 0.066 z + 0.67 below 5 and 1.0 from 5 on. Its
safety factor is permissible_shear / side shear for {shear linings};
for riprap the gradation's largest stone / the side's stone, (K1 / K2) d50,
with K2 = sqrt(1 - sin^2(theta) / sin^2(phi)), theta = atan(1 / z) and phi
the stone's angle of repose (--repose-angle, 42 degrees unless given); a side
as steep as phi or steeper holds no stone and has no factor. CONC has none.

Numbers are the shortest decimal text that reads back to the same value; a
value that does not apply is empty. A row with an empty field, or with a
number field that is not a number or too wide for its report column, gets no
lines, and "row N: " with its message on standard error, as 'design' refuses
it. The input checks of each
compared row, as the segment details show them for the lining the row would
be designed with (a lining column that names a lining code, else the first
stable lining), go to standard error as "row N: warning: " lines.

Exit status:
  0  every row was compared
  1  some rows had an empty field or a number field that design refuses
  2  usage error, or a CSV that cannot be read: nothing is written when its
     header cannot be, and standard output holds the lines of the rows before
     a fault further on
  4  standard output could not be written (full, closed, or a pipe whose
     reader has gone)
Where several apply, the first of 2, 4, 1 is the status.)";

namespace {

// The lining a design of the row would store: the designer's where the
// lining column names one, else the first stable lining.
std::optional<JudgedChoice> ChoiceOf(const SegmentInput& row, const LiningComparison& comparison) {
    if (row.designerMode) {
        if (const std::optional<Lining> lining = LiningOfTypedCode(row.fields.lining.Text())) {
            return JudgedChoice{comparison.Of(*lining), true};
        }
    }
    if (const std::optional<Lining> lining = comparison.RunChoice()) {
        return JudgedChoice{comparison.Of(*lining), false};
    }
    return std::nullopt;
}

}  // namespace

namespace {

constexpr std::size_t kNumberColumns = 13;

// The number columns of one lining's line, in their order.
std::array<std::optional<double>, kNumberColumns> NumbersOf(const LiningAssessment& a,
                                                            UnitSystem units) {
    const auto in = [units](const auto& figure) {
        return figure ? std::optional(ValueIn(*figure, units)) : std::nullopt;
    };
    return {a.n,
            in(a.normalDepth),
            in(a.velocity),
            a.froude,
            in(a.bottomShear),
            in(a.permissibleShear),
            a.safetyFactor,
            in(a.d50),
            in(a.protectionDepth),
            in(a.On(Side::Left).shear),
            a.On(Side::Left).safetyFactor,
            in(a.On(Side::Right).shear),
            a.On(Side::Right).safetyFactor};
}

// The text of each number column as the line before wrote it: the two
// riprap gradations share one flow, whose figures are written once.
class NumberTexts {
  public:
    NumberTexts() = default;
    // Each text lies in its own column's room.
    NumberTexts(const NumberTexts&) = delete;
    NumberTexts& operator=(const NumberTexts&) = delete;

    void Append(std::size_t column, const std::optional<double>& value, std::string& out) {
        out += ',';
        if (!value) {
            return;
        }
        Written& before = written_[column];
        if (before.text.empty() || std::bit_cast<std::uint64_t>(*value) != before.bits) {
            before.bits = std::bit_cast<std::uint64_t>(*value);
            before.text = ShortestNumberText(before.room, *value);
        }
        out += before.text;
    }

  private:
    struct Written {
        std::uint64_t bits = 0;
        ShortestNumberBuffer room{};
        std::string_view text;  // in room; empty while none has been written
    };
    std::array<Written, kNumberColumns> written_;
};

}  // namespace

void AppendComparisonLines(std::int64_t row, const LiningComparison& comparison, std::string& out,
                           std::string_view runoff, UnitSystem units) {
    const std::string number = std::to_string(row);
    NumberTexts texts;
    for (const LiningAssessment& a : comparison.linings) {
        out += number;
        out += ',';
        out += LiningCode(a.lining);
        out += ',';
        out += VerdictText(a.verdict);
        const std::array<std::optional<double>, kNumberColumns> numbers = NumbersOf(a, units);
        for (std::size_t column = 0; column < numbers.size(); ++column) {
            texts.Append(column, numbers[column], out);
        }
        if (!runoff.empty()) {
            out += ',';
            out += runoff;
        }
        out += '\n';
    }
}

namespace {

// A row's six lines and its warnings, as a comparison gives them for most rows.
constexpr std::size_t kOutputBytesPerRow = 1024;

// Rows of the CSV compared together, and the text they give.
struct ComparisonBatch {
    std::int64_t firstNumber = 1;  // the data row number of inputs[0]
    std::vector<SegmentInput> inputs;
    UnreadRows records;                // the rows' cells, read where they are compared
    CsvRun run;                        // or whole records of the CSV, read there
    std::optional<CsvError> csvFault;  // where the run stops being a segment CSV
    std::string lines;                 // standard output: the comparison CSV's lines
    std::string messages;              // standard error: "row N: " lines
    bool rowsLeftOut = false;

    // What a batch of rows is expected to hold once compared, and what it holds.
    static std::size_t EstimatedBytes(std::size_t rows, std::size_t cellBytes) {
        return InputBytes(rows, cellBytes) + rows * kOutputBytesPerRow;
    }
    [[nodiscard]] std::size_t HeldBytes() const {
        return InputBytes(inputs) + lines.size() + messages.size();
    }
};

// The row's C and Tc as given, i and C · Cf · i · A, as CSV cells.
std::string RunoffCells(const SegmentFields& fields, const RunoffFigures& figures) {
    std::string cells;
    CsvLineWriter line(cells);
    line.Text(fields.c.Text());
    line.Text(fields.tc.Text());
    line.Number(figures.intensity);
    line.Number(figures.discharge);
    return cells;
}

// false for a row that design would refuse, which gets no lines.
bool CompareRow(std::int64_t number, const SegmentInput& row, const ComparisonSettings& settings,
                UnitSystem units, std::string_view runoff, ComparisonBatch& batch) {
    const auto tell = [&](std::string_view mark, const std::string& text) {
        batch.messages += "row " + std::to_string(number) + ": ";
        batch.messages += mark;
        batch.messages += text + '\n';
    };
    CollectingHost host;
    if (FirstRefusedField(row.fields, host)) {
        for (const std::string& message : host.TakeTexts()) {
            tell({}, message);
        }
        batch.rowsLeftOut = true;
        return false;
    }
    const LiningComparison comparison = CompareLinings(row.fields, settings);
    AppendComparisonLines(number, comparison, batch.lines, runoff, units);
    for (const InputCheck& check : CheckSegmentInputs(row.fields, ChoiceOf(row, comparison))) {
        tell(kWarningMark, check.text);
    }
    return true;
}

void CompareRowBatch(ComparisonBatch& batch, const ComparisonSettings& settings,
                     const std::optional<DesignRainfall>& rainfall, UnitSystem units) {
    std::int64_t number = batch.firstNumber;
    for (SegmentInput& row : batch.inputs) {
        if (!rainfall) {
            (void)CompareRow(number, row, settings, units, {}, batch);
            ++number;
            continue;
        }
        RowRunoff runoff = RowRunoffOf(*rainfall, row.fields);
        const std::string prefix = "row " + std::to_string(number) + ": ";
        if (runoff.refusal) {
            batch.messages += prefix + *runoff.refusal + '\n';
            batch.rowsLeftOut = true;
        } else {
            const std::string cells = RunoffCells(row.fields, runoff.figures);
            bool compared = false;
            if (runoff.filledDischarge) {
                Cell given = std::exchange(row.fields.q, std::move(*runoff.filledDischarge));
                compared = CompareRow(number, row, settings, units, cells, batch);
                row.fields.q = std::move(given);
            } else {
                compared = CompareRow(number, row, settings, units, cells, batch);
            }
            for (const std::string& note : runoff.notes) {
                batch.messages += prefix + note + '\n';
            }
            for (const std::string& warning :
                 compared ? runoff.warnings : std::vector<std::string>{}) {
                batch.messages += prefix + std::string(kWarningMark) + warning + '\n';
            }
        }
        ++number;
    }
}

}  // namespace

// The rows stream from the CSV to standard output as design --results
// streams them: any number of them, in memory that does not grow with the CSV.
ExitCode RunCompareCommand(const std::filesystem::path& segmentsCsv, std::ostream& out,
                           std::ostream& err, int jobs, const ComparisonSettings& settings,
                           const std::optional<DesignRainfall>& rainfall, UnitSystem units) {
    bool headerWritten = false;
    const auto writeHeader = [&] {
        if (!headerWritten) {
            out << (units == UnitSystem::Si ? kSiComparisonHeader : kComparisonHeader);
            if (rainfall) {
                for (const std::string_view column : kRunoffResultColumns) {
                    out << ',' << column;
                }
            }
            out << '\n';
            headerWritten = true;
        }
    };
    bool rowsLeftOut = false;
    // Standard output is written where the batches are taken; the reader
    // learns from this whether it still takes them.
    std::atomic<bool> writing = true;
    // Rows after a fault of the CSV are none of its rows.
    std::optional<CsvError> csvFault;
    std::atomic<bool> csvFaultMet = false;
    ColumnOrder columns;  // set as the first row is read, before any is compared
    RowBatches<ComparisonBatch> batches(
        jobs,
        [&settings, &columns, &rainfall, units](ComparisonBatch& batch) {
            ReadRecords(batch, columns);
            CompareRowBatch(batch, settings, rainfall, units);
        },
        [&](ComparisonBatch& batch) {
            if (csvFault) {
                return;
            }
            writeHeader();
            err.write(batch.messages.data(), static_cast<std::streamsize>(batch.messages.size()));
            err.flush();
            out.write(batch.lines.data(), static_cast<std::streamsize>(batch.lines.size()));
            rowsLeftOut = rowsLeftOut || batch.rowsLeftOut;
            writing = static_cast<bool>(out);
            if (batch.csvFault) {
                csvFault = std::move(batch.csvFault);
                csvFaultMet = true;
            }
        });
    const auto useColumns = [&columns](const ColumnOrder& header) {
        if (columns.empty()) {
            columns = header;
        }
    };
    const CsvRowsTaker take = TakeInto(batches, RowBatches<ComparisonBatch>::RunIsFull, useColumns);
    CsvReading reading = ReadCsvRuns(
        segmentsCsv, take,
        // No use reading on once standard output fails.
        [&] {
            batches.WaitForRoom();
            return writing.load() && !csvFaultMet.load();
        },
        // Rows read so far go out before waiting on a slow writer of the CSV.
        [&] {
            batches.Flush();
            out.flush();
        });
    // The rows read before a fault are compared and written all the same.
    batches.Flush();
    reading.FaultInRows(csvFault);
    if (reading.Faulty(segmentsCsv, err)) {
        return ExitCode::UsageError;
    }
    writeHeader();
    return rowsLeftOut ? ExitCode::RowsLeftOut : ExitCode::Ok;
}

}  // namespace tessary
