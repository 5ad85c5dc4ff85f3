/*
 * Splits a whole CSV text into records with libcsv in strict mode and notes the line on which each
 * one begins. ReadCsvRecords feeds the parser piece by piece, and libcsv calls back into a
 * RecordCollector that gathers fields until a record ends. The two share inRecord and recordLine:
 * the loop sets them before it parses a piece, and the end of a record clears the flag. Any error
 * gives up the records already read.
 */
#include "batch/csv_records.h"

#include <csv.h>

namespace tessary {
namespace {

// Collects records as libcsv reports their fields and ends.
struct RecordCollector {
    std::vector<CsvRecord> records;
    std::vector<std::string> fields;
    int recordLine = 0;
    bool inRecord = false;

    static void OnField(void* text, size_t length, void* self) {
        auto& collector = *static_cast<RecordCollector*>(self);
        collector.fields.emplace_back(
            text == nullptr ? std::string() : std::string(static_cast<char*>(text), length));
    }
    static void OnRecordEnd(int, void* self) {
        auto& collector = *static_cast<RecordCollector*>(self);
        collector.records.push_back(CsvRecord{collector.recordLine, std::move(collector.fields)});
        // A moved-from vector has unspecified content, so it is emptied before the next record's
        // fields arrive.
        collector.fields.clear();
        collector.inRecord = false;
    }
};

// libcsv trims blanks around unquoted fields by default; RFC 4180 keeps them.
int NoBlankIsTrimmed(unsigned char) {
    return 0;
}

// A strict libcsv parser that keeps blanks; freed with its scope.
class StrictParser {
  public:
    StrictParser() : ready_(csv_init(&parser_, CSV_STRICT | CSV_STRICT_FINI) == 0) {
        if (ready_) {
            csv_set_space_func(&parser_, NoBlankIsTrimmed);
        }
    }
    ~StrictParser() {
        // The parser's buffer is released here, which is also why copying is deleted: two copies
        // would free the same buffer.
        if (ready_) {
            csv_free(&parser_);
        }
    }
    StrictParser(const StrictParser&) = delete;
    StrictParser& operator=(const StrictParser&) = delete;

    [[nodiscard]] bool ready() const { return ready_; }
    csv_parser* get() { return &parser_; }

  private:
    csv_parser parser_{};
    bool ready_ = false;
};

// CSV_EPARSE covers every syntax error, so the caller words it for the place where it arose; other
// codes, such as lack of memory, keep libcsv's own text.
std::string ErrorText(int error, std::string_view parseError) {
    return error == CSV_EPARSE ? std::string(parseError) : std::string(csv_strerror(error));
}

bool IsLineBreak(char c) {
    return c == '\r' || c == '\n';
}

}  // namespace

CsvRecords ReadCsvRecords(std::string_view bytes) {
    StrictParser parser;
    if (!parser.ready()) {
        return CsvRecords{{}, CsvError{1, "out of memory"}};
    }

    RecordCollector collector;
    int line = 1;
    // Fed one line at a time: a record can only end on a line break, so every
    // record and error knows its line.
    size_t begin = 0;
    while (begin < bytes.size()) {
        const size_t lineBreak = bytes.find_first_of("\r\n", begin);
        const size_t end = lineBreak == std::string_view::npos ? bytes.size() : lineBreak + 1;
        const std::string_view piece = bytes.substr(begin, end - begin);
        // A piece that is a bare line break outside a record is a blank line or the LF of a CR LF,
        // so it starts nothing. Inside a quoted field inRecord is still set, and recordLine stays
        // at the record's first line.
        if (!collector.inRecord && !IsLineBreak(piece.front())) {
            collector.inRecord = true;
            collector.recordLine = line;
        }
        if (csv_parse(parser.get(), piece.data(), piece.size(), RecordCollector::OnField,
                      RecordCollector::OnRecordEnd, &collector) != piece.size()) {
            return CsvRecords{
                {}, CsvError{line, ErrorText(csv_error(parser.get()), "misplaced double quote")}};
        }
        if (lineBreak != std::string_view::npos && EndsLine(bytes, lineBreak)) {
            ++line;
        }
        begin = end;
    }
    // Ends a last record that has no line break. An unclosed quote has swallowed the text up to
    // its end, so the error names the line where that record began, not the last one.
    if (csv_fini(parser.get(), RecordCollector::OnField, RecordCollector::OnRecordEnd,
                 &collector) != 0) {
        return CsvRecords{{},
                          CsvError{collector.recordLine,
                                   ErrorText(csv_error(parser.get()), "unclosed quoted field")}};
    }
    return CsvRecords{std::move(collector.records), std::nullopt};
}

}  // namespace tessary
