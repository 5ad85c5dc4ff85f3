/*
 * Checks the CSV texts of lining quantities on a small project whose figures can be worked out by
 * hand. Row, Project and Assumptions build the input; ComputeQuantities turns table and
 * assumptions into quantities, which go out as a line per segment or as totals per pay item and
 * side. The last test checks that results lines end with the same quantities when they are given
 * the assumptions, both for a stored project and for a row just designed.
 */
#include "csv/quantities_csv.h"

#include <gtest/gtest.h>

#include "design/row_design.h"

namespace tessary {
namespace {

// P = 4 + 2 x 1.25 x 2 = 9 ft and L = 300 ft: A = 300 SY; with riprap 1.5 ft
// thick 150 CY, with concrete 0.75 ft thick 75 CY.
Segment Row(const char* start, const char* end, const char* side, const char* type) {
    // A side slope of 0.75 makes the slope length a round figure: the root of 1 + 0.75 x 0.75 is
    // 1.25 per foot of depth.
    Segment row;
    row.ilsl = start;
    row.iusl = end;
    row.side = side;
    row.b = "4";
    row.z1 = "0.75";
    row.z2 = "0.75";
    row.Dp = "2.0";
    row.Type = type;
    return row;
}

SegmentTable Project() {
    SegmentTable table;
    table.ResizePreserving(5);
    table.StoreRow(0, Row("10+00", "13+00", "LT", "Grass"));
    // The end station without its plus sign counts as 16+00, so this segment is 300 ft long as
    // well.
    table.StoreRow(1, Row("13+00", "1600", "RT", "**RRTP3"));
    // The comma makes the cell need quotes, and the text is none of LT, RT and MED, so the totals
    // put it under "other".
    table.StoreRow(2, Row("16+00", "19+00", "MED, ramp", "CONC"));
    table.StoreRow(3, Row("19+00", "22+00", "LT", "*Grass"));
    return table;  // and row 4, added but never calculated
}

// What isn't set here keeps its default, such as the weight of riprap: 150 CY come out as 225
// tons, 1.5 a cubic yard.
QuantityAssumptions Assumptions() {
    QuantityAssumptions assumptions;
    assumptions.tp3ThicknessFt = 1.5;
    assumptions.concreteThicknessFt = 0.75;
    return assumptions;
}

// A segment without quantities keeps its line, with the reason in the last column; that reason is
// quoted when it holds a comma.
TEST(QuantitiesCsv, LinePerSegmentWithTheReasonsOfThoseWithout) {
    const SegmentTable table = Project();
    EXPECT_EQ(QuantitiesCsv(table, ComputeQuantities(table, Assumptions())),
              "segment,start_station,end_station,side,type,length,lined_height,lined_perimeter,"
              "area_sy,seeding_sy,glass_fiber_mat_sy,soil_reinforcing_mat_sy,riprap_cy,"
              "riprap_tons,filter_fabric_sy,concrete_cy,note\r\n"
              "1,10+00,13+00,LT,Grass,300,2,9,300,300,,,,,,,\r\n"
              "2,13+00,1600,RT,**RRTP3,300,2,9,300,,,,150,225,300,,\r\n"
              "3,16+00,19+00,\"MED, ramp\",CONC,300,2,9,300,,,,,,,75,\r\n"
              "4,19+00,22+00,LT,*Grass,,,,,,,,,,,,\"*Grass: grass was assumed, no depth was "
              "computed\"\r\n"
              "5,,,,,,,,,,,,,,,,not calculated\r\n");
}

// The last line counts the assumed grass under LT and the segment never calculated, whose side is
// empty, under "other".
TEST(QuantitiesCsv, TotalsPerPayItemBySide) {
    const SegmentTable table = Project();
    EXPECT_EQ(QuantityTotalsCsv(ComputeQuantities(table, Assumptions()).totals),
              "pay_item,unit,LT,RT,MED,other,total\r\n"
              "seeding,SY,300,0,0,0,300\r\n"
              "glass_fiber_mat,SY,0,0,0,0,0\r\n"
              "soil_reinforcing_mat,SY,0,0,0,0,0\r\n"
              "riprap_cy,CY,0,150,0,0,150\r\n"
              "riprap_tons,TON,0,225,0,0,225\r\n"
              "filter_fabric,SY,0,300,0,0,300\r\n"
              "concrete_cy,CY,0,0,0,75,75\r\n"
              "without_quantities,segments,1,0,0,1,2\r\n");
}

// Riprap segments whose quantities a double holds, but not their sums: the
// sums say so in words rather than as "inf".
TEST(QuantitiesCsv, TotalsTooLargeToComputeSayIt) {
    // One vast segment has 6e300 x 1.7e7 x 1.5 / 27 = 5.7e306 CY, which a double holds, as it does
    // each product on the way. Sixty of them make 3.4e308, beyond the largest double of about
    // 1.8e308.
    constexpr int kVast = 60;
    SegmentTable table;
    table.ResizePreserving(kVast + 1);
    Segment vast = Row("-8500000", "8500000", "RT", "RRTP3");
    vast.b = "6e300";
    for (int i = 0; i < kVast; ++i) {
        table.StoreRow(i, vast);
    }
    // An ordinary segment on the other side: its 150 CY must still show under LT while RT and the
    // total overflow.
    table.StoreRow(kVast, Row("10+00", "13+00", "LT", "RRTP3"));
    const std::string csv = QuantityTotalsCsv(ComputeQuantities(table, Assumptions()).totals);
    EXPECT_NE(csv.find("\r\nriprap_cy,CY,150,too large to compute,0,0,too large to compute\r\n"),
              std::string::npos)
        << csv;
    EXPECT_TRUE(csv.ends_with("\r\nwithout_quantities,segments,0,0,0,0,0\r\n")) << csv;
}

TEST(QuantitiesCsv, ResultsEndWithTheSameQuantities) {
    const SegmentTable table = Project();
    const QuantityAssumptions assumptions = Assumptions();
    const std::string plain = ProjectResultsCsv(table);
    const std::string with = ProjectResultsCsv(table, &assumptions);
    const std::string addedHeader =
        ",length,area_sy,riprap_cy,riprap_tons,filter_fabric_sy,concrete_cy\r\n";
    // Six cells for each of the five segments; those without quantities get six empty ones, so
    // that all lines keep the same number of columns.
    const std::string addedCells[] = {",300,300,,,,\r\n", ",300,300,150,225,300,\r\n",
                                      ",300,300,,,,75\r\n", ",,,,,,\r\n", ",,,,,,\r\n"};
    // Each line is the line without quantities, its CR LF replaced by them.
    std::string expected;
    std::size_t from = 0;
    for (std::size_t line = 0; line < 6; ++line) {
        const std::size_t end = plain.find("\r\n", from);
        expected += plain.substr(from, end - from);
        expected += line == 0 ? addedHeader : addedCells[line - 1];
        // Steps over the CR LF. Searching for it splits the text rightly only because no cell of
        // this project holds a line break.
        from = end + 2;
    }
    EXPECT_EQ(with, expected);

    // A designed row's line takes them from the row it stores.
    SegmentInput input;
    input.fields = {"10+00", "13+00", "4.2", "12.5", "0.012", "3", "2", "3", "3"};
    const DesignedRow designed = DesignSegmentRow(input);
    ASSERT_TRUE(designed.stored);
    std::string line;
    AppendDesignResultsLine(line, {InputField::ilsl}, input, designed, &assumptions);
    const LiningQuantities q = *QuantitiesOf(*designed.stored, assumptions).quantities;
    std::string cells;
    CsvLineWriter writer(cells);
    // Grass fills only length and area among the added columns, so four empty cells follow these
    // two.
    for (const double value : {q.length.value(), q.areaSy.value()}) {
        writer.Number(value);
    }
    EXPECT_TRUE(line.ends_with("," + cells + ",,,,\r\n")) << line;

    // Without a discharge the row isn't stored and has no quantities. Six of the commas belong to
    // the six quantity cells, the seventh to the empty safety factor before them.
    input.fields.q = "";
    std::string notStored;
    AppendDesignResultsLine(notStored, {InputField::ilsl}, input, DesignSegmentRow(input),
                            &assumptions);
    EXPECT_TRUE(notStored.ends_with(",,,,,,,\r\n")) << notStored;
}

}  // namespace
}  // namespace tessary
