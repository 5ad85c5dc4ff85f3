#include "csv/csv_runs.h"

#include <array>
#include <utility>

namespace tessary {
namespace {

// The bytes that may change the state of the scan outside quotes.
constexpr std::array<bool, 256> kStopsScan = [] {
    std::array<bool, 256> stops{};
    stops['"'] = stops['\n'] = stops['\r'] = true;
    return stops;
}();

}  // namespace

void CsvRunCutter::Feed(std::string_view bytes) {
    if (begin_ > 0) {
        pending_.erase(0, begin_);
        scanned_ -= begin_;
        cut_ -= begin_;
        begin_ = 0;
    }
    pending_.append(bytes);
}

// The cut goes at `next` unless a record ended at a CR just before it,
// where it waits for the next byte: a LF belongs to that end.
void CsvRunCutter::MayCutAt(std::size_t next) {
    cut_ = next;
    cutRecords_ = records_;
    cutLines_ = lines_;
    if (!ready_ && full_(cutRecords_, cut_ - begin_)) {
        ready_ = CutAt(cut_, cutRecords_, cutLines_);
    }
}

CsvRun CsvRunCutter::CutAt(std::size_t end, std::int64_t records, std::int64_t lines) {
    CsvRun run{firstLine_, records, pending_.substr(begin_, end - begin_)};
    begin_ = end;
    firstLine_ += lines;
    records_ -= records;
    lines_ -= lines;
    cutRecords_ -= records;
    cutLines_ -= lines;
    return run;
}

// The byte at i after a CR: a LF is part of its line break, and of the end
// of a record there, which is cut past it; true when the byte is done with.
bool CsvRunCutter::AfterCr(std::size_t& i) {
    afterCr_ = false;
    if (pending_[i] == '\n') {
        if (dropLf_ && i == begin_) {
            begin_ = ++i;
            cut_ = begin_;
            dropLf_ = false;
            return true;
        }
        ++i;
        if (endAtCr_) {
            endAtCr_ = false;
            MayCutAt(i);
        }
        return true;
    }
    if (endAtCr_) {
        // Cut before this byte, which is scanned again.
        endAtCr_ = false;
        MayCutAt(i);
        return true;
    }
    return false;
}

void CsvRunCutter::ScanQuoted(char c) {
    if (c == '"') {
        quoted_ = false;
    } else if (c == '\n') {
        ++lines_;
    } else if (c == '\r') {
        ++lines_;
        afterCr_ = true;
    }
}

// From the byte at i outside quotes: a run of plain bytes, a quote or a
// line break; the byte after them.
std::size_t CsvRunCutter::ScanUnquoted(std::size_t i) {
    const std::size_t size = pending_.size();
    const char c = pending_[i++];
    if (!kStopsScan[static_cast<unsigned char>(c)]) {
        inRecord_ = true;
        while (i < size && !kStopsScan[static_cast<unsigned char>(pending_[i])]) {
            ++i;
        }
        return i;
    }
    if (c == '"') {
        quoted_ = true;
        inRecord_ = true;
        return i;
    }
    ++lines_;
    const bool ends = inRecord_;
    inRecord_ = false;
    if (ends) {
        ++records_;
    }
    if (c == '\r') {
        afterCr_ = true;
        endAtCr_ = ends;
    } else if (ends) {
        MayCutAt(i);
    }
    return i;
}

void CsvRunCutter::Scan(bool toTheEnd) {
    const std::size_t size = pending_.size();
    std::size_t i = scanned_;
    while (i < size && (toTheEnd || !ready_)) {
        if (afterCr_ && AfterCr(i)) {
            continue;
        }
        dropLf_ = false;
        if (quoted_) {
            ScanQuoted(pending_[i++]);
        } else {
            i = ScanUnquoted(i);
        }
    }
    scanned_ = i;
}

std::optional<CsvRun> CsvRunCutter::TakeRun() {
    if (!ready_) {
        Scan(false);
    }
    return std::exchange(ready_, std::nullopt);
}

std::optional<CsvRun> CsvRunCutter::TakeWholeRecords() {
    if (std::optional<CsvRun> run = TakeRun()) {
        return run;
    }
    Scan(true);
    if (ready_) {
        return std::exchange(ready_, std::nullopt);
    }
    if (endAtCr_ && scanned_ == pending_.size()) {
        // Whether a LF follows the CR is not known yet: the run ends at the
        // CR, and a LF that comes next is dropped.
        endAtCr_ = false;
        dropLf_ = true;
        cut_ = scanned_;
        cutRecords_ = records_;
        cutLines_ = lines_;
    }
    if (cutRecords_ == 0) {
        return std::nullopt;
    }
    return CutAt(cut_, cutRecords_, cutLines_);
}

std::optional<CsvRun> CsvRunCutter::TakeRest() {
    Scan(true);
    if (ready_) {
        return std::exchange(ready_, std::nullopt);
    }
    if (begin_ == pending_.size()) {
        return std::nullopt;
    }
    const std::int64_t records = records_ + (inRecord_ ? 1 : 0);
    CsvRun run{firstLine_, records, pending_.substr(begin_)};
    begin_ = pending_.size();
    firstLine_ += lines_;
    records_ = lines_ = cutRecords_ = cutLines_ = 0;
    cut_ = begin_;
    inRecord_ = false;
    return run;
}

}  // namespace tessary

namespace tessary {

std::string CsvRunCutter::TakeUncut() {
    std::string uncut = pending_.substr(begin_);
    pending_.clear();
    begin_ = scanned_ = cut_ = 0;
    return uncut;
}

}  // namespace tessary
