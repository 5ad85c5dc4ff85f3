// Any bytes give either rows or an error on a line of the input, the same
// whether the rows are kept, handed over one by one or cut into runs of
// records read each on its own, as tessary-batch reads them; the first rows are
// then designed, the project they make must read back whole, and their
// results CSV must read back to the cells as given.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "csv/csv_records.h"
#include "csv/results_csv.h"
#include "csv/segment_csv.h"
#include "csv/segment_csv_runs.h"
#include "design/row_design.h"
#include "files/cp1252.h"
#include "files/project_file.h"

namespace {

// Rows beyond these add nothing the first ones do not already reach.
constexpr size_t kRowsDesigned = 16;

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

int LineCount(std::string_view bytes) {
    int lines = 1;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (tessary::EndsLine(bytes, i)) {
            ++lines;
        }
    }
    return lines;
}

// The rows a reader hands over one by one, and how the reading ended.
tessary::SegmentCsv Streamed(std::string_view bytes, tessary::SegmentCsvReader::Limits limits) {
    std::vector<tessary::SegmentInput> rows;
    tessary::SegmentCsvReader reader(
        [&rows](tessary::SegmentInput&& row) { rows.push_back(std::move(row)); }, limits);
    reader.Feed(bytes);
    tessary::SegmentCsv end = reader.Finish();
    Require(end.rows.empty());
    end.rows = std::move(rows);
    return end;
}

// The rows as tessary-batch reads a CSV it streams: cut into runs of a few
// records, each run read on its own, the first fault in a run ending the
// rows there. How many records a run holds, the size of the pieces the CSV
// comes in and whether the whole records go on after each piece (as while
// a pipe waits) come from its first byte.
tessary::SegmentCsv ReadInRuns(std::string_view bytes) {
    const unsigned seed = bytes.empty() ? 0 : static_cast<unsigned char>(bytes.front());
    const std::int64_t perRun = 1 + seed % 4;
    const std::size_t pieceSizes[] = {1, 3, 64, std::max<std::size_t>(bytes.size(), 1)};
    const std::size_t pieceSize = pieceSizes[seed / 4 % 4];
    const bool waits = (seed & 0x80) != 0;
    tessary::SegmentCsv read;
    std::optional<tessary::CsvError> runFault;
    const auto take = [&read](tessary::SegmentInput&& row) { read.rows.push_back(std::move(row)); };
    const tessary::CsvRunSinks sinks{
        [perRun](std::int64_t records, std::size_t) { return records >= perRun; },
        [&](tessary::CsvRun&& run, const tessary::ColumnOrder& columns) {
            if (!runFault) {
                runFault = tessary::ReadRunRows(run, columns, take);
            }
        },
        [&](tessary::CsvRecord& record, const tessary::ColumnOrder& columns) {
            if (!runFault) {
                take(tessary::ReadSegmentRow(record.line, record.fields, columns));
            }
        }};
    tessary::SegmentCsvRunReader reader(sinks);
    for (size_t i = 0; i < bytes.size(); i += pieceSize) {
        if (!reader.Feed(bytes.substr(i, pieceSize))) {
            break;
        }
        if (waits) {
            reader.HandOnWholeRecords();
        }
    }
    const std::optional<tessary::CsvError> end = reader.Finish();
    read.error = runFault ? runFault : end;
    read.columns = reader.Columns().value_or(tessary::ColumnOrder{});
    return read;
}

// The records a reader gives for bytes fed in pieces of `pieceSize`, and
// how the reading ended.
struct RecordsRead {
    std::vector<tessary::CsvRecord> records;
    std::optional<tessary::CsvError> error;
    friend bool operator==(const RecordsRead&, const RecordsRead&) = default;
};

RecordsRead ReadRecordsInPieces(std::string_view bytes, std::size_t maxCellBytes,
                                std::size_t pieceSize) {
    RecordsRead read;
    tessary::CsvRecordReader reader(maxCellBytes, [&read](tessary::CsvRecord& record) {
        read.records.push_back(record);
        return std::optional<tessary::CsvError>();
    });
    reader.KeepFields(4);
    bool fed = true;
    for (size_t i = 0; fed && i < bytes.size(); i += pieceSize) {
        fed = reader.Feed(bytes.substr(i, pieceSize));
    }
    if (fed) {
        reader.Finish();
    }
    read.error = reader.Error();
    return read;
}

// The records of a CSV text.
std::vector<std::vector<std::string>> ReadBack(std::string_view text) {
    std::vector<std::vector<std::string>> records;
    tessary::CsvRecordReader reader(std::size_t{1} << 30, [&records](tessary::CsvRecord& record) {
        records.push_back(record.fields);
        return std::optional<tessary::CsvError>();
    });
    Require(reader.Feed(text) && reader.Finish());
    return records;
}

// The results of designed rows read back: one record per row, each of the
// header's width, holding the row's cells as given and its status.
void CheckResults(const tessary::ColumnOrder& columns,
                  const std::vector<tessary::SegmentInput>& inputs) {
    std::string text;
    tessary::AppendDesignResultsHeader(text, columns);
    std::vector<bool> stored;
    for (const tessary::SegmentInput& input : inputs) {
        const tessary::DesignedRow designed = tessary::DesignSegmentRow(input);
        tessary::AppendDesignResultsLine(text, columns, input, designed);
        stored.push_back(designed.IsStored());
    }
    const auto records = ReadBack(text);
    Require(records.size() == inputs.size() + 1);
    const std::size_t width =
        columns.size() + tessary::kOutcomeColumns.size() + tessary::kResultColumns.size();
    for (std::size_t r = 0; r < records.size(); ++r) {
        Require(records[r].size() == width);
        if (r == 0) {
            continue;
        }
        for (std::size_t c = 0; c < columns.size(); ++c) {
            Require(records[r][c] == inputs[r - 1].Cell(columns[c]));
        }
        Require(records[r][columns.size()] ==
                (stored[r - 1] ? tessary::kStoredStatus : tessary::kNotStoredStatus));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // Whole lines split at once read as libcsv reads them byte by byte.
    for (const std::size_t maxCellBytes : {std::size_t{8}, std::size_t{1} << 20}) {
        Require(ReadRecordsInPieces(bytes, maxCellBytes, std::max<std::size_t>(size, 1)) ==
                ReadRecordsInPieces(bytes, maxCellBytes, 1));
    }
    const tessary::SegmentCsv csv = tessary::ReadSegmentCsv(bytes);
    for (const auto limits : {tessary::SegmentCsvReader::Limits::Project,
                              tessary::SegmentCsvReader::Limits::CellsOnly}) {
        const tessary::SegmentCsv streamed = Streamed(bytes, limits);
        Require(streamed.error == csv.error);
        if (!csv.error) {
            Require(streamed.rows == csv.rows && streamed.columns == csv.columns);
        }
    }
    // Without the project's limits: the rows before a fault too.
    const tessary::SegmentCsv streamed =
        Streamed(bytes, tessary::SegmentCsvReader::Limits::CellsOnly);
    const tessary::SegmentCsv inRuns = ReadInRuns(bytes);
    Require(inRuns.error == streamed.error && inRuns.rows == streamed.rows);
    if (!streamed.error) {
        Require(inRuns.columns == streamed.columns);
    }
    const int lines = LineCount(bytes);
    if (csv.error) {
        Require(csv.rows.empty());
        Require(csv.error->line >= 1 && csv.error->line <= lines);
        return 0;
    }
    for (size_t i = 0; i < csv.rows.size(); ++i) {
        Require(csv.rows[i].line >= 2 && csv.rows[i].line <= lines);
        Require(i == 0 || csv.rows[i].line > csv.rows[i - 1].line);
    }

    const std::vector<tessary::SegmentInput> first(
        csv.rows.begin(),
        csv.rows.begin() + static_cast<std::ptrdiff_t>(std::min(csv.rows.size(), kRowsDesigned)));
    CheckResults(csv.columns, first);
    const tessary::DesignedSegments designed = tessary::DesignSegments(first);
    const auto stored = std::count_if(designed.rows.begin(), designed.rows.end(),
                                      [](const auto& row) { return row.type.has_value(); });
    Require(designed.table.SegmentCount() == std::max<int>(1, static_cast<int>(stored)));

    const tessary::ProjectLoad reread = tessary::ReadProjectFile(
        tessary::WriteProjectFile(tessary::Project{}, designed.table, "12/5/2026"));
    Require(reread.has_value());
    Require(reread->table.SegmentCount() == designed.table.SegmentCount());
    for (int i = 0; i < static_cast<int>(stored); ++i) {
        Require(reread->table.Row(i).SN == i);
        // The file's code page lacks most characters; those come back as "?".
        const std::string& type = designed.table.Row(i).Type.Text();
        Require(reread->table.Row(i).Type.Text() ==
                tessary::Cp1252ToUtf8(tessary::Utf8ToCp1252(type)));
    }
    return 0;
}
