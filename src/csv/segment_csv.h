#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "csv/csv_records.h"
#include "engine/segment_fields.h"
#include "files/project_file.h"
#include "model/segment.h"

namespace tessary {

// A column a header line may name, and the cell of a stored row that holds
// what was typed there.
struct CsvColumn {
    InputField field;
    std::string_view name;
    bool required;
    Cell Segment::*stored;
};

// The columns in any order; lining and the runoff columns may be left out. A
// designer's lining is stored in the row's Type.
inline constexpr std::array<CsvColumn, 13> kCsvColumns = {{
    {InputField::ilsl, "start_station", true, &Segment::ilsl},
    {InputField::iusl, "end_station", true, &Segment::iusl},
    {InputField::side, "location", true, &Segment::side},
    {InputField::da, "drainage_area", true, &Segment::da},
    {InputField::q, "discharge", true, &Segment::q},
    {InputField::s, "slope", true, &Segment::s},
    {InputField::ei, "erosion_index", true, &Segment::ei},
    {InputField::b, "bottom_width", true, &Segment::b},
    {InputField::z1, "left_side_slope", true, &Segment::z1},
    {InputField::z2, "right_side_slope", true, &Segment::z2},
    {InputField::lining, "lining", false, &Segment::Type},
    {InputField::c, "runoff_coefficient", false, &Segment::c},
    {InputField::tc, "time_of_concentration", false, &Segment::tc},
}};

// The columns a segment CSV had before the runoff columns, which a project's
// results name only when one of its segments holds them.
inline constexpr std::size_t kCsvColumnsWithoutRunoff = 11;

// The columns of a header line in their order.
using ColumnOrder = std::vector<InputField>;

// "start_station", "lining", ...
[[nodiscard]] std::string_view CsvColumnName(InputField field);

// One data row of the CSV, as the designer would type it into a fresh segment.
struct SegmentInput {
    std::int64_t line = 0;      // where its record begins in the CSV
    SegmentFields fields;       // lining is the designer's lining, or the box's initial "GRASS"
    bool designerMode = false;  // the row names its own lining

    // The cell of a column as the CSV gave it.
    [[nodiscard]] const std::string& Cell(InputField column) const;

    friend bool operator==(const SegmentInput&, const SegmentInput&) = default;
};

struct SegmentCsv {
    std::vector<SegmentInput> rows;
    std::optional<CsvError> error;
    ColumnOrder columns;  // as the header line names them
};

// The limits of a CSV are those of a project file: a CSV larger than a
// project file may be, or a cell longer than an item of one, is refused.
inline constexpr std::size_t kMaxSegmentCsvBytes = kMaxProjectFileBytes;
inline constexpr std::size_t kMaxSegmentCsvCellBytes = kMaxProjectItemBytes;

// Reads the data rows of a segment CSV (UTF-8, an optional byte order mark)
// from bytes that come piece by piece, and stops at the first fault (bad
// quoting, text that is not UTF-8, an unknown, repeated or missing column, a
// row whose field count differs from the header's, more rows than a project
// holds, a cell or a whole CSV over its limit): the result is then an error
// naming its line, and no rows.
//
// Given a sink, the reader hands over each row as soon as it is read and
// keeps none: the CSV may then hold any number of rows and be of any size,
// while a cell keeps its limit, unless the project's limits are asked for.
// Rows handed over before a fault stay handed over.
class SegmentCsvReader {
  public:
    using RowSink = std::function<void(SegmentInput&&)>;
    // Takes a data row's record, its cells not yet read (ReadSegmentRow);
    // it may move the cells away.
    using RecordSink = std::function<void(CsvRecord&)>;
    enum class Limits { Project, CellsOnly };
    // Whether the reader reads each row's cells or hands its record on.
    struct RecordsUnread {};

    SegmentCsvReader();
    explicit SegmentCsvReader(RowSink sink, Limits limits = Limits::CellsOnly);
    // Hands each data row's record on as it came, checked against the
    // header, for its cells to be read where the row is designed: a reader
    // that only splits the CSV keeps up with many threads designing.
    SegmentCsvReader(RecordsUnread, RecordSink sink, Limits limits = Limits::CellsOnly);
    // Where a CSV whose header has been read goes on: its columns and the
    // line of the next byte to come, which begins a record.
    struct Continuation {
        ColumnOrder columns;
        std::int64_t line = 1;
    };
    // Reads the data rows of a CSV from a byte on where a record begins, past
    // its header and byte order mark, as the reader of the whole CSV would.
    SegmentCsvReader(const Continuation& from, RowSink sink);
    SegmentCsvReader(const Continuation& from, RecordsUnread, RecordSink sink);
    ~SegmentCsvReader();
    SegmentCsvReader(const SegmentCsvReader&) = delete;
    SegmentCsvReader& operator=(const SegmentCsvReader&) = delete;

    // false once the CSV has failed: there is no use reading on.
    bool Feed(std::string_view bytes);
    // After the last bytes.
    [[nodiscard]] SegmentCsv Finish();

    // The header's columns, once the header line has been read.
    [[nodiscard]] const std::optional<ColumnOrder>& Columns() const;

  private:
    class State;
    std::unique_ptr<State> state_;
};

// The whole CSV at once.
[[nodiscard]] SegmentCsv ReadSegmentCsv(std::string_view bytes);

// A data row's cells, as a SegmentCsvReader that hands records on gave them
// (one for each column of the header, which began at `line`), read into a
// row: where its cells enter. The cells are moved away.
[[nodiscard]] SegmentInput ReadSegmentRow(std::int64_t line, std::span<std::string> cells,
                                          const ColumnOrder& columns);

}  // namespace tessary
