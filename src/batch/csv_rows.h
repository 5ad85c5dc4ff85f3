#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include "csv/csv_records.h"
#include "csv/csv_runs.h"
#include "csv/segment_csv.h"
#include "csv/segment_csv_runs.h"

namespace tessary {

// What reading a segment CSV row by row came to.
struct CsvReading {
    std::string failure;            // the input could not be read
    std::optional<CsvError> error;  // it is not a segment CSV
    std::optional<ColumnOrder> columns;

    // Tells the fault, if there is one, after the name of the CSV; throws
    // std::bad_alloc when the fault is memory running short.
    bool Faulty(const std::filesystem::path& segmentsCsv, std::ostream& err) const;
    // The first fault in the runs of rows, which comes before any the
    // reader met further on.
    void FaultInRows(const std::optional<CsvError>& rowsFault);
};

// Hands each row of the CSV ("-": standard input) to `take`, with the
// header's columns, as soon as it is read, while `goOn` allows; `goOn` is
// asked after each piece of the input, before the next is read. `waiting`,
// when given, is called whenever the input has nothing more yet.
CsvReading ReadCsvRows(const std::filesystem::path& segmentsCsv, SegmentCsvReader::Limits limits,
                       const std::function<void(SegmentInput&&, const ColumnOrder&)>& take,
                       const std::function<bool()>& goOn,
                       const std::function<void()>& waiting = {});

// How the rows of a CSV read in runs come to whoever designs them.
using CsvRowsTaker = CsvRunSinks;

// Hands runs and records to `rows` (a RowDesigner, RowBatches: whatever
// adds both), runs as full as its batches, telling `columns` the header's
// columns with each.
template <class Rows>
[[nodiscard]] CsvRowsTaker TakeInto(Rows& rows, CsvRunCutter::RunIsFull runIsFull,
                                    const std::function<void(const ColumnOrder&)>& columns) {
    return {std::move(runIsFull),
            [&rows, columns](CsvRun&& run, const ColumnOrder& header) {
                columns(header);
                rows.Add(std::move(run));
            },
            [&rows, columns](CsvRecord& record, const ColumnOrder& header) {
                columns(header);
                rows.Add(record);
            }};
}

// The same, handing on the rows in runs of whole records cut from the CSV
// (SegmentCsvRunReader), so that the reading thread only finds where
// records end and the threads that design the rows read them. A fault
// within a run is found where the run is read: whoever reads them stops at
// the first, and tells it with FaultInRows.
CsvReading ReadCsvRuns(const std::filesystem::path& segmentsCsv, const CsvRowsTaker& take,
                       const std::function<bool()>& goOn,
                       const std::function<void()>& waiting = {});

}  // namespace tessary
