#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "batch/csv_records.h"
#include "engine/segment_fields.h"

namespace tessary {

// One data row of the CSV, as the designer would type it into a fresh segment.
struct SegmentInput {
    int line = 0;               // where its record begins in the CSV
    SegmentFields fields;       // lining is the designer's lining, or the box's initial "GRASS"
    bool designerMode = false;  // the row names its own lining

    friend bool operator==(const SegmentInput&, const SegmentInput&) = default;
};

struct SegmentCsv {
    std::vector<SegmentInput> rows;
    std::optional<CsvError> error;
};

// The data rows of a segment CSV (UTF-8, an optional byte order mark). Any
// fault (bad quoting, text that is not UTF-8, an unknown, repeated or missing
// column, a row whose field count differs from the header's, more rows than a
// project holds) gives an error naming its line and no rows.
[[nodiscard]] SegmentCsv ReadSegmentCsv(std::string_view bytes);

}  // namespace tessary
