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
    if (reading.failure.empty() && goOn()) {
        reading.error = reader.Finish().error;
    }
    reading.columns = reader.columns();
    return reading;
}

}  // namespace

CsvReading ReadCsvRows(const std::filesystem::path& segmentsCsv, SegmentCsvReader::Limits limits,
                       const std::function<void(SegmentInput&&, const ColumnOrder&)>& take,
                       const std::function<bool()>& goOn, const std::function<void()>& waiting) {
    std::optional<SegmentCsvReader> reader;
    reader.emplace([&](SegmentInput&& row) { take(std::move(row), *reader->columns()); }, limits);
    return ReadWith(*reader, segmentsCsv, goOn, waiting);
}

namespace {

// A record that grows past this many bytes is read on the reading thread,
// and so is every one after it: a run would hold it whole before handing it on.
constexpr std::size_t kLongestRecordToCut = std::size_t{1} << 20;

// The CSV's header, and any rows read before its columns are known, are
// read here a record at a time; then the rows go in runs, until a record
// grows too long to wait for its end, from where the rows are read here.
class RunReading {
  public:
    explicit RunReading(const CsvRowsTaker& take) : take_(take), cutter_(OneRecord) {}

    // false once the CSV has failed.
    bool Feed(std::string_view piece) {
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
            take_.run(std::move(*run), *columns_);
        }
        if (cutter_.unendedBytes() > kLongestRecordToCut) {
            ReadOnHere();
        }
        return true;
    }

    // The rows whose records have ended go on while the input waits.
    void HandOnWholeRecords() {
        if (columns_ && !rest_ && !fault_) {
            while (std::optional<CsvRun> run = cutter_.TakeWholeRecords()) {
                take_.run(std::move(*run), *columns_);
            }
        }
    }

    // After the last piece: the fault that ended the reading, if any.
    std::optional<CsvError> Finish() {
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
            take_.run(std::move(*run), *columns_);
        }
        return std::nullopt;
    }

    [[nodiscard]] std::optional<ColumnOrder> columns() const {
        return columns_ ? columns_ : header_.columns();
    }

  private:
    static bool OneRecord(std::int64_t records, std::size_t) { return records >= 1; }

    bool Failed(bool failed) {
        if (failed && !fault_) {
            fault_ = (rest_ ? *rest_ : header_).Finish().error;
        }
        return !failed;
    }

    bool ReadHeader(std::string_view bytes) {
        if (!Failed(!header_.Feed(bytes))) {
            return false;
        }
        if (header_.columns()) {
            // The header's line has ended: a character cut at its end is a
            // fault now as it would be once more bytes came.
            fault_ = header_.Finish().error;
            if (fault_) {
                return false;
            }
            columns_ = header_.columns();
            cutter_.CutRunsWhen(take_.runIsFull);
        }
        return true;
    }

    void ReadOnHere() {
        HandOnWholeRecords();
        rest_.emplace(SegmentCsvReader::Continuation{*columns_, cutter_.nextLine()},
                      SegmentCsvReader::RecordsUnread{},
                      [this](CsvRecord& record) { take_.record(record, *columns_); });
        (void)Failed(!rest_->Feed(cutter_.TakeUncut()));
    }

    const CsvRowsTaker& take_;
    CsvRunCutter cutter_;
    std::optional<ColumnOrder> columns_;  // once the header has been read
    SegmentCsvReader header_{SegmentCsvReader::RecordsUnread{}, [this](CsvRecord& record) {
                                 take_.record(record, *header_.columns());
                             }};
    std::optional<SegmentCsvReader> rest_;
    std::optional<CsvError> fault_;
};
}  // namespace

CsvReading ReadCsvRuns(const std::filesystem::path& segmentsCsv, const CsvRowsTaker& take,
                       const std::function<bool()>& goOn, const std::function<void()>& waiting) {
    RunReading reader(take);
    CsvReading reading;
    std::function<void()> handOnAndWait;
    if (waiting) {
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
    reading.columns = reader.columns();
    return reading;
}

void CsvReading::FaultInRows(const std::optional<CsvError>& rowsFault) {
    if (rowsFault) {
        error = rowsFault;
        failure.clear();
    }
}

}  // namespace tessary
