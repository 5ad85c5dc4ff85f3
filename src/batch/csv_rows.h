#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include "csv/csv_records.h"
#include "csv/segment_csv.h"

namespace tessary {

// What reading a segment CSV row by row came to.
struct CsvReading {
    std::string failure;            // the input could not be read
    std::optional<CsvError> error;  // it is not a segment CSV
    std::optional<ColumnOrder> columns;

    // Tells the fault, if there is one, after the name of the CSV; throws
    // std::bad_alloc when the fault is memory running short.
    bool Faulty(const std::filesystem::path& segmentsCsv, std::ostream& err) const;
};

// Hands each row of the CSV ("-": standard input) to `take`, with the
// header's columns, as soon as it is read, while `goOn` allows; `goOn` is
// asked after each piece of the input, before the next is read. `waiting`,
// when given, is called whenever the input has nothing more yet.
CsvReading ReadCsvRows(const std::filesystem::path& segmentsCsv, SegmentCsvReader::Limits limits,
                       const std::function<void(SegmentInput&&, const ColumnOrder&)>& take,
                       const std::function<bool()>& goOn,
                       const std::function<void()>& waiting = {});

// The same, handing on each row's record with its cells unread
// (ReadSegmentRow reads them), so that the reading thread only splits the
// CSV and the threads that design the rows read their cells.
CsvReading ReadCsvRecords(const std::filesystem::path& segmentsCsv, SegmentCsvReader::Limits limits,
                          const std::function<void(CsvRecord&, const ColumnOrder&)>& take,
                          const std::function<bool()>& goOn,
                          const std::function<void()>& waiting = {});

}  // namespace tessary
