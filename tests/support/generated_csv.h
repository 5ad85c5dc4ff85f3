/*
 * Builds segment CSV text for tests from generated segments, with station, side and lining
 * replaced so that quoting and each listed lining occur at fixed intervals.
 */
#pragma once

#include <iterator>
#include <span>
#include <string>
#include <string_view>

#include "csv/results_csv.h"
#include "csv/segment_csv.h"
#include "support/segment_generator.h"

namespace tessary::test {

inline std::span<const CsvColumn> CsvColumnsWithoutRunoff() {
    // Relies on the runoff columns standing last in kCsvColumns.
    return std::span(kCsvColumns).first(kCsvColumnsWithoutRunoff);
}

// Segments of every kind, with cells that need quoting, as a CSV in the
// columns' usual order, without the runoff columns.
inline std::string GeneratedCsv(int rows) {
    // The fixed seed is meant to keep the rows the same from run to run.
    SegmentGenerator generator(20261216);
    const std::string_view linings[] = {"", "", "", "GRASS", "", "RRTP3", "", "BTGFM", "CONC"};
    std::string csv;
    CsvLineWriter header(csv);
    for (const CsvColumn& column : CsvColumnsWithoutRunoff()) {
        header.Text(column.name);
    }
    header.End();
    for (int i = 0; i < rows; ++i) {
        SegmentFields f = generator.Next();
        // The row index keeps stations distinct. Rows 0, 11, 22 carry a comma and quotes; rows 0,
        // 13, 26 a line break in the side.
        f.ilsl = std::to_string(i) + (i % 11 == 0 ? "+00, \"ramp\"" : "+00");
        f.side = i % 13 == 0 ? "MED\r\nwest" : "RT";
        CsvLineWriter line(csv);
        for (const CsvColumn& column : CsvColumnsWithoutRunoff()) {
            line.Text(column.field == InputField::lining ? linings[i % std::size(linings)]
                                                         : f.Text(column.field));
        }
        line.End();
    }
    return csv;
}

}  // namespace tessary::test
