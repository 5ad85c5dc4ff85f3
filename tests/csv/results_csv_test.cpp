/*
 * Checks how results are written as CSV, from single cells up to whole projects. CsvLineWriter
 * quotes cells, shortens numbers and hands long lines on in pieces; the design results put a row's
 * inputs, outcome and shear figures on one line; the project results do so from the texts a
 * project stores. Most tests read the text back with the record reader through ReadBack, or
 * compare it with figures computed separately by AssessLining. Row and AtStations make the input
 * segments that the tests vary.
 */
#include "csv/results_csv.h"

#include <gtest/gtest.h>

#include <map>

#include "csv/csv_records.h"
#include "engine/lining_comparison.h"
#include "quantities/quantity_assumptions.h"
#include "support/mixed_segment_rows.h"
#include "support/segment_generator.h"

namespace tessary {
namespace {

using Records = std::vector<std::vector<std::string>>;

// The records of a CSV text, as the segment CSV reader reads them.
Records ReadBack(std::string_view text) {
    Records records;
    // The callback copies each record's fields out as it comes, and its empty return value tells
    // the reader to go on.
    CsvRecordReader reader(std::size_t{1} << 20, [&records](CsvRecord& record) {
        records.push_back(record.fields);
        return std::optional<CsvError>();
    });
    EXPECT_TRUE(reader.Feed(text));
    EXPECT_TRUE(reader.Finish());
    return records;
}

// Commas, quotes, line breaks and blanks or tabs at either end call for quotes; a blank inside a
// cell or a letter outside ASCII does not. A cell of a single quote becomes four: the opening one,
// the quote doubled, and the closing one.
TEST(CsvLineWriter, QuotesOnlyTheCellsThatNeedItAndReadsBack) {
    const std::vector<std::string> cells = {
        "10+00",    "",       "a,b",    "say \"hi\"", "two\r\nlines",
        "lone\rcr", " lead",  "trail ", "\ttab",      std::string("\xC3\xBC") + "ber",
        "\"",       "in side"};
    std::string line;
    CsvLineWriter writer(line);
    for (const std::string& cell : cells) {
        writer.Text(cell);
    }
    writer.End();
    EXPECT_EQ(line,
              "10+00,,\"a,b\",\"say \"\"hi\"\"\",\"two\r\nlines\",\"lone\rcr\",\" lead\","
              "\"trail \",\"\ttab\",\xC3\xBC"
              "ber,\"\"\"\",in side\r\n");
    EXPECT_EQ(ReadBack(line), Records{cells});
}

TEST(CsvLineWriter, NumbersAreTheShortestTextThatReadsBack) {
    std::string line;
    CsvLineWriter writer(line);
    // A missing number still takes up its cell, as the two commas in a row show, so later cells
    // stay in their columns.
    for (const std::optional<double> value :
         {std::optional(0.1), std::optional(2.5e-7), std::optional<double>(), std::optional(3.0),
          std::optional(1.0 / 3)}) {
        writer.Number(value);
    }
    writer.End();
    EXPECT_EQ(line, "0.1,2.5e-07,,3,0.3333333333333333\r\n");
}

// A line of long cells is handed on as it is made: the same bytes as the
// line built whole, while the writer never holds more than kSpillBytes.
TEST(CsvLineWriter, LongCellsGoToTheSpillAsTheyCome) {
    const std::size_t spill = CsvLineWriter::kSpillBytes;
    std::string quoted;
    // Far longer than the writer may hold, with a comma, quotes and line breaks in it, so that a
    // piece may end anywhere among doubled quotes.
    while (quoted.size() < 2 * spill) {
        quoted += "say \"hi\", then\r\n";
    }
    // The lines differ in where the limit falls: never reached, passed inside one plain cell,
    // passed by blanks before it is plain what the cell holds, and passed only because quotes are
    // doubled.
    const std::vector<std::vector<std::string>> lines = {
        {"short", "a,b"},
        {std::string(3 * spill, 'x'), "10+00", std::string(spill, 'y')},
        {" " + std::string(spill - 1, ' ') + "4", quoted, "tail"},
        {std::string(spill - 3, '"'), std::string(spill / 2, 'z'), std::string(spill / 2, 'w')},
    };
    for (const std::vector<std::string>& cells : lines) {
        SCOPED_TRACE(cells.front().substr(0, 8));
        std::string whole;
        CsvLineWriter wholeWriter(whole);
        std::string spilled;
        std::string held;
        std::size_t mostHeld = 0;
        // The lambda looks at the size of `held` at each hand-over, when the writer has the most
        // to hold.
        CsvLineWriter writer(held, [&](std::string_view bytes) {
            mostHeld = std::max(mostHeld, held.size());
            spilled += bytes;
        });
        for (const std::string& cell : cells) {
            wholeWriter.Text(cell);
            writer.Text(cell);
            writer.Number(0.5);
            wholeWriter.Number(0.5);
        }
        wholeWriter.End();
        writer.End();
        // Measured once more, because what is left after End stays in `held` and doesn't pass
        // through the lambda.
        mostHeld = std::max(mostHeld, held.size());
        // The line is what was handed on followed by what is still held. EXPECT_TRUE keeps a
        // failure from printing both long texts.
        EXPECT_TRUE(spilled + held == whole);
        EXPECT_LE(mostHeld, spill);
    }
}

// The cells of one results line by column name.
std::map<std::string, std::string> ByColumn(const std::string& header, const std::string& line) {
    // The header and the line are read as one CSV text, so quoted cells with commas come back
    // whole. Both must have the same number of cells for the names to fit.
    const Records records = ReadBack(header + line);
    EXPECT_EQ(records.size(), 2u);
    EXPECT_EQ(records.at(0).size(), records.at(1).size());
    std::map<std::string, std::string> cells;
    for (std::size_t i = 0; i < records.at(0).size(); ++i) {
        cells[records[0][i]] = records[1][i];
    }
    return cells;
}

// Makes a segment that the design can store, given a fitting discharge and slope. The comma in the
// end station makes every results line contain a quoted cell.
SegmentInput Row(std::string q, std::string s, std::string lining = "") {
    SegmentInput input;
    input.fields.ilsl = "10+00";
    input.fields.iusl = "12+50, ramp";
    input.fields.side = "LT";
    input.fields.da = "4.2";
    input.fields.q = std::move(q);
    input.fields.s = std::move(s);
    input.fields.ei = "3";
    input.fields.b = "2";
    input.fields.z1 = "3";
    input.fields.z2 = "4";
    // A lining counts as the designer's choice, so text and mode are set together; without one the
    // design picks the lining itself.
    if (!lining.empty()) {
        input.fields.lining = std::move(lining);
        input.designerMode = true;
    }
    return input;
}

// Works on its own copy, so a case can change the stations and nothing else.
SegmentInput AtStations(SegmentInput input, std::string start, std::string end) {
    input.fields.ilsl = std::move(start);
    input.fields.iusl = std::move(end);
    return input;
}

// `expected` may leave columns out, but the three shear cells are checked in every case: without a
// `figuresOf` they must be empty.
struct DesignedCase {
    const char* name;
    SegmentInput input;
    std::map<std::string, std::string> expected;  // the cells checked
    std::optional<Lining> figuresOf;              // whose shear figures the line shows
};

TEST(DesignResults, LineHoldsTheInputsAsGivenTheOutcomeAndTheStoredTexts) {
    // The CSV's own order, without a lining column, and with one.
    const ColumnOrder withoutLining = {
        InputField::q,  InputField::s,  InputField::ilsl, InputField::iusl, InputField::side,
        InputField::da, InputField::ei, InputField::b,    InputField::z1,   InputField::z2};
    ColumnOrder withLining = withoutLining;
    // Puts the lining second, where it isn't by default, so that the header shows the columns in
    // the order given rather than in a fixed one.
    withLining.insert(withLining.begin() + 1, InputField::lining);
    std::string header;
    AppendDesignResultsHeader(header, withLining);
    EXPECT_EQ(header,
              "discharge,lining,slope,start_station,end_station,location,drainage_area,"
              "erosion_index,bottom_width,left_side_slope,right_side_slope,status,message,type,n,"
              "velocity,normal_depth,protection_depth,d50,bottom_shear,permissible_shear,"
              "safety_factor\r\n");

    // The cases cover a lining the design picks, the designer's own lining stored or rejected, a
    // missing input, notes that don't keep the row from being stored, and a lining that is no
    // known code. The inputs show as typed even where the row isn't stored, such as " rrtp3 " with
    // its blanks.
    const DesignedCase cases[] = {
        {"GrassHolds",
         Row("12.5", "0.012"),
         {{"discharge", "12.5"},
          {"slope", "0.012"},
          {"lining", ""},
          {"end_station", "12+50, ramp"},
          {"status", "stored"},
          {"message", ""},
          {"type", "Grass"},
          {"n", "0.086"},
          {"velocity", "1.53"},
          {"normal_depth", "1.3"},
          {"protection_depth", "1.8"},
          {"d50", "0.000"}},
         Lining::Grass},
        {"EmptyFieldLeavesTheRowOut",
         Row("", "0.012"),
         {{"discharge", ""},
          {"status", "not stored"},
          {"message", "Field Discharge (cfs) is empty!"},
          {"type", ""},
          {"n", ""},
          {"d50", ""},
          {"bottom_shear", ""},
          {"safety_factor", ""}},
         std::nullopt},
        {"DesignersRiprap",
         Row("20.0", "0.05", "RRTP3"),
         {{"lining", "RRTP3"},
          {"status", "stored"},
          {"type", "**RRTP3"},
          {"d50", "0.573"},
          {"permissible_shear", ""}},
         Lining::RiprapTp3},
        {"DesignersRiprapRejected",
         Row("50.0", "0.05", "RRTP3"),
         {{"lining", "RRTP3"},
          {"status", "not stored"},
          {"message", "RIP RAP TP3 IS UNSTABLE FOR INPUT CONDITION. TRY A RIP RAP TP1 LINING!"},
          {"type", ""}},
         std::nullopt},
        {"NotesAreJoinedInTheirOrder",
         AtStations(Row("12.5", "0.012", "GRASS"), "\xE4\xB8\xAD", "\xE2\x86\x92"),
         {{"start_station", "\xE4\xB8\xAD"},
          {"status", "stored"},
          {"type", "**GRASS"},
          {"message",
           "column \"start_station\" has characters outside Windows-1252; the project file holds "
           "them as \"?\"; column \"end_station\" has characters outside Windows-1252; the "
           "project file holds them as \"?\""}},
         Lining::Grass},
        // A lining is a code in any letter case, blanks around it ignored.
        {"LiningAsTyped",
         Row("20.0", "0.05", " rrtp3 "),
         {{"lining", " rrtp3 "}, {"status", "stored"}, {"type", "**RRTP3"}, {"d50", "0.573"}},
         Lining::RiprapTp3},
        {"UnknownLiningLeavesTheRowOut",
         Row("12.5", "0.012", "RRTP2"),
         {{"lining", "RRTP2"},
          {"status", "not stored"},
          {"message",
           "The lining \"RRTP2\" is none of the codes GRASS, BTGFM, PSRM, RRTP1, RRTP3 and CONC."},
          {"type", ""}},
         std::nullopt},
    };
    for (const DesignedCase& c : cases) {
        SCOPED_TRACE(c.name);
        const DesignedRow designed = DesignSegmentRow(c.input);
        std::string line;
        AppendDesignResultsLine(line, withLining, c.input, designed);
        EXPECT_TRUE(line.ends_with("\r\n"));
        std::map<std::string, std::string> cells = ByColumn(header, line);
        for (const auto& [column, text] : c.expected) {
            EXPECT_EQ(cells.at(column), text) << column;
        }
        // The figures are computed anew from the inputs as given, not from the line's rounded
        // texts. A default assessment has no figures, which makes the three expected cells empty.
        const LiningAssessment shear =
            c.figuresOf ? AssessLining(*c.figuresOf, c.input.fields) : LiningAssessment{};
        for (const auto& [column, figure] :
             {std::pair{"bottom_shear", ValueOf(shear.bottomShear)},
              std::pair{"permissible_shear", ValueOf(shear.permissibleShear)},
              std::pair{"safety_factor", shear.safetyFactor}}) {
            // Stays empty for a figure the lining doesn't have, such as the permissible shear of
            // the designer's riprap.
            std::string text;
            if (figure) {
                AppendShortestNumber(text, *figure);
            }
            EXPECT_EQ(cells.at(column), text) << column;
        }

        // Without a lining column the line has one cell less, the rest alike.
        std::string shorter;
        AppendDesignResultsLine(shorter, withoutLining, c.input, designed);
        std::string shorterHeader;
        AppendDesignResultsHeader(shorterHeader, withoutLining);
        std::map<std::string, std::string> shorterCells = ByColumn(shorterHeader, shorter);
        // With the lining gone the two maps must be equal in every column, the message and the
        // shear figures included.
        cells.erase("lining");
        EXPECT_EQ(shorterCells, cells);
    }
}

// Assumed grass is stored with zeros for its computed texts, but no shear was computed for it, so
// the last three cells are empty and not 0. The failure of the computation and the warning share
// the message cell, joined by "; ".
TEST(DesignResults, GrassAssumedShowsNoShearFigures) {
    SegmentInput input = Row("8.6", "0.021");
    input.fields.b = "0";  // neither bottom nor sides: the grass computation fails
    input.fields.z1 = "0";
    input.fields.z2 = "0";
    const DesignedRow designed = DesignSegmentRow(input);
    ASSERT_TRUE(designed.stored);
    ASSERT_EQ(designed.stored->Type, "*Grass");
    std::string header;
    AppendDesignResultsHeader(header, {InputField::b});
    std::string line;
    AppendDesignResultsLine(line, {InputField::b}, input, designed);
    EXPECT_EQ(line,
              "0,stored,Computation failed: Input values were too small or incomputable. Grass is "
              "assumed.; warning: Bottom Width is zero with no side slopes: the ditch has no "
              "cross-section.,*Grass,0.000,0.00,0.0,0.0,0.000,,,\r\n");
}

// A row whose results are only written out is designed without its row and
// its log: its results line, quantities and notes are those of a row
// designed for a project, byte for byte.
TEST(DesignResults, RowsOnlyWrittenOutGiveTheSameLines) {
    // The mixed rows go through the CSV reader, so they arrive as they do from a user's file; the
    // generated ones add a wide spread of ditches.
    std::vector<SegmentInput> inputs =
        ReadSegmentCsv(std::string("start_station,end_station,location,drainage_area,discharge,"
                                   "slope,erosion_index,bottom_width,left_side_slope,"
                                   "right_side_slope,lining\r\n") +
                       test::kMixedRows)
            .rows;
    // A fixed seed, so that a failing row comes up again on the next run.
    test::SegmentGenerator generator(7);
    for (int i = 0; i < 2000; ++i) {
        SegmentInput input;
        input.fields = generator.Next();
        // Every third segment is designed in designer mode, so both ways of finding a lining are
        // compared.
        input.designerMode = i % 3 == 0;
        inputs.push_back(std::move(input));
    }
    ColumnOrder all;
    for (const CsvColumn& column : kCsvColumns) {
        all.push_back(column.field);
    }
    const QuantityAssumptions assumptions;
    for (const SegmentInput& input : inputs) {
        const DesignedRow forProject = DesignSegmentRow(input);
        // The same input designed a second time, now keeping only what the results line needs.
        const DesignedRow written =
            DesignSegmentRow(input, {}, std::nullopt, RunKeeps::ResultsOnly);
        std::string expected;
        std::string line;
        AppendDesignResultsLine(expected, all, input, forProject, &assumptions);
        AppendDesignResultsLine(line, all, input, written, &assumptions);
        ASSERT_EQ(line, expected);
        // The stored row must be absent here, so code that asks whether a row was stored has to
        // use IsStored, which must give the same answer for both ways of designing.
        EXPECT_FALSE(written.stored);
        EXPECT_EQ(written.IsStored(), forProject.stored.has_value());
    }
}

// A project whose segments give C or Tc names the runoff columns, after the
// lining, as a segment CSV names them; any other project
// gives the columns it always gave.
TEST(ProjectResults, TheRunoffColumnsOnlyForAProjectThatHoldsThem) {
    std::vector<DesignedRow> designed;
    SegmentInput row = Row("12.345", "0.01234");
    designed.push_back(DesignSegmentRow(row));
    // Only the second segment gets C and Tc. One such segment is enough to bring in the columns,
    // and the first one then has them empty.
    row.fields.c = "0.45";
    row.fields.tc = "12";
    designed.push_back(DesignSegmentRow(row));
    SegmentTable table = StoreDesignedRows(designed);
    EXPECT_EQ(table.Row(1).c, "0.45");

    const std::string csv = ProjectResultsCsv(table);
    const Records records = ReadBack(csv);
    ASSERT_EQ(records.size(), 3u);
    // Ten input columns and the lining take up 0 to 10, so the runoff columns are at 11 and 12 and
    // push the type to 13.
    EXPECT_EQ(records[0][11], "runoff_coefficient");
    EXPECT_EQ(records[0][12], "time_of_concentration");
    EXPECT_EQ(records[0][13], "type");
    EXPECT_EQ(records[1][11], "");
    EXPECT_EQ(records[2][11], "0.45");
    EXPECT_EQ(records[2][12], "12");

    // Drops the only segment with C and Tc. The columns go with it, and the type moves back to 11.
    table.ResizePreserving(1);
    EXPECT_EQ(ReadBack(ProjectResultsCsv(table))[0][11], "type");
}

// The two designed rows differ in who chose the lining, which decides whether the lining column is
// filled.
TEST(ProjectResults, EveryCountedRowFromItsStoredTexts) {
    std::vector<DesignedRow> designed;
    const SegmentInput grass = Row("12.345", "0.01234");
    const SegmentInput designers = Row("20.0", "0.05", "RRTP3");
    designed.push_back(DesignSegmentRow(grass));
    designed.push_back(DesignSegmentRow(designers));
    SegmentTable table = StoreDesignedRows(designed);
    table.ResizePreserving(3);  // and a segment added but never calculated

    const std::string csv = ProjectResultsCsv(table);
    const Records records = ReadBack(csv);
    // The header and three segments: the one never calculated has a line too, with all 20 cells
    // empty.
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0], (std::vector<std::string>{"start_station",
                                                    "end_station",
                                                    "location",
                                                    "drainage_area",
                                                    "discharge",
                                                    "slope",
                                                    "erosion_index",
                                                    "bottom_width",
                                                    "left_side_slope",
                                                    "right_side_slope",
                                                    "lining",
                                                    "type",
                                                    "n",
                                                    "velocity",
                                                    "normal_depth",
                                                    "protection_depth",
                                                    "d50",
                                                    "bottom_shear",
                                                    "permissible_shear",
                                                    "safety_factor"}));
    // The inputs as the project stores them, rounded by the design.
    const std::vector<std::string> first(records[1].begin(), records[1].begin() + 12);
    // The design rounds what it stores: 12.345 becomes "12.35", 0.01234 becomes "0.0123", and 4.2
    // and 3 gain a zero. Width and side slopes stay as typed. The lining is empty because the
    // design chose the grass.
    EXPECT_EQ(first, (std::vector<std::string>{"10+00", "12+50, ramp", "LT", "4.20", "12.35",
                                               "0.0123", "3.0", "2", "3", "4", "", "Grass"}));
    // The lining column gives the code as the designer typed it, while the type carries the two
    // asterisks that mark a designer's choice.
    EXPECT_EQ(records[2][10], "RRTP3");
    EXPECT_EQ(records[2][11], "**RRTP3");
    EXPECT_EQ(records[3], std::vector<std::string>(20, ""));

    // The figures come from the stored texts, as a reloaded project has nothing else.
    SegmentFields stored = grass.fields;
    // The inputs as the project holds them; the other fields are the same as in `grass`.
    stored.q = "12.35";
    stored.s = "0.0123";
    stored.da = "4.20";
    stored.ei = "3.0";
    const LiningAssessment shear = AssessLining(Lining::Grass, stored);
    std::string figures;
    CsvLineWriter writer(figures);
    writer.Number(ValueOf(shear.bottomShear));
    writer.Number(ValueOf(shear.permissibleShear));
    writer.Number(shear.safetyFactor);
    // The three figures are the last cells of a line, so they must stand right before a line
    // break.
    EXPECT_TRUE(csv.find(figures + "\r\n") != std::string::npos) << figures;
    // Shows that the check above can tell the difference: the discharge and slope as typed give
    // another bottom shear than the rounded ones, so figures taken from the original inputs would
    // not match.
    EXPECT_NE(AssessLining(Lining::Grass, grass.fields).bottomShear, shear.bottomShear);
}

}  // namespace
}  // namespace tessary
