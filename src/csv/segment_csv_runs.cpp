/*
 * Turns a segment CSV that arrives in pieces into runs of whole records. Feed moves through stages
 * and never goes back: header_ reads single records until the columns are known, then the cutter's
 * runs go to the sink, and after an overlong record rest_ takes all further bytes. The first fault
 * met here stays in fault_ and ends the reading. ReadRunRows later parses a run.
 */
#include "csv/segment_csv_runs.h"

namespace tessary {
namespace {

// Ends a run at its first record, so that Feed gives header_ one record at a time; ReadHeader
// switches to the sink's own limit once the columns are known.
bool OneRecord(std::int64_t records, std::size_t) {
    return records >= 1;
}

}  // namespace

// The sinks are kept by reference and the callbacks capture this: the sinks must outlive the
// reader, and the reader must stay where it was built.
SegmentCsvRunReader::SegmentCsvRunReader(const CsvRunSinks& sinks)
    : sinks_(sinks),
      cutter_(OneRecord),
      header_(SegmentCsvReader::RecordsUnread{},
              [this](CsvRecord& record) { sinks_.record(record, *header_.Columns()); }) {}

bool SegmentCsvRunReader::Feed(std::string_view piece) {
    if (fault_) {
        return false;
    }
    if (rest_) {
        return Failed(!rest_->Feed(piece));
    }
    cutter_.Feed(piece);
    while (!columns_) {
        std::optional<CsvRun> header = cutter_.TakeRun();
        if (!header) {
            return true;
        }
        if (!ReadHeader(header->bytes)) {
            return false;
        }
    }
    while (std::optional<CsvRun> run = cutter_.TakeRun()) {
        sinks_.run(std::move(*run), *columns_);
    }
    if (cutter_.UnendedBytes() > kLongestRecordToCut) {
        ReadOnHere();
    }
    return true;
}

void SegmentCsvRunReader::HandOnWholeRecords() {
    if (columns_ && !rest_ && !fault_) {
        while (std::optional<CsvRun> run = cutter_.TakeWholeRecords()) {
            sinks_.run(std::move(*run), *columns_);
        }
    }
}

std::optional<CsvError> SegmentCsvRunReader::Finish() {
    // Failed or ReadHeader has already finished the reader that met this fault, so the kept copy
    // is returned instead of finishing that reader again.
    if (fault_) {
        return fault_;
    }
    if (rest_) {
        return rest_->Finish().error;
    }
    if (!columns_) {
        // The header and what follows it, or a CSV that has none.
        if (std::optional<CsvRun> rest = cutter_.TakeRest()) {
            if (!header_.Feed(rest->bytes)) {
                return header_.Finish().error;
            }
        }
        return header_.Finish().error;
    }
    while (std::optional<CsvRun> run = cutter_.TakeRest()) {
        sinks_.run(std::move(*run), *columns_);
    }
    return std::nullopt;
}

std::optional<ColumnOrder> SegmentCsvRunReader::Columns() const {
    return columns_ ? columns_ : header_.Columns();
}

bool SegmentCsvRunReader::Failed(bool failed) {
    if (failed && !fault_) {
        fault_ = (rest_ ? *rest_ : header_).Finish().error;
    }
    return !failed;
}

bool SegmentCsvRunReader::ReadHeader(std::string_view bytes) {
    if (!Failed(!header_.Feed(bytes))) {
        return false;
    }
    if (header_.Columns()) {
        // The header's line has ended: a character cut at its end is a
        // fault now as it would be once more bytes came.
        fault_ = header_.Finish().error;
        if (fault_) {
            return false;
        }
        columns_ = header_.Columns();
        cutter_.CutRunsWhen(sinks_.runIsFull);
    }
    return true;
}

void SegmentCsvRunReader::ReadOnHere() {
    // Must come before rest_ is set, since HandOnWholeRecords does nothing afterwards. The ended
    // records thus go out ahead of the long one, and NextLine gives the line where that one
    // begins.
    HandOnWholeRecords();
    rest_.emplace(SegmentCsvReader::Continuation{*columns_, cutter_.NextLine()},
                  SegmentCsvReader::RecordsUnread{},
                  [this](CsvRecord& record) { sinks_.record(record, *columns_); });
    (void)Failed(!rest_->Feed(cutter_.TakeUncut()));
}

std::optional<CsvError> ReadRunRows(const CsvRun& run, const ColumnOrder& columns,
                                    const SegmentCsvReader::RowSink& take) {
    SegmentCsvReader reader(SegmentCsvReader::Continuation{columns, run.firstLine}, take);
    reader.Feed(run.bytes);
    return reader.Finish().error;
}

}  // namespace tessary
