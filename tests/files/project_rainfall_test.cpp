// The project's rainfall in the Tessary project file: kept as read, read
// again on every load, refused where its reader refuses it.
#include "files/project_rainfall.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/project_fixture.h"
#include "files/project_store.h"
#include "hydrology/rainfall_fixture.h"

namespace tessary {
namespace {

using std::chrono::day;
using std::chrono::month;
using std::chrono::year;

// One constant date for every write, so that two writes of an equal project can be compared byte
// for byte.
constexpr std::string_view kEntryDate = "Last Entry Date: 12/5/2026";
const ProjectSettings kDefaults;
const LaterItems kNoLaterItems;
constexpr CalendarDate kMarch14{year(2026), month(3), day(14)};

// The rainfall tests need a project that can be written, not a particular design, so one
// calculated row at index 0 is enough.
SegmentTable OneRow() {
    SegmentTable table;
    table.StoreRow(0, test::CalculatedRow(0));
    return table;
}

// A refusal is recorded as a failure with the reader's message and an empty rainfall is returned.
// ADD_FAILURE is used because a fatal ASSERT cannot stand in a function that returns a value; the
// calling test therefore runs on after it.
ProjectRainfall MustReadProjectRainfall(RainfallForm form, std::string text,
                                        const RainfallFile& file = {}) {
    Refusable<ProjectRainfall> read = ReadProjectRainfall(form, std::move(text), file);
    if (!read) {
        ADD_FAILURE() << read.Refused().Message();
        return {};
    }
    return *read;
}

// Settings, sample project, row and entry date are fixed, so two results can differ only through
// the rainfall and the format. An empty optional writes a project without rainfall.
std::string BytesWith(const std::optional<ProjectRainfall>& rainfall,
                      ProjectFormat format = ProjectFormat::Tessary) {
    return WriteProject(format,
                        {test::SampleProject(), OneRow(), kDefaults, rainfall, kNoLaterItems},
                        kEntryDate)
        .bytes;
}

// The NOAA table as a spreadsheet on another system saves it: CR LF, a
// degree sign, a tab, padding; all of it comes back byte for byte.
std::string OddNoaaText() {
    std::string text;
    // Each line feed becomes two empty cells and CR LF, so "a\n" turns into "a,,\r\n"; all other
    // characters are copied.
    for (const char c : test::NoaaDepthInchesText()) {
        text += c == '\n' ? std::string(",,\r\n") : std::string(1, c);
    }
    // The eight characters " Degree" with its space give way to three bytes: the degree sign in
    // UTF-8 (C2 B0) and a tab. The searched text must occur in the fixture, since replace throws
    // std::out_of_range when find returns npos.
    const std::string latitude = "37.7781 Degree";
    text.replace(text.find(latitude), latitude.size(), "37.7781\xC2\xB0\t");
    return text;
}

TEST(ProjectRainfallTest, EachFormComesBackAsReadAndWritesTheSameBytes) {
    // The three also vary the source: a file name with quotes, which the file has to escape, and a
    // date; a name without a date; neither name nor date.
    const std::vector<ProjectRainfall> rainfalls = {
        MustReadProjectRainfall(RainfallForm::NoaaAtlas14, OddNoaaText(),
                                {"beckley \"north\".csv", kMarch14}),
        MustReadProjectRainfall(RainfallForm::IdfEquation, test::kIdfEquations,
                                {"county.csv", std::nullopt}),
        MustReadProjectRainfall(RainfallForm::IntensityTable, test::kTypedTable),
    };
    for (const ProjectRainfall& rainfall : rainfalls) {
        const std::string bytes = BytesWith(rainfall);
        const ProjectLoad loaded = ReadProject(bytes);
        ASSERT_TRUE(loaded) << loaded.Failure();
        ASSERT_TRUE(loaded->rainfall);
        EXPECT_EQ(*loaded->rainfall, rainfall);
        EXPECT_EQ(loaded->rainfall->text, rainfall.text);
        // Writing what was loaded must give the first file again, which also catches a change that
        // the comparison of the two objects would not see.
        EXPECT_EQ(BytesWith(loaded->rainfall), bytes);
        // Loading already reports what a save in the older format would drop. The message names
        // the source only if there is one: "the rainfall from county.csv" for the second rainfall,
        // plain "the rainfall" for the third.
        const std::string& file = rainfall.rainfall.source.fileName;
        EXPECT_EQ(loaded->notKeptInOlderFormat,
                  (std::vector<NotKeptInOlderFormat>{
                      {OlderFormatLoss::Rainfall,
                       "the rainfall" + (file.empty() ? "" : " from " + file)}}));
        // The older file has no place for it.
        const ProjectLoad older = ReadProject(BytesWith(rainfall, ProjectFormat::Older));
        // The older file still loads without error; the rainfall is simply absent from it.
        ASSERT_TRUE(older) << older.Failure();
        EXPECT_FALSE(older->rainfall);
    }
    // The latitude reads 37.7781 although its cell holds a degree sign and a tab, and the quotes
    // of the file name appear without escapes.
    EXPECT_EQ(ProjectRainfallSourceText(rainfalls[0]),
              "NOAA Atlas 14 Volume 2 Version 3, partial duration series, precipitation depths "
              "in inches, latitude 37.7781, longitude -81.1882, file beckley \"north\".csv of "
              "2026-03-14");
    // None stands for none: no member at all.
    EXPECT_EQ(BytesWith(std::nullopt).find("rainfall"), std::string::npos);
}

TEST(ProjectRainfallTest, StandsInTheSettingsAfterTheAngleOfRepose) {
    const ProjectRainfall rainfall = MustReadProjectRainfall(
        RainfallForm::IdfEquation, "T,B,D,E\r\n10,62.5,11.2,0.82\r\n", {"c.csv", kMarch14});
    const std::string bytes = BytesWith(rainfall);
    // The raw string fixes member order, indentation and the place as last member of the settings.
    // Its \r\n are the escapes as they stand in the file, four characters and not a line end.
    EXPECT_NE(bytes.find(R"(
    "stone_repose_angle_degrees": 42,
    "rainfall": {
      "form": "idf_equations",
      "file_name": "c.csv",
      "file_date": "2026-03-14",
      "text": "T,B,D,E\r\n10,62.5,11.2,0.82\r\n"
    }
  },
)"),
              std::string::npos)
        << bytes;
}

// A later version's member of the rainfall goes with it.
TEST(ProjectRainfallTest, MembersThisVersionDoesNotKnowStayWithTheRainfall) {
    std::string bytes =
        BytesWith(MustReadProjectRainfall(RainfallForm::IntensityTable, test::kTypedTable));
    // The member goes in front of the first "form" in the file, which has to be the rainfall's own
    // for this test to mean anything.
    bytes.insert(bytes.find("\"form\""), "\"station\": {\"id\": \"46-0582\"}, ");
    const ProjectLoad loaded = ReadProject(bytes);
    ASSERT_TRUE(loaded) << loaded.Failure();
    // The value is kept as compact JSON: the space after the colon of "id" is gone.
    EXPECT_EQ(loaded->rainfall->laterMembers, (LaterMembers{{"station", R"({"id":"46-0582"})"}}));
    // The unknown member belongs to the rainfall alone and must not be listed a second time among
    // the project's later items.
    EXPECT_TRUE(loaded->later.empty());
    // Objects are compared here and not bytes, because the inserted member does not have the
    // writer's layout.
    const ProjectLoad again = ReadProject(BytesWith(loaded->rainfall));
    ASSERT_TRUE(again) << again.Failure();
    EXPECT_EQ(again->rainfall, loaded->rainfall);
}

TEST(ProjectRainfallTest, RefusalsNameWhereAndTheReadersReason) {
    const std::string typed = BytesWith(
        MustReadProjectRainfall(RainfallForm::IntensityTable,
                                "minutes,2,10\n5,5.5,7.2\n15,4.1,5.3\n", {"t.csv", kMarch14}));
    // Edits the first match in a fresh copy of the valid file, so each case differs from it in one
    // place. If the text is not found, replace throws after the failed check, and no case can pass
    // on an unedited file.
    const auto replaced = [&typed](std::string_view from, std::string_view to) {
        std::string bytes = typed;
        const std::size_t at = bytes.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return bytes.replace(at, from.size(), to);
    };
    struct Case {
        const char* name;
        std::string bytes;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"a value the table lacks", replaced("15,4.1,5.3", "15,4.1"),
         "/settings/rainfall/text, line 3: 15 minutes: the 10-year value is missing"},
        {"a text of another form", replaced("intensity_table", "idf_equations"),
         "/settings/rainfall/text, line 1: expected a header of the return periods' column and "
         "B, D and E, such as \"return_period,B,D,E\""},
        {"an empty text", replaced(R"("minutes,2,10\n5,5.5,7.2\n15,4.1,5.3\n")", R"("")"),
         "/settings/rainfall/text is empty"},
        {"a text that is a number", replaced(R"("minutes,2,10\n5,5.5,7.2\n15,4.1,5.3\n")", "7"),
         "/settings/rainfall/text must be a text, not a number"},
        {"no text",
         replaced(R"(,
      "text": "minutes,2,10\n5,5.5,7.2\n15,4.1,5.3\n")",
                  ""),
         "/settings/rainfall/text is missing"},
        {"a form of no reader", replaced("intensity_table", "gauge"),
         "/settings/rainfall/form must be \"noaa_atlas_14\", \"idf_equations\" or "
         "\"intensity_table\", not \"gauge\""},
        {"no such day", replaced("2026-03-14", "2026-02-30"),
         "/settings/rainfall/file_date must be a date such as \"2026-03-14\" or empty, not "
         "\"2026-02-30\""},
        {"a rainfall that is no object",
         replaced("\"rainfall\": {", "\"rainfall\": null, \"x\": {"),
         "/settings/rainfall must be an object, not null"},
    };
    for (const Case& c : cases) {
        const ProjectLoad read = ReadProject(c.bytes);
        ASSERT_FALSE(read) << c.name;
        EXPECT_EQ(read.Failure(), c.reason) << c.name;
    }
    // A file date that is empty stands for none.
    const ProjectLoad undated = ReadProject(replaced("2026-03-14", ""));
    ASSERT_TRUE(undated) << undated.Failure();
    EXPECT_FALSE(undated->rainfall->fileDate);
}

TEST(ProjectRainfallTest, TextThatIsNotUtf8IsRefusedWithItsLine) {
    // B0 is the degree sign in Latin-1, but in UTF-8 it can only continue a character, so alone it
    // is invalid. The reader is called directly here, hence no "/settings/rainfall/text" before
    // the line number.
    const std::string latin1 = "minutes,2,10\r\n5,5.5,7.2\r\n15,4.1,5.3 \xB0\r\n";
    const Refusable<ProjectRainfall> read =
        ReadProjectRainfall(RainfallForm::IntensityTable, latin1, {});
    ASSERT_FALSE(read);
    EXPECT_EQ(read.Refused().Message(),
              "line 3: holds a byte that is not UTF-8 text; a project keeps its rainfall as "
              "UTF-8: save the file as UTF-8 and import it again");
}

TEST(ProjectRainfallTest, DatesAsTheFileWritesThem) {
    EXPECT_EQ(CalendarDateText(kMarch14), "2026-03-14");
    // A year below 1000 is padded to four digits, keeping the text at ten characters.
    EXPECT_EQ(CalendarDateText(CalendarDate{year(987), month(1), day(5)}), "0987-01-05");
    EXPECT_EQ(ParseCalendarDate("2026-03-14"), kMarch14);
    EXPECT_EQ(ParseCalendarDate("2024-02-29"), (CalendarDate{year(2024), month(2), day(29)}));
    // Beside days that do not exist (2023 is no leap year), these are near misses in form: a
    // missing zero, a sign in place of a digit, other separators and a trailing space.
    for (const char* notADate :
         {"", "2026-3-14", "2026-13-01", "2023-02-29", "+026-03-14", "2026/03/14", "2026-03-14 "}) {
        EXPECT_FALSE(ParseCalendarDate(notADate)) << notADate;
    }
}

}  // namespace
}  // namespace tessary
