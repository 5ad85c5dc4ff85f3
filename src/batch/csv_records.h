#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessary {

// Where a CSV text could not be read, and why. Lines count from 1.
struct CsvError {
    int line = 0;
    std::string message;

    friend bool operator==(const CsvError&, const CsvError&) = default;
};

// One record of a CSV text and the line on which it begins.
struct CsvRecord {
    int line = 0;
    std::vector<std::string> fields;

    friend bool operator==(const CsvRecord&, const CsvRecord&) = default;
};

struct CsvRecords {
    std::vector<CsvRecord> records;
    std::optional<CsvError> error;
};

// Whether the byte at i ends a line: LF, or CR not followed by LF.
[[nodiscard]] inline bool EndsLine(std::string_view bytes, size_t i) {
    return bytes[i] == '\n' ||
           (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'));
}

// RFC 4180 records: quoted fields may hold commas, quotes (doubled) and line
// breaks; records end with CR LF, LF or CR; blank lines are skipped; blanks
// are part of a field. A stray quote or an unclosed quoted field is an error.
[[nodiscard]] CsvRecords ReadCsvRecords(std::string_view bytes);

}  // namespace tessary
