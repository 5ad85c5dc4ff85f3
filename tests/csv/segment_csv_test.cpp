/*
 * Checks how CSV text becomes segment rows, or one error that names a line. ReadSegmentCsv takes
 * the whole text at once, and its result is the reference: the table cases send the same text
 * through a SegmentCsvReader in small pieces, once gathering rows until Finish and once passing
 * them to a sink, and expect the same outcome. A reader is driven by calling Feed until it returns
 * false or the text runs out, then Finish for the error or the rows. Separate tests cover column
 * mapping, the limits on size and row count, and the moment at which a row reaches the sink.
 */
#include "csv/segment_csv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessary {
namespace {

// Ten columns, which is the 10 in the expected "fields where the header names 10" messages. Lining
// and the runoff columns are left out because a CSV is accepted without them; tests that need them
// append them.
constexpr std::string_view kHeader =
    "start_station,end_station,location,drainage_area,discharge,slope,erosion_index,"
    "bottom_width,left_side_slope,right_side_slope";

// Parameters follow the column order of kHeader, so a call reads like a CSV row. Fields not set
// here keep the defaults of SegmentFields, as they must in a row whose CSV lacks those columns.
SegmentFields Fields(std::string ilsl, std::string iusl, std::string side, std::string da,
                     std::string q, std::string s, std::string ei, std::string b, std::string z1,
                     std::string z2) {
    SegmentFields f;
    f.ilsl = std::move(ilsl);
    f.iusl = std::move(iusl);
    f.side = std::move(side);
    f.da = std::move(da);
    f.q = std::move(q);
    f.s = std::move(s);
    f.ei = std::move(ei);
    f.b = std::move(b);
    f.z1 = std::move(z1);
    f.z2 = std::move(z2);
    return f;
}

const SegmentFields kPlainRow =
    Fields("10+00", "12+50", "RT", "1.5", "12.3", ".02", "3", "4", "2", "3");

// The CSV fed in pieces of the given size, as a file or a pipe gives it: a
// line end, a character or a byte order mark may be cut between two pieces.
SegmentCsv ReadInPieces(std::string_view text, std::size_t size) {
    // The size must be above zero, or i would never advance. The last piece may be shorter: ten
    // bytes in pieces of 3 arrive as 3, 3, 3 and 1. Empty text is never fed, so Finish alone has
    // to report the missing header.
    SegmentCsvReader reader;
    for (std::size_t i = 0; i < text.size(); i += size) {
        if (!reader.Feed(text.substr(i, size))) {
            break;
        }
    }
    return reader.Finish();
}

// The rows a reader with a sink hands over, and the outcome of the reading.
struct StreamedCsv {
    std::vector<SegmentInput> rows;
    SegmentCsv end;
};

StreamedCsv Stream(std::string_view text, std::size_t size) {
    StreamedCsv streamed;
    // The sink writes into streamed by reference, so streamed has to exist for as long as the
    // reader can hand over rows.
    SegmentCsvReader reader([&streamed](SegmentInput&& row) { streamed.rows.push_back(row); });
    for (std::size_t i = 0; i < text.size(); i += size) {
        if (!reader.Feed(text.substr(i, size))) {
            break;
        }
    }
    streamed.end = reader.Finish();
    // With a sink, rows leave only through it, so Finish must return none. EXPECT is used because
    // a gtest ASSERT returns without a value and can't stand in a function that returns one.
    EXPECT_TRUE(streamed.end.rows.empty());
    return streamed;
}

void ExpectSameResult(const SegmentCsv& a, const SegmentCsv& b, std::size_t pieceSize) {
    EXPECT_EQ(a.rows, b.rows) << "pieces of " << pieceSize;
    EXPECT_EQ(a.error, b.error) << "pieces of " << pieceSize;
}

// The three-byte mark shows why sizes differ: pieces of 1 and 2 cut it, 3 delivers it exactly, and
// 5 delivers it together with the first two characters of the header.
constexpr std::size_t kPieceSizes[] = {1, 2, 3, 5};

TEST(SegmentCsv, MapsEachColumnToTheFieldOfTheSameMeaning) {
    const SegmentCsv csv =
        ReadSegmentCsv(std::string(kHeader) + "\n10+00,12+50,RT,1.5,12.3,.02,3,4,2,3\n");
    // The message dereferences the error, which is sound because gtest evaluates the streamed text
    // only when the assertion fails, that is, when there is an error.
    ASSERT_FALSE(csv.error) << csv.error->message;
    ASSERT_EQ(csv.rows.size(), 1u);
    EXPECT_EQ(csv.rows[0], (SegmentInput{2, kPlainRow, false}));
    // No column supplies these two values. They are checked by name because kPlainRow takes the
    // same defaults, so the comparison above would still pass if a default changed.
    EXPECT_EQ(csv.rows[0].fields.cg, "Trapezoidal");
    EXPECT_EQ(csv.rows[0].fields.lining, "GRASS");

    // The two runoff columns come with time first, so 12.5 must land in tc and 0.4 in c. Swapped
    // values would show in the comparison of fields.
    const SegmentCsv runoff = ReadSegmentCsv(std::string(kHeader) +
                                             ",time_of_concentration,runoff_coefficient\n"
                                             "10+00,12+50,RT,1.5,12.3,.02,3,4,2,3,12.5,0.4\n");
    ASSERT_FALSE(runoff.error) << runoff.error->message;
    SegmentFields withRunoff = kPlainRow;
    withRunoff.c = "0.4";
    withRunoff.tc = "12.5";
    EXPECT_EQ(runoff.rows[0].fields, withRunoff);
    EXPECT_EQ(runoff.rows[0].fields.Inputs().timeOfConcentration.Number(), Duration(12.5));
}

struct GoodCase {
    // Becomes part of the gtest test name, so it must be unique within its table and hold only
    // letters, digits and underscores.
    const char* name;
    std::string text;
    std::vector<SegmentInput> rows;
};

SegmentFields WithLining(SegmentFields f, std::string lining) {
    f.lining = std::move(lining);
    return f;
}

class SegmentCsvReads : public testing::TestWithParam<GoodCase> {};

TEST_P(SegmentCsvReads, Rows) {
    const SegmentCsv csv = ReadSegmentCsv(GetParam().text);
    ASSERT_FALSE(csv.error) << "line " << csv.error->line << ": " << csv.error->message;
    EXPECT_EQ(csv.rows, GetParam().rows);
    for (const std::size_t size : kPieceSizes) {
        // Since csv has already matched the expected rows, a failure from here on points to the
        // cutting into pieces or to the sink, not to the parsing of the text as a whole.
        ExpectSameResult(ReadInPieces(GetParam().text, size), csv, size);
        const StreamedCsv streamed = Stream(GetParam().text, size);
        EXPECT_EQ(streamed.rows, csv.rows) << "streamed in pieces of " << size;
        EXPECT_FALSE(streamed.end.error);
        EXPECT_EQ(streamed.end.columns, csv.columns);
    }
}

// A std::string, because a string_view can't be joined to a literal with +.
const std::string kHeaderLine = std::string(kHeader);

INSTANTIATE_TEST_SUITE_P(
    Cases, SegmentCsvReads,
    testing::Values(
        GoodCase{
            "CrLfLineEnds",
            kHeaderLine + "\r\n10+00,12+50,RT,1.5,12.3,.02,3,4,2,3\r\n"
                          "12+50,15+00,RT,1.5,12.3,.02,3,4,2,3\r\n",
            {{2, kPlainRow, false},
             {3, Fields("12+50", "15+00", "RT", "1.5", "12.3", ".02", "3", "4", "2", "3"), false}}},
        GoodCase{"NoLineEndAfterTheLastRow",
                 kHeaderLine + "\n10+00,12+50,RT,1.5,12.3,.02,3,4,2,3",
                 {{2, kPlainRow, false}}},
        GoodCase{"BlankLinesAreSkippedButCounted",
                 kHeaderLine + "\n\n10+00,12+50,RT,1.5,12.3,.02,3,4,2,3\n\n",
                 {{3, kPlainRow, false}}},
        GoodCase{"ColumnsInAnyOrder",
                 "right_side_slope,left_side_slope,bottom_width,erosion_index,slope,discharge,"
                 "drainage_area,location,end_station,start_station\n3,2,4,3,.02,12.3,1.5,RT,12+50,"
                 "10+00\n",
                 {{2, kPlainRow, false}}},
        GoodCase{
            "QuotedFieldsHoldCommasQuotesAndLineBreaks",
            kHeaderLine + "\n\"10+00, \"\"A\"\"\",\"12+50\r\nramp\",RT,1.5,12.3,.02,3,4,2,3\n"
                          "12+50,15+00,RT,1.5,12.3,.02,3,4,2,3\n",
            {{2,
              Fields("10+00, \"A\"", "12+50\r\nramp", "RT", "1.5", "12.3", ".02", "3", "4", "2",
                     "3"),
              false},
             {4, Fields("12+50", "15+00", "RT", "1.5", "12.3", ".02", "3", "4", "2", "3"), false}}},
        // A field of blanks reaches the engine as typed, and empty stays empty.
        GoodCase{
            "BlanksAndEmptyFieldsAreKept",
            kHeaderLine + "\n 10+00 ,12+50,RT,,12.3,.02,3,4,2,  \n",
            {{2, Fields(" 10+00 ", "12+50", "RT", "", "12.3", ".02", "3", "4", "2", "  "), false}}},
        GoodCase{"LiningColumnChoosesTheDesignerCheckWhenFilled",
                 kHeaderLine + ",lining\n10+00,12+50,RT,1.5,12.3,.02,3,4,2,3,RRTP3\n"
                               "10+00,12+50,RT,1.5,12.3,.02,3,4,2,3,\n",
                 {{2, WithLining(kPlainRow, "RRTP3"), true}, {3, kPlainRow, false}}},
        GoodCase{"ByteOrderMarkIsNotPartOfTheFirstColumn",
                 "\xEF\xBB\xBF" + kHeaderLine + "\n10+00,12+50,RT,1.5,12.3,.02,3,4,2,3\n",
                 {{2, kPlainRow, false}}},
        GoodCase{"Utf8TextIsKept",
                 kHeaderLine + "\n10+00,12+50,\xC3\xBC"
                               "ber,1.5,12.3,.02,3,4,2,3\n",
                 {{2,
                   Fields("10+00", "12+50",
                          "\xC3\xBC"
                          "ber",
                          "1.5", "12.3", ".02", "3", "4", "2", "3"),
                   false}}},
        GoodCase{"HeaderOnly", kHeaderLine + "\n", {}}),
    [](const testing::TestParamInfo<GoodCase>& info) { return std::string(info.param.name); });

struct BadCase {
    const char* name;
    std::string text;
    int line;
    std::string message;
};

class SegmentCsvRefuses : public testing::TestWithParam<BadCase> {};

TEST_P(SegmentCsvRefuses, NamingTheLine) {
    const SegmentCsv csv = ReadSegmentCsv(GetParam().text);
    ASSERT_TRUE(csv.error);
    EXPECT_EQ(csv.error->line, GetParam().line);
    EXPECT_EQ(csv.error->message, GetParam().message);
    EXPECT_TRUE(csv.rows.empty());
    for (const std::size_t size : kPieceSizes) {
        ExpectSameResult(ReadInPieces(GetParam().text, size), csv, size);
        EXPECT_EQ(Stream(GetParam().text, size).end.error, csv.error)
            << "streamed in pieces of " << size;
    }
}

// Ends with its line break, so it can be repeated as it is. Put after "10+00," it completes a
// record of 1 + 10 = 11 fields.
const std::string kRow = "10+00,12+50,RT,1.5,12.3,.02,3,4,2,3\n";

// Some records have two faults, which fixes the one reported: the line with the byte FC has only
// three fields, yet the encoding is named, and a misplaced quote likewise wins over a wrong field
// count. The surrogate case is the three-byte pattern for U+D800, which UTF-8 does not allow.
INSTANTIATE_TEST_SUITE_P(
    Cases, SegmentCsvRefuses,
    testing::Values(
        BadCase{"Empty", "", 1, "no header line"},
        BadCase{"UnclosedQuoteIsNamedByTheLineItOpens",
                kHeaderLine + "\n" + kRow + "\"10+00,12+50,RT\n1.5,12.3\n", 3,
                "unclosed quoted field"},
        BadCase{"QuoteInsideAnUnquotedField", kHeaderLine + "\n" + kRow + "10\"00," + kRow, 3,
                "misplaced double quote"},
        BadCase{"TextAfterAClosingQuote", kHeaderLine + "\r\n\"10+00\"x,12+50\r\n", 2,
                "misplaced double quote"},
        BadCase{"TooFewFields", kHeaderLine + "\n" + kRow + "10+00,12+50,RT\n", 3,
                "3 fields where the header names 10"},
        BadCase{"TooManyFields", kHeaderLine + "\n" + kRow + "10+00," + kRow, 3,
                "11 fields where the header names 10"},
        BadCase{"LineOfARecordAfterAMultiLineField",
                kHeaderLine + "\n\"10+00\n\nA\",12+50,RT,1.5,12.3,.02,3,4,2,3\n1,2\n", 5,
                "2 fields where the header names 10"},
        BadCase{"MissingColumn",
                "start_station,end_station,location,drainage_area,discharge,erosion_index,"
                "bottom_width,left_side_slope,right_side_slope\n",
                1, "missing column \"slope\""},
        BadCase{"RepeatedColumn", kHeaderLine + ",slope\n", 1, "column \"slope\" appears twice"},
        BadCase{"UnknownColumn", "\n\n" + kHeaderLine + ",Slope\n", 3, "unknown column \"Slope\""},
        BadCase{"TextThatIsNotUtf8",
                kHeaderLine + "\n" + kRow +
                    "10+00,12+50,\xFC"
                    "ber\n",
                3, "text is not UTF-8"},
        BadCase{"Utf8EncodedSurrogate", kHeaderLine + "\n\xED\xA0\x80\n", 2, "text is not UTF-8"}),
    [](const testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

// Input beyond the limits of a project file is refused while it comes, before
// it fills memory: a cell as soon as it grows past 64 MB, the whole CSV as soon
// as it passes 256 MB.
TEST(SegmentCsv, RefusesInputOverTheLimitsAsItComes) {
    const std::string megabyte(std::size_t{1} << 20, 'x');
    {
        SegmentCsvReader reader;
        ASSERT_TRUE(reader.Feed(kHeaderLine + ",lining\n\""));
        int fed = 0;
        while (reader.Feed(megabyte)) {
            // Counts accepted pieces only. 64 of them fill the cell to exactly 64 MB, so accepting
            // a 65th fails the test and also keeps the loop from running on.
            ASSERT_LE(++fed, 64);
        }
        const SegmentCsv csv = reader.Finish();
        EXPECT_EQ(csv.error, (CsvError{2, "a cell is longer than 64 MB"}));
    }
    {
        // One row of many long cells: beyond the header's count they are
        // counted, not kept, so only the total grows.
        SegmentCsvReader reader;
        ASSERT_TRUE(reader.Feed(kHeaderLine + "\n" + kRow + "10+00"));
        int fed = 0;
        // A comma starts a new cell at pieces 0, 32, 64 and so on. Cells therefore stop at 32 MB,
        // under the 64 MB cell limit, and the limit on the total is the one that is met.
        while (reader.Feed(fed % 32 == 0 ? "," + megabyte : megabyte)) {
            ASSERT_LE(++fed, 256);
        }
        EXPECT_EQ(reader.Finish().error, (CsvError{3, "the CSV is larger than 256 MB"}));
    }
}

TEST(SegmentCsv, RefusesMoreRowsThanAProjectHolds) {
    std::string text = kHeaderLine + "\n";
    for (int i = 0; i < 32767; ++i) {
        text += kRow;
    }
    EXPECT_FALSE(ReadSegmentCsv(text).error);
    text += kRow;
    const SegmentCsv csv = ReadSegmentCsv(text);
    ASSERT_TRUE(csv.error);
    EXPECT_EQ(csv.error->line, 32769);
    EXPECT_EQ(csv.error->message, "a project holds at most 32767 segments");

    // Handed over as they come, rows have no such limit.
    const StreamedCsv streamed = Stream(text, std::size_t{1} << 20);
    EXPECT_FALSE(streamed.end.error);
    ASSERT_EQ(streamed.rows.size(), 32768u);
    EXPECT_EQ(streamed.rows.back().line, 32769);
}

// Each row is handed over as soon as its line ends, and those before a fault
// stay handed over.
TEST(SegmentCsv, SinkTakesEachRowAsSoonAsItIsRead) {
    std::vector<std::int64_t> lines;
    SegmentCsvReader reader([&lines](SegmentInput&& row) { lines.push_back(row.line); });
    ASSERT_TRUE(reader.Feed(kHeaderLine + "\n" + kRow + kRow + "10+00,12"));
    EXPECT_EQ(lines, (std::vector<std::int64_t>{2, 3}));
    // The columns are known once the header line has been read, before Finish is called.
    ASSERT_TRUE(reader.Columns());
    EXPECT_EQ(reader.Columns()->front(), InputField::ilsl);
    EXPECT_FALSE(reader.Feed("+50\n" + kRow));
    EXPECT_EQ(reader.Finish().error, (CsvError{4, "2 fields where the header names 10"}));
    EXPECT_EQ(lines, (std::vector<std::int64_t>{2, 3}));
}

}  // namespace
}  // namespace tessary
