/*
 * Checks how a project becomes the bytes of a project file and how such bytes are read back, first
 * in memory and then on disk. A file is a header record of seven items, the sixth being the
 * segment count, followed by that many records of 19 items. The writer turns what the format
 * cannot hold into substitutes and notes where; the reader refuses malformed bytes with a reason,
 * or loads them and tells what it passed over. The two are tied together: what the writer accepts
 * the reader must load, and both apply the same size limits.
 */
#include "files/project_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "project_fixture.h"
#include "support/temp_folder.h"

namespace tessary {
namespace {

using test::CalculatedRow;
using test::ExpectSameRow;
using test::ExpectSameTable;
using test::Record;
using test::SampleProject;

// A header that announces one segment, so a test only has to append a single record.
constexpr std::string_view kHeaderOfOne =
    "\"P\",\"C\",\"L\",\"U\",\"D\",1,\"Last Entry Date: 1/2/2026\"\r\n";
// Eighteen commas separate nineteen items with nothing in them, which is a record whose cells are
// all unset.
const std::string kUnsetRecord(18, ',');

// The items of a calculated row as the writer puts them, for reading cases to vary.
std::vector<std::string> CalculatedItems() {
    // Texts carry their own quotes and SN stands bare. Tests replace items by index, which is one
    // less than the item number in messages: 0 is the start station, 9 the log, 15 Type, 16 SN and
    // 18 the side.
    return {
        "\"10+00.00\"", "\"12+50.00\"", "\"1.50\"",  "\"12.30\"", "\"0.0200\"", "\"4\"",
        "\"2\"",        "\"2\"",        "\"1.0\"",   "\"log\"",   "\"0.035\"",  "\"2.45\"",
        "\"0.6\"",      "\"1.0\"",      "\"0.000\"", "\"Grass\"", "0",          "\"Trapezoidal\"",
        "\"RT\""};
}

// Sizes the table before storing, so that every row has its place and the segment count equals the
// number of rows given.
SegmentTable TableOf(std::vector<Segment> rows) {
    SegmentTable table;
    table.ResizePreserving(static_cast<int>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        table.StoreRow(static_cast<int>(i), std::move(rows[i]));
    }
    return table;
}

TEST(ProjectFileWriterTest, WritesHeaderCalculatedAndUncalculatedRows) {
    Project header = SampleProject();
    header.ProjectDesc = "Widening of Route 54\r\nPhase 2";
    // drp has no item in the file: the expected bytes below show no trace of the 50.
    header.drp = "50";
    // An old date that must not be written; the writer builds the date line from the date it is
    // passed.
    header.entryDateText = "Last Entry Date: 1/1/2020";
    Segment later = CalculatedRow(12);
    later.Type = "**RRTP1";
    // An unset cell is written as nothing between two commas, while the empty but set D50 on the
    // next line is written as a pair of quotes. The reader relies on that difference.
    later.log = Cell();
    later.D50 = "";
    const std::string expected =
        "\"R-2211\",\"Aldermere\",\"10+00\",\"95+50\",\"Widening of Route 54\r\nPhase 2\",3,"
        "\"Last Entry Date: 12/5/2026\"\r\n"
        "\"10+00.00\",\"12+50.00\",\"1.50\",\"12.30\",\"0.0200\",\"4\",\"2\",\"2\",\"1.0\","
        "\"Computing.......\r\nChecking Grass Iteration...\r\nDone!\","
        "\"0.035\",\"2.45\",\"0.6\",\"1.0\",\"0.000\",\"Grass\",0,\"Trapezoidal\",\"RT\"\r\n"
        ",,,,,,,,,,,,,,,,,,\r\n"
        "\"10+00.00\",\"12+50.00\",\"1.50\",\"12.30\",\"0.0200\",\"4\",\"2\",\"2\",\"1.0\",,"
        "\"0.035\",\"2.45\",\"0.6\",\"1.0\",\"\",\"**RRTP1\",12,\"Trapezoidal\",\"RT\"\r\n";
    EXPECT_EQ(WriteProjectFile(header, TableOf({CalculatedRow(0), Segment(), later}), "12/5/2026"),
              expected);
}

// A new table counts as one segment although nothing is in it, so the file holds one unset record
// and not a count of 0.
TEST(ProjectFileWriterTest, NewProjectIsCountOneAndEighteenCommas) {
    EXPECT_EQ(
        WriteProjectFile(Project(), SegmentTable(), "1/9/2027"),
        "\"\",\"\",\"\",\"\",\"\",1,\"Last Entry Date: 1/9/2027\"\r\n" + kUnsetRecord + "\r\n");
}

TEST(ProjectFileWriterTest, TextItems) {
    struct Case {
        const char* name;
        std::string utf8;
        std::string written;
    };
    const Case cases[] = {
        {"empty but set", "", "\"\""},
        {"double quote becomes apostrophe", "8\" pipe \"A\"", "\"8' pipe 'A'\""},
        {"comma and line break kept", "a,b\r\nc", "\"a,b\r\nc\""},
        {"code page letters", "Caf\xC3\xA9 \xE2\x82\xAC", "\"Caf\xE9 \x80\""},
        {"curly quotes are not quotes", "\xE2\x80\x9Cx\xE2\x80\x9D", "\"\x93x\x94\""},
        {"outside the code page", "\xE4\xB8\xAD-\xF0\x9F\x98\x80", "\"?-?\""},
    };
    for (const Case& c : cases) {
        Project header;
        header.pn = c.utf8;
        // The same text goes into the first item of the header and the last item of the record, so
        // one file shows it at both ends.
        Segment row;
        row.side = c.utf8;
        const std::string bytes = WriteProjectFile(header, TableOf({row}), "1/2/2026");
        EXPECT_EQ(bytes.substr(0, c.written.size() + 1), c.written + ",") << c.name;
        // The 3 covers the comma before the item and the CR LF after it.
        EXPECT_EQ(bytes.substr(bytes.size() - c.written.size() - 3), "," + c.written + "\r\n")
            << c.name;
    }
}

// SN is written without quotes. Negative zero loses its sign, and a large whole number is spelled
// out in digits with no exponent.
TEST(ProjectFileWriterTest, SerialNumbers) {
    struct Case {
        std::optional<double> SN;
        std::string written;
    };
    const Case cases[] = {{std::nullopt, ""},
                          {0.0, "0"},
                          {-0.0, "0"},
                          {12.0, "12"},
                          {32766.0, "32766"},
                          {2.5, "2.5"},
                          {1e20, "100000000000000000000"}};
    for (const Case& c : cases) {
        Segment row;
        row.SN = c.SN;
        const std::string bytes = WriteProjectFile(Project(), TableOf({row}), "1/2/2026");
        // SN is item 17, so sixteen commas come before it and two unset items follow. The empty
        // header holds no line break of its own, so the first CR LF found is its end.
        EXPECT_EQ(bytes.substr(bytes.find("\r\n") + 2), std::string(16, ',') + c.written + ",,\r\n")
            << c.written;
    }
}

TEST(ProjectFileTest, WriteThenReadGivesEveryFieldBack) {
    Project header = SampleProject();
    header.pn = "R-2211 \xC2\xBD";
    header.co = "Cabarrus";
    header.ProjectDesc = "Line one, with comma\r\n\r\nLine three\r\n";
    Segment odd = CalculatedRow(1);
    odd.log =
        "Computing.......\r\nChecking Grass Iteration...\r\nChecking BTGFM Iteration...\r\n"
        "Roughness Coefficient: 0.028\r\nType of Protection Recommended: Bituminous "
        "Treated Glass Fiber\r\n";
    // Only the quotes keep these outer spaces, since the reader strips them from bare text.
    odd.ilsl = "  12+00, left  ";
    // The literal is split because the b would otherwise count as another hex digit of the escape.
    odd.side =
        "\xC3\x9C"
        "ber";
    // Type is set but empty and n, on the next line, is unset; both must come back as they were
    // and not merge into one.
    odd.Type = "";
    odd.n = Cell();
    odd.SN = std::nullopt;
    // A row with two cells touched and the rest unset, one of the two holding only an empty text.
    Segment partial;
    partial.ilsl = "5+00";
    partial.cg = "";
    const SegmentTable table = TableOf({CalculatedRow(0), odd, Segment(), partial});

    const ProjectLoad loaded = ReadProjectFile(WriteProjectFile(header, table, "12/5/2026"));

    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->header.pn, header.pn);
    EXPECT_EQ(loaded->header.co, header.co);
    EXPECT_EQ(loaded->header.lsl, header.lsl);
    EXPECT_EQ(loaded->header.usl, header.usl);
    EXPECT_EQ(loaded->header.ProjectDesc, header.ProjectDesc);
    EXPECT_EQ(loaded->header.entryDateText, "Last Entry Date: 12/5/2026");
    // drp is not in the file, so the loaded header keeps the default of a new Project.
    EXPECT_EQ(loaded->header.drp, Project().drp);
    ExpectSameTable(loaded->table, table);
}

// The substitutes are final: reading gives back the apostrophes and question marks, not the
// original characters.
TEST(ProjectFileTest, QuotesAndMissingCharactersReadBackAsWritten) {
    Project header = SampleProject();
    header.ProjectDesc = "Say \"hi\"";
    Segment row = CalculatedRow(0);
    row.log = "\xE4\xB8\xAD \"x\"";
    const ProjectLoad loaded =
        ReadProjectFile(WriteProjectFile(header, TableOf({row}), "12/5/2026"));
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->header.ProjectDesc, "Say 'hi'");
    EXPECT_EQ(loaded->table.Row(0).log, "? 'x'");
    // A later item still lands in its own cell. A double quote written as it stands would have
    // ended the log early.
    EXPECT_EQ(loaded->table.Row(0).Type, "Grass");
}

TEST(ProjectFileWriterTest, NotesTheTextsWhoseCharactersBecomeQuestionMarks) {
    Project header = SampleProject();
    header.pn = "\xCE\xA9-7";                         // a Greek capital omega
    header.ProjectDesc = "Caf\xC3\xA9 \xE2\x82\xAC";  // in the code page
    Segment row = CalculatedRow(1);
    row.ilsl = "10+00 \xE4\xB8\xAD\xE6\x96\x87";
    // A byte that is not valid UTF-8 counts as a lost character, just like one the code page
    // lacks.
    row.log = "bad byte \xFF";
    const ProjectFileBytes written =
        WriteCheckedProjectFile(header, TableOf({CalculatedRow(0), row}), "12/5/2026");
    // Lost characters are reported but do not stop the save; only a refusal does.
    EXPECT_FALSE(written.refusal);
    // Each place is a record and an item: record 0 is the header, record 1 the first segment, and
    // items count from 1. So {2, 10} is the log of segment 2.
    ASSERT_EQ(written.lostCharacters, (std::vector<ItemPlace>{{0, 1}, {2, 1}, {2, 10}}));
    std::vector<std::string> names;
    for (const ItemPlace& place : written.lostCharacters) {
        names.push_back(ItemName(place));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"project number", "start station of segment 2",
                                               "result log of segment 2"}));
    EXPECT_TRUE(written.bytes.starts_with("\"?-7\","));
}

// Turned quotes are listed apart from lost characters, in the order of the file, and do not refuse
// the save either.
TEST(ProjectFileWriterTest, NotesTheTextsWhoseDoubleQuotesBecomeApostrophes) {
    Project header = SampleProject();
    header.pn = "R-12\"A";
    header.ProjectDesc = "Ditch \"B\"";
    Segment row = CalculatedRow(1);
    row.iusl = "12+50\"";
    const ProjectFileBytes written =
        WriteCheckedProjectFile(header, TableOf({CalculatedRow(0), row}), "12/5/2026");
    EXPECT_EQ(written.turnedQuotes, (std::vector<ItemPlace>{{0, 1}, {0, 5}, {2, 2}}));
    EXPECT_TRUE(written.lostCharacters.empty());
    const ProjectLoad loaded = ReadProjectFile(written.bytes);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->header.pn, "R-12'A");
    EXPECT_EQ(loaded->table.Row(1).iusl, "12+50'");
    EXPECT_TRUE(WriteCheckedProjectFile(SampleProject(), TableOf({CalculatedRow(0)}), "12/5/2026")
                    .turnedQuotes.empty());
}

// Nothing the writer produces may be refused by the reader: an item or a file
// over the reader's limits is refused by the writer already.
TEST(ProjectFileWriterTest, RefusesWhatTheReaderWouldRefuse) {
    Segment longest = CalculatedRow(0);
    // Exactly at the limit, which both the writer and the reader must still accept; one byte more,
    // below, is refused by both.
    longest.ilsl = std::string(kMaxProjectItemBytes, 'x');
    {
        const ProjectFileBytes written =
            WriteCheckedProjectFile(SampleProject(), TableOf({longest}), "12/5/2026");
        EXPECT_FALSE(written.refusal);
        EXPECT_TRUE(ReadProjectFile(written.bytes).has_value());
    }
    {
        Segment tooLong = CalculatedRow(0);
        tooLong.ilsl = std::string(kMaxProjectItemBytes + 1, 'x');
        const ProjectFileBytes written = WriteCheckedProjectFile(
            SampleProject(), TableOf({CalculatedRow(0), CalculatedRow(1), std::move(tooLong)}),
            "12/5/2026");
        // The writer names the item as the designer knows it, whereas the reader, which sees only
        // bytes, gives the record and item numbers.
        EXPECT_EQ(written.refusal,
                  "the start station of segment 3 is longer than 64 MB, more than an item of a "
                  "project file may hold");
        EXPECT_EQ(ReadProjectFile(written.bytes).Failure(),
                  "item 1 of segment record 3 is longer than 64 MB");
    }
    // Five items at the item limit make a file over the file limit.
    SegmentTable five;
    five.ResizePreserving(5);
    for (int i = 0; i < 5; ++i) {
        five.StoreRow(i, longest);
    }
    const ProjectFileBytes written = WriteCheckedProjectFile(SampleProject(), five, "12/5/2026");
    // Five items of 64 MB come to 320 MB, so the file limit is passed although no single item is
    // too long.
    EXPECT_EQ(written.refusal,
              "the project is larger than 256 MB, more than a project file may hold");
    EXPECT_EQ(ReadProjectFile(written.bytes).Failure(), "the file is larger than 256 MB");
    // Bounds the memory spent on a project that is refused anyway: at most one item at its limit,
    // and a little more, beyond the file limit.
    EXPECT_LT(written.bytes.size(), kMaxProjectFileBytes + kMaxProjectItemBytes + 1024);
}

TEST(ProjectFileReaderTest, ReadingRules) {
    struct Case {
        const char* name;
        std::string bytes;
        Segment expected;
    };
    // Puts raw text in place of one item of an otherwise regular record. The text is not quoted
    // here, so a case decides for itself whether quotes are part of it.
    const auto with = [](int item, std::string text) {
        std::vector<std::string> items = CalculatedItems();
        items[static_cast<std::size_t>(item)] = std::move(text);
        return std::string(kHeaderOfOne) + Record(items);
    };
    // The row the regular record reads as, with the one difference a case expects. The log is
    // replaced because the items hold a shorter one than CalculatedRow.
    const auto calculated = [](auto change) {
        Segment row = CalculatedRow(0);
        row.log = "log";
        change(row);
        return row;
    };
    // All nineteen items on lines of their own, with no comma between them.
    std::string linePerItem(kHeaderOfOne);
    for (const std::string& item : CalculatedItems()) {
        linePerItem += item + "\r\n";
    }
    std::string loneLf = std::string(kHeaderOfOne) + Record(CalculatedItems());
    std::string loneCr = loneLf;
    // Both copies start out equal, so each pass shortens the same line end in each: loneLf loses
    // its CR and loneCr its LF. The loop ends once loneLf has no CR LF left.
    for (std::size_t at = loneLf.find("\r\n"); at != std::string::npos; at = loneLf.find("\r\n")) {
        loneLf.erase(at, 1);
        loneCr.erase(loneCr.find("\r\n") + 1, 1);
    }
    // The 2 cuts off the final CR LF.
    const std::string noFinalLineEnd =
        std::string(kHeaderOfOne) +
        Record(CalculatedItems()).substr(0, Record(CalculatedItems()).size() - 2);
    // For a text, nothing and a pair of quotes mean different things, unset and empty. For SN both
    // mean unset, while text that starts with no number gives 0 and trailing text after a number
    // is ignored.
    const Case cases[] = {
        {"a line end separates items like a comma", linePerItem, calculated([](Segment&) {})},
        {"lone LF line ends", loneLf, calculated([](Segment&) {})},
        {"lone CR line ends", loneCr, calculated([](Segment&) {})},
        {"no line end after the last record", noFinalLineEnd, calculated([](Segment&) {})},
        {"spaces before a quoted item", with(0, "   \"a\""),
         calculated([](Segment& r) { r.ilsl = "a"; })},
        {"bare text without its spaces", with(0, "  10+00  "),
         calculated([](Segment& r) { r.ilsl = "10+00"; })},
        {"a tab is not a space", with(0, "\t10"), calculated([](Segment& r) { r.ilsl = "\t10"; })},
        {"spaces inside quotes kept", with(0, "\" a \""),
         calculated([](Segment& r) { r.ilsl = " a "; })},
        {"rest after the closing quote skipped", with(0, "\"a\"junk \"x\""),
         calculated([](Segment& r) { r.ilsl = "a"; })},
        {"commas and line breaks inside quotes", with(9, "\"a,b\r\nc\nd\re\""),
         calculated([](Segment& r) { r.log = "a,b\r\nc\nd\re"; })},
        {"a quote inside a bare item", with(0, "ab\"c"),
         calculated([](Segment& r) { r.ilsl = "ab\"c"; })},
        {"nothing is unset", with(15, ""), calculated([](Segment& r) { r.Type = Cell(); })},
        {"only spaces is unset", with(15, "   "), calculated([](Segment& r) { r.Type = Cell(); })},
        {"empty quotes are set", with(15, "\"\""), calculated([](Segment& r) { r.Type = ""; })},
        {"code page bytes", with(18, "\"\xC9t\xE9\x85\""),
         calculated([](Segment& r) { r.side = "\xC3\x89t\xC3\xA9\xE2\x80\xA6"; })},
        {"SN quoted", with(16, "\"3\""), calculated([](Segment& r) { r.SN = 3; })},
        {"SN by its leading number", with(16, " 7abc"), calculated([](Segment& r) { r.SN = 7; })},
        {"SN with exponent", with(16, "2.5e1"), calculated([](Segment& r) { r.SN = 25; })},
        {"SN negative", with(16, "-1"), calculated([](Segment& r) { r.SN = -1; })},
        {"SN not a number", with(16, "abc"), calculated([](Segment& r) { r.SN = 0; })},
        {"SN nothing", with(16, ""), calculated([](Segment& r) { r.SN = std::nullopt; })},
        {"SN empty quotes", with(16, "\"\""), calculated([](Segment& r) { r.SN = std::nullopt; })},
        {"a further record after the counted ones is not read",
         std::string(kHeaderOfOne) + Record(CalculatedItems()) + Record(CalculatedItems()),
         calculated([](Segment&) {})},
        {"text after the last record is not read",
         std::string(kHeaderOfOne) + Record(CalculatedItems()) + "x\r\n",
         calculated([](Segment&) {})},
    };
    for (const Case& c : cases) {
        const ProjectLoad loaded = ReadProjectFile(c.bytes);
        ASSERT_TRUE(loaded.has_value()) << c.name;
        ASSERT_EQ(loaded->table.SegmentCount(), 1) << c.name;
        ExpectSameRow(loaded->table.Row(0), c.expected, c.name);
        // The row after the counted one reads as empty, so nothing of the further text has slipped
        // into the table.
        ExpectSameRow(loaded->table.Row(1), Segment(), c.name);
    }
}

// A file that loads and holds more than its project says what, so that
// saving over it is not done unaware; what the writer writes holds nothing more.
TEST(ProjectFileReaderTest, WhatTheReaderPassesOverIsTold) {
    const std::string record = Record(CalculatedItems());
    // A regular record whose first item is the raw text given, used to put something before or
    // after its closing quote.
    const auto withStart = [&](const std::string& start) {
        std::vector<std::string> items = CalculatedItems();
        items[0] = start;
        return Record(items);
    };
    std::string manyQuotes(kHeaderOfOne);
    std::vector<std::string> quoted = CalculatedItems();
    // Fifteen items get text after their closing quote: the first sixteen without the log. The
    // message names ten of them and counts the other five, and it goes from item 9 to item 11
    // because the log is left alone.
    for (std::size_t item = 0; item < 16; ++item) {
        if (item != 9) {
            quoted[item] = "\"x\"y";
        }
    }
    manyQuotes += Record(quoted);
    // A count of 12 followed by 34 records leaves 22 unread, the number the message has to give.
    std::string twelveOf34 = "\"P\",\"C\",\"L\",\"U\",\"D\",12,\"Last Entry Date: 1/2/2026\"\r\n";
    for (int i = 0; i < 34; ++i) {
        twelveOf34 += record;
    }
    // Blank lines at the end and spaces after a closing quote hold no data and are not reported.
    // Anything else after the counted records is reported as a record, even a stray x or a quote
    // that is never closed.
    const std::pair<std::string, std::string> cases[] = {
        {std::string(kHeaderOfOne) + record, ""},
        {std::string(kHeaderOfOne) + record + "\r\n \r\n\n", ""},  // blank lines an editor left
        {std::string(kHeaderOfOne) + withStart("\"10\"  "), ""},   // spaces after the quote
        {twelveOf34, "the file holds 34 segment records, its count says 12: 22 were not read"},
        {std::string(kHeaderOfOne) + record + "x\r\n",
         "the file holds 2 segment records, its count says 1: 1 was not read"},
        {std::string(kHeaderOfOne) + record + "\"never closed",
         "the file holds 2 segment records, its count says 1: 1 was not read"},
        {std::string(kHeaderOfOne) + withStart("\"10\"+00\""),
         "segment 1, item 1: text after the closing quote was not read"},
        {"\"P\"-1,\"C\",\"L\",\"U\",\"D\",0,\"E\"\r\n" + record,
         "the file holds 1 segment record, its count says 0: 1 was not read; the header, item 1: "
         "text after the closing quote was not read"},
        {manyQuotes,
         "segment 1, item 1: text after the closing quote was not read; segment 1, item 2: text "
         "after the closing quote was not read; segment 1, item 3: text after the closing quote "
         "was not read; segment 1, item 4: text after the closing quote was not read; segment 1, "
         "item 5: text after the closing quote was not read; segment 1, item 6: text after the "
         "closing quote was not read; segment 1, item 7: text after the closing quote was not "
         "read; segment 1, item 8: text after the closing quote was not read; segment 1, item 9: "
         "text after the closing quote was not read; segment 1, item 11: text after the closing "
         "quote was not read; and in 5 more items"},
    };
    for (const auto& [bytes, unread] : cases) {
        const ProjectLoad loaded = ReadProjectFile(bytes);
        ASSERT_TRUE(loaded) << bytes;
        // Any and Describe have to agree, because a caller may ask the one and show the other.
        EXPECT_EQ(loaded->unread.Any(), !unread.empty()) << bytes;
        EXPECT_EQ(loaded->unread.Describe(), unread);
        // Saving the loaded project again drops what was passed over, so the new file has nothing
        // unread.
        const std::string written = WriteProjectFile(loaded->header, loaded->table, "1/2/2026");
        EXPECT_FALSE(ReadProjectFile(written)->unread.Any()) << written;
    }
}

TEST(ProjectFileReaderTest, HeaderItems) {
    const std::string record = Record(CalculatedItems());
    struct Case {
        const char* name;
        std::string header;
        std::string description;
        int count;
    };
    // The count may be quoted, padded, signed or have zero decimals as long as its value is whole.
    // Bare texts lose their outer spaces but keep the one inside.
    const Case cases[] = {
        {"count quoted", "\"P\",\"C\",\"L\",\"U\",\"D\",\"2\",\"E\"\r\n", "D", 2},
        {"count with spaces", "\"P\",\"C\",\"L\",\"U\",\"D\", 2 ,\"E\"\r\n", "D", 2},
        {"count with zero decimals", "\"P\",\"C\",\"L\",\"U\",\"D\",2.00,\"E\"\r\n", "D", 2},
        {"count with sign", "\"P\",\"C\",\"L\",\"U\",\"D\",+2,\"E\"\r\n", "D", 2},
        {"bare header texts", "P, C ,L,U,a b,2,E\r\n", "a b", 2},
        {"description over lines", "\"P\",\"C\",\"L\",\"U\",\"1\r\n2\r\n3\",2,\"E\"\r\n",
         "1\r\n2\r\n3", 2},
    };
    for (const Case& c : cases) {
        // Two records follow every header, since each case has a count of 2.
        const ProjectLoad loaded = ReadProjectFile(c.header + record + record);
        ASSERT_TRUE(loaded.has_value()) << c.name;
        EXPECT_EQ(loaded->header.pn, "P") << c.name;
        EXPECT_EQ(loaded->header.co, "C") << c.name;
        EXPECT_EQ(loaded->header.ProjectDesc, c.description) << c.name;
        EXPECT_EQ(loaded->header.entryDateText, "E") << c.name;
        EXPECT_EQ(loaded->table.SegmentCount(), c.count) << c.name;
    }
}

// The result equals a fresh table with its one unset row, so saving it again writes a count of 1
// and not 0.
TEST(ProjectFileReaderTest, CountZeroGivesOneEmptyRow) {
    const ProjectLoad loaded =
        ReadProjectFile("\"P\",\"C\",\"L\",\"U\",\"D\",0,\"Last Entry Date: 1/2/2026\"\r\n");
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->header.pn, "P");
    ExpectSameTable(loaded->table, SegmentTable());
}

// Each refusal says what is wrong and where, as the designer reads it.
TEST(ProjectFileReaderTest, MalformedFilesDoNotLoad) {
    // Ends just before the count, so a case is put together as this, a count, the date and its
    // records.
    const std::string header = "\"P\",\"C\",\"L\",\"U\",\"D\",";
    const std::string date = ",\"E\"\r\n";
    // Ends with a quote, CR and LF. The case that cuts three bytes off therefore leaves its last
    // item open.
    const std::string record = Record(CalculatedItems());
    // The seed is fixed and the standard defines what this generator yields, so the noise, and the
    // refusal expected for it, are the same in every run.
    std::mt19937 random(7);
    std::string noise(4096, '\0');
    for (char& c : noise) {
        c = static_cast<char>(random());
    }
    std::vector<std::string> sn = CalculatedItems();
    // The largest double is about 1.8e308, so this overflows. Text that is no number reads as 0,
    // but a number that cannot be held refuses the file.
    sn[16] = "1e999";
    const std::string badCount =
        "item 6 of the header record (segment count) is not a whole number from 0 to 32767";
    struct Case {
        const char* name;
        std::string bytes;
        std::string reason;
    };
    // The count is checked against the bytes left before records are read. The shortest record is
    // eighteen commas and one line end, 19 bytes: eighteen commas alone fail that check, while
    // seventeen with CR LF pass it and fail later, at item 19. In the same way a count of 3 with
    // two long records passes and fails only where the third should begin.
    const Case cases[] = {
        {"empty", "", "the file ends before item 1 of the header record"},
        {"spaces only", "   ", "the file ends before item 1 of the header record"},
        {"header only", header + "1" + date,
         "the segment count is 1, more segment records than the rest of the file holds"},
        {"count 99999", header + "99999" + date + record, badCount},
        {"count 32768", header + "32768" + date + record, badCount},
        {"count negative", header + "-1" + date + record, badCount},
        {"count with decimals", header + "1.5" + date + record, badCount},
        {"count not a number", header + "one" + date + record, badCount},
        {"count unset", header + date + record, badCount},
        {"count with trailing text", header + "1x" + date + record, badCount},
        {"count beyond the bytes", header + "32767" + date + record,
         "the segment count is 32767, more segment records than the rest of the file holds"},
        {"too few records", header + "3" + date + record + record,
         "the file ends before item 1 of segment record 3"},
        {"quote never closed in header", header + "0,\"Last Entry Date: 1/2/2026\r\n",
         "item 7 of the header record opens a double quote that is never closed"},
        {"quote never closed in record", header + "1" + date + record.substr(0, record.size() - 3),
         "item 19 of segment record 1 opens a double quote that is never closed"},
        {"record one item short", header + "1" + date + kUnsetRecord.substr(1) + "\r\n",
         "the file ends before item 19 of segment record 1"},
        {"nothing after the last comma", header + "1" + date + kUnsetRecord,
         "the segment count is 1, more segment records than the rest of the file holds"},
        {"SN beyond a double", header + "1" + date + Record(sn),
         "item 17 of segment record 1 (segment index) is a number too large to hold"},
        {"binary", "\x89PNG\r\n\x1A\n" + std::string(16, '\0') + "IHDR" + noise, badCount},
        {"noise", noise, badCount},
    };
    for (const Case& c : cases) {
        const ProjectLoad loaded = ReadProjectFile(c.bytes);
        EXPECT_FALSE(loaded.has_value()) << c.name;
        EXPECT_EQ(loaded.Failure(), c.reason) << c.name;
        // A save's read-back refuses it in the same words without making rows.
        EXPECT_EQ(ProjectFileRefusal(c.bytes), c.reason) << c.name;
    }
}

TEST(ProjectFileReaderTest, TruncatedFilesDoNotLoad) {
    // The line break inside quotes adds cuts that end within an item at what looks like a line
    // end.
    Project header = SampleProject();
    header.ProjectDesc = "two\r\nlines";
    const std::string bytes = WriteProjectFile(
        header, TableOf({CalculatedRow(0), Segment(), CalculatedRow(2)}), "12/5/2026");
    // The whole file must load first, or the failures below would prove nothing about the cuts.
    ASSERT_TRUE(ReadProjectFile(bytes).has_value());
    EXPECT_EQ(ProjectFileRefusal(bytes), std::nullopt);
    // Up to the closing quote of the last item every cut leaves an item or a record missing.
    for (std::size_t length = 0; length + 2 < bytes.size(); ++length) {
        const std::string_view cut = std::string_view(bytes).substr(0, length);
        const ProjectLoad loaded = ReadProjectFile(cut);
        EXPECT_FALSE(loaded.has_value()) << "cut at " << length;
        // The check without rows and the full read must stop at the same place with the same words
        // at every length.
        EXPECT_EQ(ProjectFileRefusal(cut), loaded.Failure()) << "cut at " << length;
    }
}

TEST(ProjectFileReaderTest, HugeItemDoesNotLoad) {
    std::string bytes = "\"P\",\"C\",\"L\",\"U\",\"";
    // 200 MB is under the file limit of 256 MB, so it is the item limit that refuses this.
    bytes.append(std::size_t{200} << 20, 'x');
    bytes += "\",0,\"E\"\r\n";
    EXPECT_EQ(ReadProjectFile(bytes).Failure(), "item 5 of the header record is longer than 64 MB");
    // The limit holds for a bare item as well, which is ended by a comma and not by a closing
    // quote.
    std::string bare(kMaxProjectItemBytes + 1, 'x');
    EXPECT_EQ(ReadProjectFile(bare + ",,,,,0,\"E\"\r\n").Failure(),
              "item 1 of the header record is longer than 64 MB");
}

// Gives each test a temporary folder of its own, so the tests can count the files in it and reuse
// names.
class ProjectFileOnDiskTest : public test::TempFolder {};

TEST_F(ProjectFileOnDiskTest, LoadsWhatWasSaved) {
    const SegmentTable table = TableOf({CalculatedRow(0)});
    ASSERT_TRUE(SaveProjectFile(Path("ditch.prj"),
                                WriteCheckedProjectFile(SampleProject(), table, "12/5/2026"))
                    .Ok());
    const ProjectLoad loaded = LoadProjectFile(Path("ditch.prj"));
    ASSERT_TRUE(loaded.has_value());
    // A load that succeeded carries no reason, so the text alone also tells success from failure.
    EXPECT_EQ(loaded.Failure(), "");
    EXPECT_EQ(loaded->header.entryDateText, "Last Entry Date: 12/5/2026");
    ExpectSameTable(loaded->table, table);
}

TEST_F(ProjectFileOnDiskTest, LoadRefusesWhatIsNotAProjectFileAndSaysWhy) {
    const std::filesystem::path pipe = Path("pipe");
    // Opening a named pipe to read normally waits for a writer, and none exists here. The load has
    // to look at the kind of file first, or this test would hang.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::filesystem::path oversized = Write("oversized", "");
    std::filesystem::resize_file(oversized, kMaxProjectFileBytes + 1);  // sparse: no room taken
    struct Case {
        std::filesystem::path path;
        std::string reason;
    };
    // The garbage text has no comma and no line end, so all of it is item 1 and the file ends
    // before item 2.
    const Case cases[] = {
        {Path("missing"), "no such file or directory"},
        {folder_, "is a folder, not a regular file"},
        {pipe, "is a named pipe, not a regular file"},
        {oversized, "the file is larger than 256 MB"},
        {Write("garbage", "not a project"), "the file ends before item 2 of the header record"},
    };
    for (const Case& c : cases) {
        const ProjectLoad loaded = LoadProjectFile(c.path);
        EXPECT_FALSE(loaded.has_value()) << c.path;
        EXPECT_EQ(loaded.Failure(), c.reason) << c.path;
    }
}

TEST_F(ProjectFileOnDiskTest, WhatTheReaderWouldRefuseIsNotSaved) {
    // A good file already in place, which a refused save has to leave as it is.
    const std::string earlier = WriteProjectFile(SampleProject(), SegmentTable(), "1/2/2026");
    Write("ditch.prj", earlier);
    Segment tooLong = CalculatedRow(0);
    tooLong.log = std::string(kMaxProjectItemBytes + 1, 'x');
    const SaveResult saved = SaveProjectFile(
        Path("ditch.prj"),
        WriteCheckedProjectFile(SampleProject(), TableOf({std::move(tooLong)}), "12/5/2026"));
    ASSERT_FALSE(saved.Ok());
    // The failed step shows that the content was refused, not that the disk failed; the reason is
    // the one the writer recorded.
    EXPECT_EQ(saved.failure->step, SaveStep::CheckContent);
    EXPECT_EQ(saved.failure->reason,
              "the result log of segment 1 is longer than 64 MB, more than an item of a project "
              "file may hold");
    EXPECT_EQ(Read(Path("ditch.prj")), earlier);
    // Counts the entries of the folder: only the earlier file is there, so the refused save left
    // no temporary file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_),
                            std::filesystem::directory_iterator()),
              1);
}

TEST(ShortDateTest, MonthDayYearWithoutLeadingZeros) {
    EXPECT_EQ(ShortDate(2026, 12, 5), "12/5/2026");
    EXPECT_EQ(ShortDate(2027, 1, 9), "1/9/2027");
    // Today's date changes from run to run, so only its form, two slashes, can be checked.
    const std::string today = TodayShortDate();
    EXPECT_EQ(std::count(today.begin(), today.end(), '/'), 2) << today;
}

}  // namespace
}  // namespace tessary
