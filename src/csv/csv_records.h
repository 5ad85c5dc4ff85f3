#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessary {

// Where a CSV text could not be read, and why. Lines count from 1.
struct CsvError {
    std::int64_t line = 0;
    std::string message;

    friend bool operator==(const CsvError&, const CsvError&) = default;
};

// The message of a CSV that memory ran short for: not a fault of the CSV.
inline constexpr std::string_view kCsvOutOfMemory = "out of memory";

// One record of a CSV text and the line on which it begins. Fields beyond
// the reader's keep limit are counted but not kept.
struct CsvRecord {
    std::int64_t line = 0;
    std::vector<std::string> fields;
    std::size_t fieldCount = 0;

    friend bool operator==(const CsvRecord&, const CsvRecord&) = default;
};

// Whether the byte at i ends a line: LF, or CR not followed by LF.
[[nodiscard]] inline bool EndsLine(std::string_view bytes, size_t i) {
    return bytes[i] == '\n' ||
           (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'));
}

// Reads RFC 4180 records from bytes that come piece by piece: quoted fields
// may hold commas, quotes (doubled) and line breaks; records end with CR LF,
// LF or CR; blank lines are skipped; blanks are part of a field. A stray quote
// or an unclosed quoted field is an error, and so is a field longer than the
// cell limit, found as soon as it grows past it.
class CsvRecordReader {
  public:
    // Takes each record as it ends and may move its fields away; an error it
    // returns ends the reading.
    using RecordSink = std::function<std::optional<CsvError>(CsvRecord&)>;

    // `firstLine` is the line of the first byte to come: a CSV read from
    // somewhere past its start counts its lines from there.
    CsvRecordReader(std::size_t maxCellBytes, RecordSink sink, std::int64_t firstLine = 1);
    ~CsvRecordReader();
    CsvRecordReader(const CsvRecordReader&) = delete;
    CsvRecordReader& operator=(const CsvRecordReader&) = delete;

    // Fields of a record beyond this many are counted, not kept.
    void KeepFields(std::size_t count);

    // false once the reading has failed: more bytes change nothing.
    bool Feed(std::string_view bytes);
    // The end of the bytes: the last record ends, an open quote is an error.
    bool Finish();

    [[nodiscard]] const std::optional<CsvError>& Error() const;
    // The line of the next byte to come.
    [[nodiscard]] std::int64_t CurrentLine() const;

  private:
    class Parser;
    std::unique_ptr<Parser> parser_;
};

}  // namespace tessary
