#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "files/cp1252.h"
#include "files/project_fixture.h"
#include "files/project_store.h"
#include "files/tessary_file.h"
#include "support/temp_folder.h"

namespace tessary {
namespace {

using test::CalculatedRow;
using test::ExpectSameTable;
using test::SampleProject;

constexpr std::string_view kEntryDate = "Last Entry Date: 12/5/2026";

const ProjectSettings kDefaults;
const LaterItems kNoLaterItems;
const std::optional<ProjectRainfall> kNoRainfall;

std::string TessaryBytes(const Project& header, const SegmentTable& table,
                         const ProjectSettings& settings = kDefaults,
                         const LaterItems& later = kNoLaterItems) {
    return WriteTessaryFile({header, table, settings, kNoRainfall, later}, kEntryDate).bytes;
}

SegmentTable TwoRows() {
    SegmentTable table;
    table.ResizePreserving(2);
    table.StoreRow(0, CalculatedRow(0));
    return table;
}

// Projects the older file can hold, from the plain to the odd: texts of any
// byte the code page has (double quotes, which it turns into apostrophes,
// control characters and NUL included), descriptions and logs of several
// lines, unset and empty cells, row indexes whole and not.
class ProjectGenerator {
  public:
    explicit ProjectGenerator(unsigned seed) : random_(seed) {}

    LoadedProject Next() {
        LoadedProject project;
        Project& header = project.header;
        header.pn = Text(12);
        header.co = Text(10);
        header.lsl = Text(8);
        header.usl = Text(8);
        header.ProjectDesc = Lines(4, 30);
        const int count = Pick(6) == 0 ? 1 + Pick(300) : 1 + Pick(12);
        project.table.ResizePreserving(count);
        for (int i = 0; i < count; ++i) {
            project.table.StoreRow(i, Row(i));
        }
        return project;
    }

  private:
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    // A text of the code page's bytes, in UTF-8 as the program holds it.
    std::string Text(int longest) {
        std::string cp1252;
        const int length = Pick(longest + 1);
        for (int i = 0; i < length; ++i) {
            // Mostly what a designer types, now and then any byte at all.
            cp1252 += Pick(8) == 0 ? static_cast<char>(Pick(256))
                                   : "0123456789+-. abcRTLMED\xE9\x80\"\t"[Pick(27)];
        }
        return Cp1252ToUtf8(cp1252);
    }

    std::string Lines(int most, int longest) {
        std::string text = Text(longest);
        for (int line = Pick(most); line > 0; --line) {
            text += "\r\n" + Text(longest);
        }
        return text;
    }

    Cell MaybeCell(std::string text) {
        switch (Pick(10)) {
            case 0:
                return Cell();
            case 1:
                return Cell("");
            default:
                return Cell(std::move(text));
        }
    }

    std::optional<double> SerialNumber(int index) {
        switch (Pick(12)) {
            case 0:
                return std::nullopt;
            case 1:
                return 2.5;
            case 2:
                return -7;
            case 3:
                return 1e300;
            case 4:
                return 123456789012345678.0;
            default:
                return index;
        }
    }

    Segment Row(int index) {
        if (Pick(15) == 0) {
            return Segment();  // never calculated
        }
        Segment row;
        for (Cell* cell :
             {&row.ilsl, &row.iusl, &row.side, &row.da, &row.q, &row.s, &row.b, &row.z1, &row.z2,
              &row.ei, &row.n, &row.v, &row.Dn, &row.Dp, &row.D50, &row.Type, &row.cg}) {
            *cell = MaybeCell(Text(10));
        }
        row.log = MaybeCell(Lines(12, 40));
        row.SN = SerialNumber(index);
        return row;
    }

    std::mt19937 random_;
};

// Every older file the program can write passes through a Tessary file and
// back byte for byte; the Tessary file itself reads back into the same
// project and writes again byte for byte.
TEST(TessaryFileTest, OlderFileThroughTessaryFileAndBackIsByteIdentical) {
    ProjectGenerator generator(2026);
    for (int project = 0; project < 300; ++project) {
        const LoadedProject made = generator.Next();
        const std::string older = WriteProjectFile(made.header, made.table, "12/5/2026");
        const ProjectLoad first = ReadProject(older);
        ASSERT_TRUE(first) << first.Failure();
        ASSERT_EQ(first->format, ProjectFormat::Older);

        const ProjectFileBytes tessary = WriteProject(ProjectFormat::Tessary, PartsOf(*first),
                                                      first->header.entryDateText.Text());
        ASSERT_FALSE(tessary.refusal);
        ASSERT_TRUE(tessary.lostCharacters.empty()) << "project " << project;
        const ProjectLoad second = ReadProject(tessary.bytes);
        ASSERT_TRUE(second) << "project " << project << ": " << second.Failure();
        EXPECT_EQ(second->format, ProjectFormat::Tessary);
        EXPECT_EQ(second->header, first->header) << "project " << project;
        ExpectSameTable(second->table, first->table);
        EXPECT_TRUE(second->notKeptInOlderFormat.empty()) << "project " << project;

        EXPECT_EQ(WriteProject(ProjectFormat::Older, PartsOf(*second),
                               second->header.entryDateText.Text())
                      .bytes,
                  older)
            << "project " << project;
        EXPECT_EQ(WriteProject(ProjectFormat::Tessary, PartsOf(*second),
                               second->header.entryDateText.Text())
                      .bytes,
                  tessary.bytes)
            << "project " << project;
    }
}

TEST(TessaryFileTest, KeepsTheReturnPeriodTheSettingsAndTheTextsAsTyped) {
    Project header = SampleProject();
    header.drp = "50";
    header.pn = "R-12\"A";  // the older file would hold an apostrophe
    header.ProjectDesc = "From \"Mill Road\"\r\nto the river\\bank";
    ProjectSettings settings;
    settings.quantities.tp3ThicknessFt = 2;
    settings.quantities.riprapTonsPerCy = 1.65;
    settings.quantities.filterFabric = false;
    settings.stoneReposeDegrees = 38.5;
    SegmentTable table = TwoRows();
    Segment row = CalculatedRow(0);
    row.ilsl = "10+00\"";
    table.StoreRow(0, row);

    const ProjectLoad loaded = ReadProject(TessaryBytes(header, table, settings));
    ASSERT_TRUE(loaded) << loaded.Failure();
    EXPECT_EQ(loaded->header.drp, "50");
    EXPECT_EQ(loaded->header.pn, "R-12\"A");
    EXPECT_EQ(loaded->header.ProjectDesc, header.ProjectDesc);
    EXPECT_EQ(loaded->header.entryDateText, kEntryDate);
    EXPECT_EQ(loaded->settings, settings);
    ExpectSameTable(loaded->table, table);
    EXPECT_EQ(loaded->notKeptInOlderFormat,
              (std::vector<NotKeptInOlderFormat>{
                  {OlderFormatLoss::ReturnPeriod, "the return period 50"},
                  {OlderFormatLoss::QuantityAssumptions, "the quantity assumptions"},
                  {OlderFormatLoss::ReposeAngle, "the angle of repose 38.5 degrees"},
                  {OlderFormatLoss::DoubleQuotes,
                   "the double quotes of 3 texts (kept as apostrophes)"}}));
    EXPECT_EQ(OlderFormatCannotKeepText(
                  {loaded->notKeptInOlderFormat.begin(), loaded->notKeptInOlderFormat.begin() + 2}),
              "This project holds what the older project format cannot keep: the return period "
              "50, the quantity assumptions.");
}

// A segment's C and Tc go into the Tessary file only when typed, so that a
// project without them is written as before, and the older file cannot keep them.
TEST(TessaryFileTest, KeepsASegmentsRunoffCoefficientAndTimeOfConcentration) {
    SegmentTable table = TwoRows();
    const std::string without = TessaryBytes(SampleProject(), table);
    Segment row = CalculatedRow(0);
    row.c = "";
    row.tc = "";
    table.StoreRow(0, row);
    EXPECT_EQ(TessaryBytes(SampleProject(), table), without);

    row.c = "0.45";
    row.tc = "12,5";  // kept as typed, as every field is
    table.StoreRow(0, row);
    const std::string bytes = TessaryBytes(SampleProject(), table);
    EXPECT_NE(bytes.find("\"right_side_slope\": \"2\",\n      \"runoff_coefficient\": \"0.45\",\n"
                         "      \"time_of_concentration\": \"12,5\",\n"),
              std::string::npos)
        << bytes;
    const ProjectLoad loaded = ReadProject(bytes);
    ASSERT_TRUE(loaded) << loaded.Failure();
    EXPECT_EQ(loaded->table.Row(0).c, "0.45");
    EXPECT_EQ(loaded->table.Row(0).tc, "12,5");
    EXPECT_EQ(loaded->notKeptInOlderFormat,
              (std::vector<NotKeptInOlderFormat>{
                  {OlderFormatLoss::RunoffInputs,
                   "the runoff coefficient and time of concentration of 1 segment"}}));
    const ProjectLoad older =
        ReadProject(WriteProject(ProjectFormat::Older, PartsOf(*loaded), kEntryDate).bytes);
    ASSERT_TRUE(older) << older.Failure();
    EXPECT_EQ(older->table.Row(0).c, "");
    EXPECT_EQ(older->table.Row(0).ilsl, row.ilsl);
}

// The layout a designer reads and diffs: a member a line, readable names,
// an unset item absent.
TEST(TessaryFileTest, DocumentLayout) {
    SegmentTable table = TwoRows();
    Segment row = CalculatedRow(0, "Computing.......\r\nDone!");
    row.D50 = Cell();
    table.StoreRow(0, row);
    EXPECT_EQ(TessaryBytes(SampleProject(), table), R"({
  "format": "tessary-project",
  "version": 1,
  "header": {
    "project_number": "R-2211",
    "county": "Aldermere",
    "return_period": "25",
    "lower_station_limit": "10+00",
    "upper_station_limit": "95+50",
    "description": "Widening of Route 54",
    "entry_date": "Last Entry Date: 12/5/2026"
  },
  "settings": {
    "quantity_assumptions": {
      "tp3_riprap_thickness_ft": 0.8595,
      "tp1_riprap_thickness_ft": 1.617,
      "riprap_tons_per_cy": 1.5,
      "concrete_thickness_ft": 0.3333333333333333,
      "filter_fabric_under_riprap": true
    },
    "stone_repose_angle_degrees": 42
  },
  "segments": [
    {
      "start_station": "10+00.00",
      "end_station": "12+50.00",
      "location": "RT",
      "drainage_area": "1.50",
      "discharge": "12.30",
      "slope": "0.0200",
      "erosion_index": "1.0",
      "bottom_width": "4",
      "left_side_slope": "2",
      "right_side_slope": "2",
      "geometry": "Trapezoidal",
      "type": "Grass",
      "n": "0.035",
      "velocity": "2.45",
      "normal_depth": "0.6",
      "protection_depth": "1.0",
      "row_index": 0,
      "log": "Computing.......\r\nDone!"
    },
    {}
  ]
}
)");
}

// A later version's additions, at every level, survive a pass through this one.
TEST(TessaryFileTest, MembersThisVersionDoesNotKnowAreWrittenBack) {
    std::string bytes = TessaryBytes(SampleProject(), TwoRows());
    const auto add = [&bytes](std::string_view after, std::string_view member) {
        const std::size_t at = bytes.find(after);
        ASSERT_NE(at, std::string::npos) << after;
        bytes.insert(at + after.size(), member);
    };
    add("\"version\": 1,", " \"units\": {\"length\": \"ft\", \"list\": [1, 2.5, null]},");
    add("\"county\": \"Aldermere\",", " \"rainfall_zone\": \"B\",");
    add("\"filter_fabric_under_riprap\": true", ", \"geotextile\": \"type 2\"");
    add("\"stone_repose_angle_degrees\": 42", ", \"freeboard_ft\": 0.5");
    add("\"row_index\": 0,", " \"bend_radius_ft\": 120, \"a/b~c\": true,");

    const ProjectLoad loaded = ReadProject(bytes);
    ASSERT_TRUE(loaded) << loaded.Failure();
    EXPECT_EQ(loaded->later.document,
              (LaterMembers{{"units", R"({"length":"ft","list":[1,2.5,null]})"}}));
    EXPECT_EQ(loaded->later.header, (LaterMembers{{"rainfall_zone", "\"B\""}}));
    EXPECT_EQ(loaded->later.quantityAssumptions, (LaterMembers{{"geotextile", "\"type 2\""}}));
    EXPECT_EQ(loaded->later.settings, (LaterMembers{{"freeboard_ft", "0.5"}}));
    EXPECT_EQ(loaded->table.Row(0).laterMembers,
              (LaterMembers{{"bend_radius_ft", "120"}, {"a/b~c", "true"}}));
    EXPECT_EQ(loaded->notKeptInOlderFormat,
              (std::vector<NotKeptInOlderFormat>{
                  {OlderFormatLoss::LaterItems, "6 items of a later Tessary version"}}));

    const std::string again = WriteTessaryFile(PartsOf(*loaded), kEntryDate).bytes;
    const ProjectLoad reread = ReadProject(again);
    ASSERT_TRUE(reread) << reread.Failure();
    EXPECT_EQ(reread->later, loaded->later);
    EXPECT_EQ(reread->table, loaded->table);
    EXPECT_NE(again.find("    \"rainfall_zone\": \"B\"\n  },"), std::string::npos) << again;
}

TEST(TessaryFileTest, CharactersTheCodePageLacksAreWrittenAsQuestionMarks) {
    Project header = SampleProject();
    header.co = "Ald\xE2\x86\x92mere";  // U+2192
    header.drp = "25\xE2\x80\x8B";      // U+200B
    SegmentTable table = TwoRows();
    Segment row = CalculatedRow(0);
    row.side = "R\xF0\x9F\x98\x80T";
    row.ilsl = "10+00 \xE2\x82\xAC";  // the euro sign is in the code page
    table.StoreRow(0, row);
    const ProjectFileBytes written =
        WriteTessaryFile({header, table, kDefaults, kNoRainfall, kNoLaterItems}, kEntryDate);
    EXPECT_EQ(written.lostCharacters,
              (std::vector<ItemPlace>{{0, 2}, kReturnPeriodPlace, {1, 19}}));
    EXPECT_EQ(ItemName(kReturnPeriodPlace), "design return period");
    const ProjectLoad loaded = ReadProject(written.bytes);
    ASSERT_TRUE(loaded) << loaded.Failure();
    EXPECT_EQ(loaded->header.co, "Ald?mere");
    EXPECT_EQ(loaded->header.drp, "25?");
    EXPECT_EQ(loaded->table.Row(0).side, "R?T");
    EXPECT_EQ(loaded->table.Row(0).ilsl, "10+00 \xE2\x82\xAC");
}

TEST(TessaryFileTest, WriterRefusesWhatTheReaderWouldRefuse) {
    SegmentTable table = TwoRows();
    Segment row = CalculatedRow(0);
    row.log = std::string(kMaxProjectItemBytes + 1, 'x');
    table.StoreRow(0, row);
    const ProjectFileBytes written = WriteTessaryFile(
        {SampleProject(), table, kDefaults, kNoRainfall, kNoLaterItems}, kEntryDate);
    EXPECT_EQ(written.refusal,
              "the result log of segment 1 is longer than 64 MB, more than an item of a project "
              "file may hold");
    const ProjectLoad read = ReadProject(written.bytes);
    ASSERT_FALSE(read);
    EXPECT_EQ(read.Failure(), "/segments/0/log (segment 1) is longer than 64 MB");
}

// A document built from the sample project's, with one piece replaced.
std::string SampleDocument(std::string_view from = {}, std::string_view to = {}) {
    std::string bytes = TessaryBytes(SampleProject(), TwoRows());
    if (!from.empty()) {
        const std::size_t at = bytes.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        bytes.replace(at, from.size(), to);
    }
    return bytes;
}

TEST(TessaryFileTest, RefusalsNameWhatAndWhere) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string reason;
    };
    std::string manySegments = R"({"format": "tessary-project", "version": 1, "segments": [)";
    for (int i = 0; i <= SegmentTable::kMaxSegments; ++i) {
        manySegments += i == 0 ? "{}" : ",{}";
    }
    manySegments += "]}";
    const std::vector<Case> cases = {
        {"not a Tessary project", R"({"type": "FeatureCollection"})",
         "is not a Tessary project: it has no \"format\""},
        {"another format", R"({"format": "geojson", "version": 1})",
         "is not a Tessary project: its \"format\" is \"geojson\""},
        {"not an object", "[1, 2]",
         "is not a Tessary project: the document is a list, not an object"},
        {"newer version", SampleDocument("\"version\": 1", "\"version\": 2"),
         "This project was saved by a newer Tessary (format 2); this version reads format 1."},
        {"version as a text", SampleDocument("\"version\": 1", "\"version\": \"1\""),
         "/version must be a whole number, not \"1\""},
        {"version zero", SampleDocument("\"version\": 1", "\"version\": 0"),
         "/version must be a whole number from 1, not 0"},
        {"no version", SampleDocument("\"version\": 1,", ""), "/version is missing"},
        {"no header item", SampleDocument("\"county\": \"Aldermere\",", ""),
         "/header/county is missing"},
        {"no segments", SampleDocument("\"segments\"", "\"segment_list\""), "/segments is missing"},
        {"header item of another type", SampleDocument("\"Aldermere\"", "12"),
         "/header/county must be a text, not a number"},
        {"segment item of another type", SampleDocument("\"12.30\"", "12.3"),
         "/segments/0/discharge (segment 1) must be a text, not a number"},
        {"row index as a text", SampleDocument("\"row_index\": 0", "\"row_index\": \"0\""),
         "/segments/0/row_index (segment 1) must be a number, not a text"},
        {"segment that is no object", SampleDocument("    {}\n", "    null\n"),
         "/segments/1 (segment 2) must be an object, not null"},
        {"text the code page lacks", SampleDocument("\"RT\"", "\"R\xE2\x86\x92T\""),
         "/segments/0/location (segment 1) holds \"\xE2\x86\x92\" (U+2192), which the older "
         "project file's code page (Windows-1252) lacks"},
        {"escaped text the code page lacks", SampleDocument("\"R-2211\"", "\"R\\ud83d\\ude00\""),
         "/header/project_number holds \"\xF0\x9F\x98\x80\" (U+1F600), which the older project "
         "file's code page (Windows-1252) lacks"},
        {"bytes that are not UTF-8", SampleDocument("Aldermere", "Alder\xFFmere"),
         "is not UTF-8: line 6, column 21 holds a byte that is not part of a UTF-8 character"},
        {"member twice",
         SampleDocument("\"county\": \"Aldermere\",",
                        "\"county\": \"Aldermere\", \"county\": \"x\","),
         "/header/county appears twice"},
        {"too many segments", manySegments,
         "/segments holds 32768 segments; a project holds at most 32767"},
        {"assumption not positive",
         SampleDocument("\"riprap_tons_per_cy\": 1.5", "\"riprap_tons_per_cy\": -1.5"),
         "/settings/quantity_assumptions/riprap_tons_per_cy must be a positive number, not -1.5"},
        {"assumption beyond any lining",
         SampleDocument("\"riprap_tons_per_cy\": 1.5", "\"riprap_tons_per_cy\": 6e305"),
         "/settings/quantity_assumptions/riprap_tons_per_cy must be at most 1000, not 6e+305"},
        {"filter fabric not true or false",
         SampleDocument("\"filter_fabric_under_riprap\": true",
                        "\"filter_fabric_under_riprap\": 1"),
         "/settings/quantity_assumptions/filter_fabric_under_riprap must be true or false, not a "
         "number"},
        {"angle of repose out of range",
         SampleDocument("\"stone_repose_angle_degrees\": 42", "\"stone_repose_angle_degrees\": 90"),
         "/settings/stone_repose_angle_degrees must be above 0 and below 90 degrees, not 90"},
        {"missing comma", SampleDocument("\"county\": \"Aldermere\",", "\"county\": \"Aldermere\""),
         "is not well-formed JSON: line 7, column 5: a comma, a colon, a brace or a bracket is "
         "missing or out of place, or something follows the document's end"},
        {"something after the end", SampleDocument() + "{}",
         "is not well-formed JSON: line 48, column 1: a comma, a colon, a brace or a bracket is "
         "missing or out of place, or something follows the document's end"},
        {"text never closed",
         R"({"format": "tessary-project", "version": 1, "header": {"county": "x)",
         "is not well-formed JSON: a text's closing quote is missing"},
        {"empty", "  ", "is empty"},
    };
    for (const Case& c : cases) {
        const ProjectLoad read = ReadTessaryFile(c.bytes);
        EXPECT_FALSE(read) << c.name;
        EXPECT_EQ(read.Failure(), c.reason) << c.name;
    }
}

class ProjectStoreTest : public test::TempFolder {};

// Load tells the formats apart by what a file holds, never by its name.
TEST_F(ProjectStoreTest, LoadTellsTheFormatsApartByContent) {
    const SegmentTable table = TwoRows();
    const auto older = Write("older.tessary", WriteProjectFile(SampleProject(), table, "1/2/2026"));
    const auto tessary =
        Write("project.prj", "\xEF\xBB\xBF  " + TessaryBytes(SampleProject(), table));
    const ProjectLoad fromOlder = LoadProject(older);
    ASSERT_TRUE(fromOlder) << fromOlder.Failure();
    EXPECT_EQ(fromOlder->format, ProjectFormat::Older);
    const ProjectLoad fromTessary = LoadProject(tessary);
    ASSERT_TRUE(fromTessary) << fromTessary.Failure();
    EXPECT_EQ(fromTessary->format, ProjectFormat::Tessary);
    ExpectSameTable(fromOlder->table, fromTessary->table);

    EXPECT_EQ(FormatForName("a/b/R-2211.tessary"), ProjectFormat::Tessary);
    EXPECT_EQ(FormatForName("R-2211.TESSARY"), ProjectFormat::Tessary);
    EXPECT_EQ(FormatForName("R-2211.prj"), ProjectFormat::Older);
    EXPECT_EQ(FormatForName("tessary"), ProjectFormat::Older);
}

TEST_F(ProjectStoreTest, SaveWritesEitherFormatThroughTheSafeSave) {
    const Project header = SampleProject();
    const SegmentTable table = TwoRows();
    const ProjectSettings settings{QuantityAssumptions{}, 40};
    for (const ProjectFormat format : {ProjectFormat::Tessary, ProjectFormat::Older}) {
        const auto path = Path("saved");
        const ProjectFileBytes written =
            WriteProject(format, {header, table, settings, kNoRainfall, kNoLaterItems},
                         EntryDateText("1/2/2026"));
        ASSERT_TRUE(SaveProject(path, written).Ok());
        const ProjectLoad loaded = LoadProject(path);
        ASSERT_TRUE(loaded) << loaded.Failure();
        EXPECT_EQ(loaded->format, format);
        EXPECT_EQ(loaded->header.entryDateText, "Last Entry Date: 1/2/2026");
        EXPECT_EQ(loaded->settings, format == ProjectFormat::Tessary ? settings : kDefaults);
        ExpectSameTable(loaded->table, table);
    }
}

// Memory kept from one file to the next reads and writes each as fresh
// memory would: nothing of a larger file before, or of one refused, shows.
TEST_F(ProjectStoreTest, MemoryKeptFromFileToFileReadsAndWritesEachAsNew) {
    ProjectGenerator projects(7);
    ProjectFileMemory memory;
    LoadedProject previous;
    for (int i = 0; i < 12; ++i) {
        const LoadedProject project = projects.Next();
        const ProjectFormat format = i % 2 == 0 ? ProjectFormat::Tessary : ProjectFormat::Older;
        const std::string fresh = WriteProject(format, PartsOf(project), kEntryDate).bytes;
        ProjectFileBytes written = memory.Write(format, PartsOf(project), kEntryDate);
        ASSERT_EQ(written.bytes, fresh) << i;
        const auto path = Path("p" + std::to_string(i));
        ASSERT_TRUE(memory.Save(path, std::move(written)).Ok()) << i;
        EXPECT_EQ(Read(path), fresh) << i;
        const ProjectLoad loaded = memory.Load(path);
        const ProjectLoad loadedFresh = LoadProject(path);
        ASSERT_TRUE(loaded && loadedFresh) << i;
        EXPECT_EQ(*loaded, *loadedFresh) << i;
        const auto broken = Write("broken", fresh.substr(0, fresh.size() / 2));
        EXPECT_EQ(memory.Load(broken).Failure(), LoadProject(broken).Failure()) << i;
    }
}

// Bytes that would not load again replace nothing.
TEST_F(ProjectStoreTest, SaveRefusesBytesThatDoNotReadBack) {
    const auto path = Write("kept.tessary", "the earlier file");
    ProjectFileBytes broken = WriteProject(
        ProjectFormat::Tessary, {SampleProject(), TwoRows(), kDefaults, kNoRainfall, kNoLaterItems},
        kEntryDate);
    broken.bytes.insert(broken.bytes.find("\"header\""), "\"version\": 1, ");
    const SaveResult saved = SaveProject(path, broken);
    ASSERT_FALSE(saved.Ok());
    EXPECT_EQ(saved.failure->step, SaveStep::CheckContent);
    EXPECT_EQ(saved.failure->reason,
              "the written project does not read back: /version appears twice");
    EXPECT_FALSE(SaveProject(path, ProjectFileBytes{}).Ok());
    EXPECT_EQ(Read(path), "the earlier file");
}

}  // namespace
}  // namespace tessary
