/*
 * Turns the bytes of a segment CSV into rows of texts, stopping at the first fault with its line.
 * The bytes are checked as UTF-8, split into records, and the first record is read as the header,
 * which fixes the field that each cell position fills. Every later record is checked against that
 * header before its cells are moved into a row. No cell is read as a number here.
 */
#include "batch/segment_csv.h"

#include <algorithm>
#include <array>
#include <string>

#include "files/cp1252.h"
#include "model/segment_table.h"

namespace tessary {
namespace {

struct ColumnName {
    InputField field;
    std::string_view name;
    bool required;
};

// The columns a header line may name, in any order; only lining may be left out.
constexpr std::array<ColumnName, 11> kColumns = {{
    {InputField::ilsl, "start_station", true},
    {InputField::iusl, "end_station", true},
    {InputField::side, "location", true},
    {InputField::da, "drainage_area", true},
    {InputField::q, "discharge", true},
    {InputField::s, "slope", true},
    {InputField::ei, "erosion_index", true},
    {InputField::b, "bottom_width", true},
    {InputField::z1, "left_side_slope", true},
    {InputField::z2, "right_side_slope", true},
    {InputField::lining, "lining", false},
}};

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Names match exactly, case and blanks included: "Slope" is an unknown column.
std::optional<InputField> ColumnNamed(std::string_view name) {
    for (const ColumnName& c : kColumns) {
        if (c.name == name) {
            return c.field;
        }
    }
    return std::nullopt;
}

std::string Quoted(std::string_view name) {
    return "\"" + std::string(name) + "\"";
}

// The line of the first byte that is not UTF-8: a project file holds its texts
// in a single-byte code page, and such a byte would become "?" there.
std::optional<int> LineOfInvalidUtf8(std::string_view bytes) {
    const size_t valid = WellFormedUtf8Length(bytes);
    if (valid == bytes.size()) {
        return std::nullopt;
    }
    // Lines count from 1 and only line ends before the bad byte add to them: with two in front of
    // it, the answer is 3.
    int line = 1;
    for (size_t i = 0; i < valid; ++i) {
        if (EndsLine(bytes, i)) {
            ++line;
        }
    }
    return line;
}

using ColumnOrder = std::vector<InputField>;

struct Header {
    ColumnOrder columns;
    std::optional<CsvError> error;
};

// The columns come back in the order of the file, so that position i of a data record belongs to
// columns[i]. Unknown and repeated names are reported as they are met, missing ones only after the
// whole header has been read. On an error the columns are empty.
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
        // Without this check the later of two equal columns would silently overwrite the earlier
        // one in each row.
        if (std::find(header.columns.begin(), header.columns.end(), *column) !=
            header.columns.end()) {
            return fail("column " + Quoted(name) + " appears twice");
        }
        header.columns.push_back(*column);
    }
    for (const ColumnName& c : kColumns) {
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
        // Only a text of no length counts as empty; a single blank already makes the row the
        // designer's.
        if (!text.empty()) {
            row.fields.lining = std::move(text);
            row.designerMode = true;
        }
        return;
    }
    row.fields.Text(field) = std::move(text);
}

// Moves the texts out of the record, which is of no use afterwards. The record must have at least
// as many fields as there are columns; ReadSegmentCsv checks that first.
SegmentInput ReadRow(CsvRecord& record, const ColumnOrder& columns) {
    SegmentInput row;
    row.line = record.line;
    for (size_t i = 0; i < columns.size(); ++i) {
        Assign(row, columns[i], std::move(record.fields[i]));
    }
    return row;
}

SegmentCsv Failed(CsvError error) {
    return SegmentCsv{{}, std::move(error)};
}

}  // namespace

SegmentCsv ReadSegmentCsv(std::string_view bytes) {
    // The mark is dropped before the header is read, as it would otherwise stand in front of the
    // first column's name, which has to match exactly.
    if (bytes.starts_with(kByteOrderMark)) {
        bytes.remove_prefix(kByteOrderMark.size());
    }
    // This comes before the records are split, so a bad byte is reported even when an earlier line
    // has a quoting fault.
    if (const std::optional<int> line = LineOfInvalidUtf8(bytes)) {
        return Failed(CsvError{*line, "text is not UTF-8"});
    }
    CsvRecords csv = ReadCsvRecords(bytes);
    if (csv.error) {
        return Failed(std::move(*csv.error));
    }
    if (csv.records.empty()) {
        return Failed(CsvError{1, "no header line"});
    }
    Header header = ReadHeader(csv.records.front());
    if (header.error) {
        return Failed(std::move(*header.error));
    }
    SegmentCsv result;
    // Record 0 is the header, so data begins at 1; a file with a header alone gives no rows and no
    // error.
    for (size_t i = 1; i < csv.records.size(); ++i) {
        CsvRecord& record = csv.records[i];
        // Keeps ReadRow within the record's fields. With 11 columns named, a record of 10 fields
        // is refused with "10 fields where the header names 11".
        if (record.fields.size() != header.columns.size()) {
            return Failed(CsvError{record.line, std::to_string(record.fields.size()) +
                                                    " fields where the header names " +
                                                    std::to_string(header.columns.size())});
        }
        // Tested before the row is added: exactly kMaxSegments rows are accepted, and the error
        // names the line of the first one too many. The rows read so far are dropped with it.
        if (result.rows.size() == static_cast<size_t>(SegmentTable::kMaxSegments)) {
            return Failed(CsvError{record.line, "a project holds at most " +
                                                    std::to_string(SegmentTable::kMaxSegments) +
                                                    " segments"});
        }
        result.rows.push_back(ReadRow(record, header.columns));
    }
    return result;
}

}  // namespace tessary
