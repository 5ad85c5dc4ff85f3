/*
 * Turns the bytes of a segment CSV, given in pieces cut anywhere, into rows of input fields. The
 * reader passes the pieces to its State, whose record reader calls back into Take: the first
 * record settles the columns, and later ones go to a sink or are kept. The first error stays in
 * the State, makes further Feed calls return false and comes out of Finish, which is called last.
 * A reader made from a Continuation already knows its columns and takes its first record as a row.
 */
#include "csv/segment_csv.h"

#include <algorithm>
#include <array>
#include <string>

#include "files/cp1252.h"
#include "files/posix_file.h"
#include "model/segment_table.h"

namespace tessary {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A CSV at hand in memory is read in pieces of this size, as a file is.
constexpr std::size_t kFeedBytes = std::size_t{1} << 20;

// An incomplete UTF-8 sequence at the end of a piece is at most this long.
constexpr std::size_t kLongestIncompleteSequence = 3;

// Compares names exactly, so a name in other letter case is unknown.
std::optional<InputField> ColumnNamed(std::string_view name) {
    for (const CsvColumn& c : kCsvColumns) {
        if (c.name == name) {
            return c.field;
        }
    }
    return std::nullopt;
}

std::string Quoted(std::string_view name) {
    return "\"" + std::string(name) + "\"";
}

struct Header {
    ColumnOrder columns;
    std::optional<CsvError> error;
};

// Keeps the columns in the order the header names them, which is how cells find their fields
// later. An unknown or repeated name is reported before a missing column, since the required ones
// are looked for only after the whole header has passed.
Header ReadHeader(const CsvRecord& record) {
    Header header;
    const auto fail = [&record](std::string message) {
        return Header{{}, CsvError{record.line, std::move(message)}};
    };
    for (const std::string& name : record.fields) {
        const std::optional<InputField> column = ColumnNamed(name);
        if (!column) {
            return fail("unknown column " + Quoted(name));
        }
        if (std::find(header.columns.begin(), header.columns.end(), *column) !=
            header.columns.end()) {
            return fail("column " + Quoted(name) + " appears twice");
        }
        header.columns.push_back(*column);
    }
    for (const CsvColumn& c : kCsvColumns) {
        if (c.required && std::find(header.columns.begin(), header.columns.end(), c.field) ==
                              header.columns.end()) {
            return fail("missing column " + Quoted(c.name));
        }
    }
    return header;
}

void Assign(SegmentInput& row, InputField field, std::string text) {
    // An empty lining leaves the box at its initial text and the row to the
    // trial sequence.
    if (field == InputField::lining) {
        if (!text.empty()) {
            row.fields.lining = std::move(text);
            row.designerMode = true;
        }
        return;
    }
    row.fields.SetText(field, std::move(text));
}

SegmentInput ReadRow(CsvRecord& record, const ColumnOrder& columns) {
    return ReadSegmentRow(record.line, record.fields, columns);
}

}  // namespace

std::string_view CsvColumnName(InputField field) {
    for (const CsvColumn& c : kCsvColumns) {
        if (c.field == field) {
            return c.name;
        }
    }
    return {};
}

// Without designer mode the lining field still holds the box's initial text, which the CSV never
// gave, so the cell reads as empty. The empty string is static because a reference to it is
// returned.
const std::string& SegmentInput::Cell(InputField column) const {
    static const std::string kNoLining;
    if (column == InputField::lining && !designerMode) {
        return kNoLining;
    }
    return fields.Text(column);
}

// The stages a piece of the CSV goes through: the byte order mark at the
// start, the UTF-8 check (a character cut at the end of a piece waits for the
// next), the records, then the header and the rows.
class SegmentCsvReader::State {
  public:
    // The record callback captures this, so a State must stay where it was built; the reader holds
    // it by pointer for that.
    State(RowSink sink, RecordSink recordSink, Limits limits)
        : records_(kMaxSegmentCsvCellBytes, [this](CsvRecord& r) { return Take(r); }),
          sink_(std::move(sink)),
          recordSink_(std::move(recordSink)),
          projectLimits_(limits == Limits::Project) {
        // A header of more names than there are columns names one twice or
        // one that is unknown among the first of them.
        records_.KeepFields(kCsvColumns.size() + 1);
    }

    // Starts in the middle of a CSV: the line count goes on from the given line, no byte order
    // mark is looked for, and the project limits are off.
    State(const Continuation& from, RowSink sink, RecordSink recordSink)
        : records_(
              kMaxSegmentCsvCellBytes, [this](CsvRecord& r) { return Take(r); }, from.line),
          sink_(std::move(sink)),
          recordSink_(std::move(recordSink)),
          projectLimits_(false),
          startSettled_(true),
          columns_(from.columns) {
        records_.KeepFields(columns_->size());
    }

    bool Feed(std::string_view bytes) {
        if (error_) {
            return false;
        }
        if (!projectLimits_) {
            return FeedStart(bytes, false);
        }
        // Cannot wrap below zero, because total_ grows by no more than the room left.
        const std::size_t room = kMaxSegmentCsvBytes - total_;
        const bool over = bytes.size() > room;
        if (over) {
            bytes = bytes.substr(0, room);
        }
        total_ += bytes.size();
        // The part that fits is read before the size is reported, so an earlier error in it wins.
        // With 10 bytes of room and a piece of 25, the first 10 are read and then the size error
        // is set; a piece of exactly 10 passes.
        if (!FeedStart(bytes, false)) {
            return false;
        }
        if (over) {
            error_ = CsvError{records_.CurrentLine(),
                              "the CSV is larger than " + Megabytes(kMaxSegmentCsvBytes)};
        }
        return !error_;
    }

    // The empty last piece releases a start shorter than a byte order mark and turns a character
    // still cut off into an error; only then are the records finished. Call it once, as it moves
    // the rows and the error out.
    SegmentCsv Finish() {
        if (!error_ && FeedStart({}, true) && !records_.Finish()) {
            error_ = records_.Error();
        }
        // An empty CSV ends here, while a continuation without rows does not, its columns being
        // set from the start.
        if (!error_ && !columns_) {
            error_ = CsvError{1, "no header line"};
        }
        if (error_) {
            // Rows kept before the error are dropped; rows already handed to a sink are not taken
            // back.
            return SegmentCsv{{}, std::move(error_), {}};
        }
        return SegmentCsv{std::move(rows_), std::nullopt, *columns_};
    }

    [[nodiscard]] const std::optional<ColumnOrder>& Columns() const { return columns_; }

  private:
    // Holds back the first three bytes, however they are cut. If the first piece is only EF, it
    // waits; a next piece of BB BF and text completes the mark, which is dropped, and the text
    // goes on.
    bool FeedStart(std::string_view bytes, bool last) {
        if (!startSettled_) {
            const std::size_t needed =
                std::min(bytes.size(), kByteOrderMark.size() - start_.size());
            start_.append(bytes.substr(0, needed));
            bytes.remove_prefix(needed);
            if (start_.size() < kByteOrderMark.size() && !last) {
                return true;
            }
            startSettled_ = true;
            const std::string start = std::move(start_);
            // Never passed as the last piece, since the third byte may begin a character that goes
            // on in the bytes after it.
            if (!FeedText(start == kByteOrderMark ? std::string_view() : start, false)) {
                return false;
            }
        }
        return FeedText(bytes, last);
    }

    bool FeedText(std::string_view bytes, bool last) {
        std::string joined;
        std::string_view text = bytes;
        // The held bytes move into a string of their own, so that the text viewed below does not
        // lie in tail_ when tail_ is assigned again.
        if (!tail_.empty()) {
            joined = std::move(tail_);
            tail_.clear();
            joined.append(bytes);
            text = joined;
        }
        const std::size_t valid = WellFormedUtf8Length(text);
        // Complete records ahead of a bad byte are still delivered before the error is set.
        if (!records_.Feed(text.substr(0, valid))) {
            error_ = records_.Error();
            return false;
        }
        const std::string_view rest = text.substr(valid);
        if (!rest.empty()) {
            // Up to three leftover bytes may be a character cut short: C3 at the end of one piece
            // joins A9 at the start of the next. Malformed bytes this few wait too, and fail once
            // more text follows or the CSV ends.
            if (last || rest.size() > kLongestIncompleteSequence) {
                // A project file holds its texts in a single-byte code page,
                // where such a byte would become "?".
                error_ = CsvError{records_.CurrentLine(), "text is not UTF-8"};
                return false;
            }
            tail_ = rest;
        }
        return true;
    }

    // Called by the record reader for a finished record; a returned error stops the reading and
    // comes back through records_.Error().
    std::optional<CsvError> Take(CsvRecord& record) {
        if (!columns_) {
            Header header = ReadHeader(record);
            if (header.error) {
                return header.error;
            }
            columns_ = std::move(header.columns);
            records_.KeepFields(columns_->size());
            return std::nullopt;
        }
        // Compares fieldCount, not the kept fields, whose number KeepFields limits. ReadSegmentRow
        // relies on this check, as it takes one cell per column without looking at how many there
        // are.
        if (record.fieldCount != columns_->size()) {
            return CsvError{record.line, std::to_string(record.fieldCount) +
                                             " fields where the header names " +
                                             std::to_string(columns_->size())};
        }
        // Checked before counting, so exactly kMaxSegments rows pass and the next one fails.
        if (projectLimits_ && rowCount_ == SegmentTable::kMaxSegments) {
            return CsvError{record.line, "a project holds at most " +
                                             std::to_string(SegmentTable::kMaxSegments) +
                                             " segments"};
        }
        ++rowCount_;
        // A record sink goes first and gets the cells unread; otherwise ReadRow moves them out of
        // the record.
        if (recordSink_) {
            recordSink_(record);
        } else if (sink_) {
            sink_(ReadRow(record, *columns_));
        } else {
            rows_.push_back(ReadRow(record, *columns_));
        }
        return std::nullopt;
    }

    CsvRecordReader records_;
    RowSink sink_;           // none: the rows are kept, or their records handed on
    RecordSink recordSink_;  // the records of rows left unread
    bool projectLimits_;
    std::int64_t rowCount_ = 0;
    // Counted only under the project limits, byte order mark included.
    std::size_t total_ = 0;
    bool startSettled_ = false;
    std::string start_;  // the first bytes, until it is known whether they are a byte order mark
    std::string tail_;   // bytes at the end of the last piece that may begin a character
    // Unset until the header is read, which is how Take tells the header from a row.
    std::optional<ColumnOrder> columns_;
    std::vector<SegmentInput> rows_;
    std::optional<CsvError> error_;
};

// With neither sink the rows are gathered in memory and returned by Finish.
SegmentCsvReader::SegmentCsvReader()
    : state_(std::make_unique<State>(nullptr, nullptr, Limits::Project)) {}

SegmentCsvReader::SegmentCsvReader(RowSink sink, Limits limits)
    : state_(std::make_unique<State>(std::move(sink), nullptr, limits)) {}

SegmentCsvReader::SegmentCsvReader(RecordsUnread, RecordSink sink, Limits limits)
    : state_(std::make_unique<State>(nullptr, std::move(sink), limits)) {}

SegmentCsvReader::SegmentCsvReader(const Continuation& from, RowSink sink)
    : state_(std::make_unique<State>(from, std::move(sink), nullptr)) {}

SegmentCsvReader::SegmentCsvReader(const Continuation& from, RecordsUnread, RecordSink sink)
    : state_(std::make_unique<State>(from, nullptr, std::move(sink))) {}

// Needs at least as many cells as columns and leaves them moved from. Fields whose column the CSV
// lacks keep their initial values.
SegmentInput ReadSegmentRow(std::int64_t line, std::span<std::string> cells,
                            const ColumnOrder& columns) {
    SegmentInput row;
    row.line = line;
    for (size_t i = 0; i < columns.size(); ++i) {
        Assign(row, columns[i], std::move(cells[i]));
    }
    return row;
}

// Defined here because the pointer's deleter needs the complete State.
SegmentCsvReader::~SegmentCsvReader() = default;

bool SegmentCsvReader::Feed(std::string_view bytes) {
    return state_->Feed(bytes);
}

SegmentCsv SegmentCsvReader::Finish() {
    return state_->Finish();
}

const std::optional<ColumnOrder>& SegmentCsvReader::Columns() const {
    return state_->Columns();
}

SegmentCsv ReadSegmentCsv(std::string_view bytes) {
    SegmentCsvReader reader;
    for (std::size_t i = 0; i < bytes.size(); i += kFeedBytes) {
        // A false return needs no handling of its own, as Finish reports the error.
        if (!reader.Feed(bytes.substr(i, kFeedBytes))) {
            break;
        }
    }
    return reader.Finish();
}

}  // namespace tessary
