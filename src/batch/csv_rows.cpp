/*
 * Feeds the input piece by piece to a segment CSV reader and gathers what came of it in a
 * CsvReading. One path hands on finished rows, the other runs of whole records whose cells are
 * read by whoever takes them. Both keep a failure of the input apart from a fault in the CSV text.
 */
#include "batch/csv_rows.h"

#include <new>
#include <ostream>

#include "csv/csv_input.h"

namespace tessary {

bool CsvReading::Faulty(const std::filesystem::path& segmentsCsv, std::ostream& err) const {
    // Memory, not the CSV, ran short: the command stops as it does for that.
    if (error && error->message == kCsvOutOfMemory) {
        throw std::bad_alloc();
    }
    // A failure is told ahead of a CSV fault, and only the fault names a line.
    if (!failure.empty()) {
        err << InputName(segmentsCsv) << ": " << failure << '\n';
    } else if (error) {
        err << InputName(segmentsCsv) << ", line " << error->line << ": " << error->message << '\n';
    }
    return !failure.empty() || error;
}

namespace {

CsvReading ReadWith(SegmentCsvReader& reader, const std::filesystem::path& segmentsCsv,
                    const std::function<bool()>& goOn, const std::function<void()>& waiting) {
    CsvReading reading;
    reading.failure = ReadInputPieces(
        segmentsCsv, [&](std::string_view piece) { return reader.Feed(piece) && goOn(); }, waiting);
    // Finish judges the end of the text, so it is skipped when the input broke off or the caller
    // wants no more.
    if (reading.failure.empty() && goOn()) {
        reading.error = reader.Finish().error;
    }
    reading.columns = reader.Columns();
    return reading;
}

}  // namespace

CsvReading ReadCsvRows(const std::filesystem::path& segmentsCsv, SegmentCsvReader::Limits limits,
                       const std::function<void(SegmentInput&&, const ColumnOrder&)>& take,
                       const std::function<bool()>& goOn, const std::function<void()>& waiting) {
    // Declared before it is filled, so that the row callback can ask the very reader it is built
    // into for the columns.
    std::optional<SegmentCsvReader> reader;
    reader.emplace([&](SegmentInput&& row) { take(std::move(row), *reader->Columns()); }, limits);
    return ReadWith(*reader, segmentsCsv, goOn, waiting);
}

CsvReading ReadCsvRuns(const std::filesystem::path& segmentsCsv, const CsvRowsTaker& take,
                       const std::function<bool()>& goOn, const std::function<void()>& waiting) {
    SegmentCsvRunReader reader(take);
    CsvReading reading;
    std::function<void()> handOnAndWait;
    if (waiting) {
        // Whole records go out before the wait, so that they do not sit here until more input
        // comes.
        handOnAndWait = [&] {
            reader.HandOnWholeRecords();
            waiting();
        };
    }
    reading.failure = ReadInputPieces(
        segmentsCsv, [&](std::string_view piece) { return reader.Feed(piece) && goOn(); },
        handOnAndWait);
    if (reading.failure.empty() && goOn()) {
        reading.error = reader.Finish();
    } else {
        // Rows whose records had ended were read: each goes on as it would
        // have as soon as it ended.
        reader.HandOnWholeRecords();
    }
    reading.columns = reader.Columns();
    return reading;
}

// Clearing failure lets Faulty tell this fault, as it would tell a failure first.
void CsvReading::FaultInRows(const std::optional<CsvError>& rowsFault) {
    if (rowsFault) {
        error = rowsFault;
        failure.clear();
    }
}

}  // namespace tessary
