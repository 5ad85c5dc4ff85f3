#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "csv/csv_runs.h"
#include "csv/segment_csv.h"

namespace tessary {

// Where the rows of a segment CSV read in runs go.
struct CsvRunSinks {
    CsvRunCutter::RunIsFull runIsFull;
    // Whole records, their rows read (ReadRunRows) where they are designed.
    std::function<void(CsvRun&&, const ColumnOrder&)> run;
    // A row's record with its cells unread (ReadSegmentRow): the rows of a
    // record too long to wait for its end before cutting, and those after it.
    std::function<void(CsvRecord&, const ColumnOrder&)> record;
};

// Reads a segment CSV that comes piece by piece as SegmentCsvReader does,
// but hands on its data rows in runs of whole records (CsvRunCutter), to be
// read elsewhere by ReadRunRows: it only finds where records end. Its
// header, and any rows read before its columns are known, are read here a
// record at a time; a record that grows past kLongestRecordToCut bytes,
// and every one after it, is read here and handed on as its record. A
// fault within a run is found where the run is read: the reader of the
// runs stops at the first, which comes before any this reader meets.
class SegmentCsvRunReader {
  public:
    static constexpr std::size_t kLongestRecordToCut = std::size_t{1} << 20;

    explicit SegmentCsvRunReader(const CsvRunSinks& sinks);

    // false once the CSV has failed: there is no use reading on.
    bool Feed(std::string_view piece);
    // The rows whose records have ended go on: while the input waits, or
    // when it fails.
    void HandOnWholeRecords();
    // After the last piece: the fault that ended the reading, if any.
    [[nodiscard]] std::optional<CsvError> Finish();

    [[nodiscard]] std::optional<ColumnOrder> Columns() const;

  private:
    bool Failed(bool failed);
    bool ReadHeader(std::string_view bytes);
    void ReadOnHere();

    const CsvRunSinks& sinks_;
    CsvRunCutter cutter_;
    std::optional<ColumnOrder> columns_;  // once the header has been read
    SegmentCsvReader header_;
    std::optional<SegmentCsvReader> rest_;
    std::optional<CsvError> fault_;
};

// A run's rows read as the reader of the whole CSV reads them, from the
// run's first line on, each handed to `take`: the fault that stops them, if any.
[[nodiscard]] std::optional<CsvError> ReadRunRows(const CsvRun& run, const ColumnOrder& columns,
                                                  const SegmentCsvReader::RowSink& take);

}  // namespace tessary
