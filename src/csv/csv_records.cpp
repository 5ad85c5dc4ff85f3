#include "csv/csv_records.h"

#include <csv.h>
#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "files/posix_file.h"

namespace tessary {
namespace {

// A long line goes to libcsv in pieces of at most this size, so that a cell
// over the limit is found while it grows, not after it has filled memory.
constexpr std::size_t kPieceBytes = std::size_t{1} << 20;

// libcsv trims blanks around unquoted fields by default; RFC 4180 keeps them.
int NoBlankIsTrimmed(unsigned char) {
    return 0;
}

// libcsv grows a cell's buffer by a fixed block each time it is full, which
// copies a long cell over and over; this keeps the room it has and at least
// doubles it when more is needed.
void* GrowGeometrically(void* buffer, std::size_t size) {
    const std::size_t room = buffer == nullptr ? 0 : malloc_usable_size(buffer);
    if (size <= room) {
        return buffer;
    }
    return std::realloc(buffer, std::max(size, 2 * room));
}

std::string ErrorText(int error, std::string_view parseError) {
    switch (error) {
        case CSV_EPARSE:
            return std::string(parseError);
        case CSV_ENOMEM:
            return std::string(kCsvOutOfMemory);
        default:
            return csv_strerror(error);
    }
}

bool IsLineBreak(char c) {
    return c == '\r' || c == '\n';
}

// The end of the next piece: just past the first line break within
// kPieceBytes of `begin`, or kPieceBytes on, or the end of the bytes.
std::size_t PieceEnd(std::string_view bytes, std::size_t begin) {
    const std::size_t length = std::min(bytes.size() - begin, kPieceBytes);
    const char* const first = bytes.data() + begin;
    const void* lf = std::memchr(first, '\n', length);
    const std::size_t searched =
        lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - first) : length;
    const void* cr = std::memchr(first, '\r', searched);
    const std::size_t lineBreak =
        cr ? static_cast<std::size_t>(static_cast<const char*>(cr) - first) : searched;
    return begin + (lineBreak < length ? lineBreak + 1 : length);
}

}  // namespace

// A strict libcsv parser that keeps blanks, fed line by line so that every
// record and error knows its line: a record can only end on a line break.
class CsvRecordReader::Parser {
  public:
    Parser(std::size_t maxCellBytes, RecordSink sink, std::int64_t firstLine)
        : ready_(csv_init(&parser_, CSV_STRICT | CSV_STRICT_FINI) == 0),
          maxCellBytes_(maxCellBytes),
          sink_(std::move(sink)),
          line_(firstLine) {
        if (ready_) {
            csv_set_space_func(&parser_, NoBlankIsTrimmed);
            csv_set_realloc_func(&parser_, GrowGeometrically);
        } else {
            error_ = CsvError{firstLine, std::string(kCsvOutOfMemory)};
        }
    }
    ~Parser() {
        if (ready_) {
            csv_free(&parser_);
        }
    }
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;

    void KeepFields(std::size_t count) { keep_ = count; }

    bool Feed(std::string_view bytes) {
        if (error_) {
            return false;
        }
        if (pendingCr_ && !bytes.empty()) {
            pendingCr_ = false;
            if (bytes.front() != '\n') {
                ++line_;
            }
        }
        std::size_t begin = 0;
        while (begin < bytes.size()) {
            const std::size_t end = PieceEnd(bytes, begin);
            const std::string_view piece = bytes.substr(begin, end - begin);
            const bool startsRecord = !inRecord_ && !IsLineBreak(piece.front());
            if (startsRecord) {
                inRecord_ = true;
                current_.line = line_;
            }
            if (startsRecord && IsPlainLine(piece)) {
                if (!TakePlainLine(piece)) {
                    return false;
                }
            } else if (!FeedPiece(piece)) {
                return false;
            }
            if (piece.back() == '\n') {
                ++line_;
            } else if (piece.back() == '\r') {
                if (end == bytes.size()) {
                    pendingCr_ = true;
                } else if (bytes[end] != '\n') {
                    ++line_;
                }
            }
            begin = end;
        }
        return true;
    }

    bool Finish() {
        if (error_) {
            return false;
        }
        if (csv_fini(&parser_, OnField, OnRecordEnd, this) != 0 && !error_) {
            error_ =
                CsvError{current_.line, ErrorText(csv_error(&parser_), "unclosed quoted field")};
        }
        return !error_;
    }

    [[nodiscard]] const std::optional<CsvError>& Error() const { return error_; }
    [[nodiscard]] std::int64_t CurrentLine() const { return line_ + (pendingCr_ ? 1 : 0); }

  private:
    bool FeedPiece(std::string_view piece) {
        if (csv_parse(&parser_, piece.data(), piece.size(), OnField, OnRecordEnd, this) !=
                piece.size() &&
            !error_) {
            error_ = CsvError{line_, ErrorText(csv_error(&parser_), "misplaced double quote")};
        }
        // The cell being read so far; entry_pos is the length of libcsv's entry.
        if (!error_ && parser_.entry_pos > maxCellBytes_) {
            CellTooLong();
        }
        return !error_;
    }

    // A whole line without a double quote, short enough that no cell of it
    // can be too long: its record is its cells between the commas, as libcsv
    // would read it, so it is split here without libcsv's byte-by-byte
    // states and calls. Most lines of a segment CSV are such lines.
    [[nodiscard]] bool IsPlainLine(std::string_view piece) const {
        return IsLineBreak(piece.back()) && piece.size() <= maxCellBytes_ &&
               std::memchr(piece.data(), '"', piece.size()) == nullptr;
    }

    // The line's record, handed on as libcsv's calls hand it on.
    bool TakePlainLine(std::string_view piece) {
        std::string_view rest = piece.substr(0, piece.size() - 1);
        for (;;) {
            const std::size_t comma = rest.find(',');
            const std::string_view cell = rest.substr(0, comma);
            ++current_.fieldCount;
            if (current_.fields.size() < keep_) {
                current_.fields.emplace_back(cell);
            }
            if (comma == std::string_view::npos) {
                break;
            }
            rest.remove_prefix(comma + 1);
        }
        OnRecordEnd(0, this);
        return !error_;
    }

    void CellTooLong() {
        error_ = CsvError{current_.line, "a cell is longer than " + Megabytes(maxCellBytes_)};
    }

    static void OnField(void* text, std::size_t length, void* self) {
        auto& parser = *static_cast<Parser*>(self);
        if (parser.error_) {
            return;
        }
        if (length > parser.maxCellBytes_) {
            parser.CellTooLong();
            return;
        }
        ++parser.current_.fieldCount;
        if (parser.current_.fields.size() < parser.keep_) {
            parser.current_.fields.emplace_back(
                text == nullptr ? std::string() : std::string(static_cast<char*>(text), length));
        }
    }

    static void OnRecordEnd(int, void* self) {
        auto& parser = *static_cast<Parser*>(self);
        if (parser.error_) {
            return;
        }
        parser.error_ = parser.sink_(parser.current_);
        // The record's room serves the next one.
        parser.current_.fields.clear();
        parser.current_.fieldCount = 0;
        parser.inRecord_ = false;
    }

    csv_parser parser_{};
    bool ready_ = false;
    std::size_t maxCellBytes_;
    std::size_t keep_ = std::numeric_limits<std::size_t>::max();
    RecordSink sink_;
    CsvRecord current_;
    bool inRecord_ = false;
    std::int64_t line_;
    bool pendingCr_ = false;  // a CR ended the bytes: whether an LF follows is not known yet
    std::optional<CsvError> error_;
};

CsvRecordReader::CsvRecordReader(std::size_t maxCellBytes, RecordSink sink, std::int64_t firstLine)
    : parser_(std::make_unique<Parser>(maxCellBytes, std::move(sink), firstLine)) {}

CsvRecordReader::~CsvRecordReader() = default;

void CsvRecordReader::KeepFields(std::size_t count) {
    parser_->KeepFields(count);
}

bool CsvRecordReader::Feed(std::string_view bytes) {
    return parser_->Feed(bytes);
}

bool CsvRecordReader::Finish() {
    return parser_->Finish();
}

const std::optional<CsvError>& CsvRecordReader::Error() const {
    return parser_->Error();
}

std::int64_t CsvRecordReader::CurrentLine() const {
    return parser_->CurrentLine();
}

}  // namespace tessary
