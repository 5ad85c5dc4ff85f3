#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tessary {

// Whole records of a CSV, cut from it where one record ends and the next
// begins, to be read by a CsvRecordReader of their own.
struct CsvRun {
    std::int64_t firstLine = 1;  // the line of bytes[0]
    std::int64_t records = 0;    // how many records begin in it
    std::string bytes;
};

// Cuts a CSV that comes piece by piece into runs of whole records, finding
// where records end as the record reader does: at a line break outside
// quotes (LF, CR LF or CR) after anything but line breaks. A quote opens or
// closes a quoted field wherever it stands: in a CSV that the reader takes,
// quotes stand only where that is so, and the first one that does not is
// the reader's error, inside the run that holds it. A run ends past a CR LF
// whole, so that each run counts its lines from its own first byte.
class CsvRunCutter {
  public:
    // Whether a run of this many records in this many bytes is ready to go.
    using RunIsFull = std::function<bool(std::int64_t records, std::size_t bytes)>;

    explicit CsvRunCutter(RunIsFull full) : full_(std::move(full)) {}
    // From the next run on.
    void CutRunsWhen(RunIsFull full) { full_ = std::move(full); }

    void Feed(std::string_view bytes);
    // The next run that is full, none until one is.
    [[nodiscard]] std::optional<CsvRun> TakeRun();
    // The whole records fed so far, however few; none when there are none.
    [[nodiscard]] std::optional<CsvRun> TakeWholeRecords();
    // After the last piece: what is left, the last record unended perhaps.
    [[nodiscard]] std::optional<CsvRun> TakeRest();
    // The bytes not yet in a run, which are no longer cut: after
    // TakeWholeRecords, a record begins there.
    [[nodiscard]] std::string TakeUncut();

    // The bytes since the last record ended: a record as long grows there.
    [[nodiscard]] std::size_t UnendedBytes() const { return pending_.size() - cut_; }
    // The line of the next byte that is not yet in a run.
    [[nodiscard]] std::int64_t NextLine() const { return firstLine_; }

  private:
    // Scans on until a full run can be cut, or to the end.
    void Scan(bool toTheEnd);
    bool AfterCr(std::size_t& i);
    void ScanQuoted(char c);
    std::size_t ScanUnquoted(std::size_t i);
    void MayCutAt(std::size_t next);
    CsvRun CutAt(std::size_t end, std::int64_t records, std::int64_t lines);

    RunIsFull full_;
    std::string pending_;  // from begin_ on: bytes not yet handed on
    std::size_t begin_ = 0;
    std::size_t scanned_ = 0;
    std::int64_t firstLine_ = 1;  // of pending_[begin_]
    // The last place after begin_ where a run may end, and what lies before it.
    std::size_t cut_ = 0;
    std::int64_t cutRecords_ = 0;
    std::int64_t cutLines_ = 0;
    // From begin_ to scanned_: records ended, line breaks, and the state there.
    std::int64_t records_ = 0;
    std::int64_t lines_ = 0;
    bool quoted_ = false;
    bool inRecord_ = false;
    bool afterCr_ = false;  // the byte before was a CR
    bool endAtCr_ = false;  // a record ended at that CR: a LF after it is part of the end
    bool dropLf_ = false;   // a run was cut at a CR: a LF that follows ends nothing more
    std::optional<CsvRun> ready_;
};

}  // namespace tessary
