/*
 * Runs tessary-batch commands in a temporary folder and checks what a project keeps in each of its
 * two file formats, the older one (.tsy) and Tessary (.tessary). Designed makes a project from the
 * bundled example, and the tests hand that file to convert, report, quantities, results or check.
 * They compare exit statuses, standard output and the exact text of standard error, and call
 * LoadProject where the stored values or the format itself matter. The extension of the output
 * name picks the format unless convert is given --to; on reading, the content decides.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "files/project_store.h"
#include "support/batch_outcome.h"
#include "support/temp_folder.h"

namespace tessary {
namespace {

namespace fs = std::filesystem;
using test::Batch;
using test::Outcome;

// The path starts from a compile-time definition, not from the directory the test runs in.
const std::string kExample = (fs::path(TESSARY_SOURCE_DIR) / "examples" / "segments.csv").string();

// What the project files of tessary-batch keep, in either format.
class ProjectFormatsTest : public test::TempFolder {
  protected:
    // The bundled example designed into a project file; its rows leave some out.
    std::string Designed(const std::string& name, std::vector<std::string> options = {}) {
        std::vector<std::string> arguments = {"design", kExample, "-o", Path(name).string()};
        arguments.insert(arguments.end(), options.begin(), options.end());
        const Outcome designed = Batch(arguments);
        // Status 1 is expected although the file is written, because design reports left-out rows
        // that way. These checks are EXPECT and not ASSERT since googletest's ASSERT macros need a
        // function that returns void; after a failure the path is still returned and the test goes
        // on.
        EXPECT_EQ(designed.status, 1) << designed.err;
        EXPECT_TRUE(fs::exists(Path(name))) << designed.err;
        return Path(name).string();
    }
};

TEST_F(ProjectFormatsTest, ConvertingTheExampleBothWaysGivesItsBytesBack) {
    const std::string older = Designed("example.tsy");
    const Outcome toTessary = Batch({"convert", older, Path("example.tessary").string()});
    EXPECT_EQ(toTessary.status, 0) << toTessary.err;
    EXPECT_EQ(toTessary.err, "");
    EXPECT_EQ(LoadProject(Path("example.tessary"))->format, ProjectFormat::Tessary);
    const Outcome back =
        Batch({"convert", Path("example.tessary").string(), Path("back.tsy").string()});
    EXPECT_EQ(back.status, 0) << back.err;
    // Comparing bytes is stricter than comparing loaded projects: a number written with other
    // digits or a changed line end fails here too.
    EXPECT_EQ(Read(Path("back.tsy")), Read(older));

    // The other direction starts from a Tessary file that design wrote itself, not from a
    // converted one. Each convert reads the output of the one before, so the statuses are
    // ASSERTed.
    const std::string tessary = Designed("designed.tessary");
    ASSERT_EQ(Batch({"convert", tessary, Path("designed.tsy").string()}).status, 0);
    ASSERT_EQ(
        Batch({"convert", Path("designed.tsy").string(), Path("again.tessary").string()}).status,
        0);
    EXPECT_EQ(Read(Path("again.tessary")), Read(tessary));
}

TEST_F(ProjectFormatsTest, TessaryFileKeepsTheReturnPeriodForTheReport) {
    const std::string tessary = Designed("p.tessary", {"--return-period", "50"});
    const auto returnPeriodLine = [](const std::string& report) {
        // The label with its trailing space has 22 characters, so 25 take in two digits and the
        // tab after them; a period of 500 would not pass for 50. If the label is absent, find
        // gives npos and substr throws, which fails the test.
        return report.substr(report.find("Design Return Period: "), 25);
    };
    EXPECT_EQ(returnPeriodLine(Batch({"report", tessary}).out), "Design Return Period: 50\t");
    // The option wins over the kept 50 for this report.
    EXPECT_EQ(returnPeriodLine(Batch({"report", tessary, "--return-period", "10"}).out),
              "Design Return Period: 10\t");
    // The older file keeps none: its report prints 25 unless told.
    const std::string older = Designed("p.tsy", {"--return-period", "50"});
    EXPECT_EQ(returnPeriodLine(Batch({"report", older}).out), "Design Return Period: 25\t");
}

// A Tessary file's own assumptions give the quantities the options give by
// hand for an older file; an option overrides a kept value, and the line on
// standard error says where each came from.
TEST_F(ProjectFormatsTest, QuantitiesFollowTheAssumptionsTheProjectKeeps) {
    // Only three assumptions are given. The TP1 and concrete thicknesses stay at their defaults,
    // which matters for the line checked below.
    const std::vector<std::string> assumptions = {"--tp3-thickness", "2", "--riprap-tons-per-cy",
                                                  "1.6", "--no-filter-fabric"};
    const std::string tessary = Designed("kept.tessary", assumptions);
    const std::string older = Designed("plain.tsy");
    // The kept assumptions have to reach both the table per segment and the totals, so each form
    // is compared.
    for (const bool totals : {false, true}) {
        std::vector<std::string> byHand = {"quantities", older};
        byHand.insert(byHand.end(), assumptions.begin(), assumptions.end());
        std::vector<std::string> kept = {"quantities", tessary};
        if (totals) {
            byHand.emplace_back("--totals");
            kept.emplace_back("--totals");
        }
        const Outcome fromOptions = Batch(byHand);
        const Outcome fromProject = Batch(kept);
        EXPECT_EQ(fromProject.status, 0);
        // Only standard output is compared between the two runs. Their standard error differs, as
        // it names the project as the source in one and the options in the other.
        EXPECT_EQ(fromProject.out, fromOptions.out) << "totals " << totals;
        // The thicknesses 1.617 and 0.3333333333333333 were never given as options, yet they count
        // as the project's: a Tessary file keeps the whole set of assumptions, defaults included.
        EXPECT_EQ(fromProject.err,
                  "quantity assumptions: TP3 riprap thickness 2 ft (project), TP1 riprap "
                  "thickness 1.617 ft (project), riprap weight 1.6 tons/CY (project), concrete "
                  "thickness 0.3333333333333333 ft (project), no filter fabric (project)\n");
    }
    // One value of each kind is overridden: 2.5 replaces the kept 2, and --filter-fabric turns the
    // kept --no-filter-fabric back. The 1.6 tons/CY is not mentioned and still comes from the
    // project.
    const Outcome overridden =
        Batch({"results", tessary, "--quantities", "--tp3-thickness", "2.5", "--filter-fabric"});
    EXPECT_EQ(overridden.status, 0);
    EXPECT_EQ(overridden.err,
              "quantity assumptions: TP3 riprap thickness 2.5 ft (--tp3-thickness), TP1 riprap "
              "thickness 1.617 ft (project), riprap weight 1.6 tons/CY (project), concrete "
              "thickness 0.3333333333333333 ft (project), filter fabric under riprap "
              "(--filter-fabric)\n");
    // The older file needs the 1.6 by hand but no --filter-fabric, since fabric is its default.
    // Equal output shows that the override left nothing of the kept 2 ft or the missing fabric
    // behind.
    EXPECT_EQ(Batch({"results", older, "--quantities", "--tp3-thickness", "2.5",
                     "--riprap-tons-per-cy", "1.6"})
                  .out,
              overridden.out);
}

TEST_F(ProjectFormatsTest, DesignKeepsItsSettingsOnlyInATessaryFile) {
    const std::string tessary =
        Designed("p.tessary", {"--repose-angle", "38", "--concrete-thickness", "0.5"});
    const ProjectLoad loaded = LoadProject(tessary);
    // A failed load has no project to look into, so the test stops here with the reason.
    ASSERT_TRUE(loaded) << loaded.Failure();
    EXPECT_EQ(loaded->settings.stoneReposeDegrees, 38);
    EXPECT_EQ(loaded->settings.quantities.concreteThicknessFt, 0.5);

    // Without a Tessary file to keep them or --quantities to use them, the
    // assumption options would do nothing.
    const Outcome refused =
        Batch({"design", kExample, "-o", Path("p.tsy").string(), "--tp1-thickness", "2"});
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.err,
              "--tp1-thickness needs --quantities, or a Tessary project file (-o NAME.tessary) to "
              "keep it\n");
    // The options are refused before any output is made, so a usage error leaves no project file.
    EXPECT_FALSE(fs::exists(Path("p.tsy")));
}

TEST_F(ProjectFormatsTest, ConvertSaysWhatTheOlderFileCannotKeep) {
    // Each option here is something the older format has no place for, and the project number
    // holds one double quote to be replaced.
    const std::string tessary = Designed("p.tessary", {"--return-period", "50", "--tp3-thickness",
                                                       "2", "--project-number", "R-12\"A"});
    const Outcome converted = Batch({"convert", tessary, Path("p.tsy").string()});
    // Status 1 means that the file was written but something was lost. A project designed without
    // such options converts to the older format with status 0, as the byte comparison above relies
    // on.
    EXPECT_EQ(converted.status, 1);
    EXPECT_EQ(converted.err,
              "This project holds what the older project format cannot keep: the return period "
              "50, the quantity assumptions, the double quotes of 1 text (kept as apostrophes).\n");
    const ProjectLoad older = LoadProject(Path("p.tsy"));
    ASSERT_TRUE(older) << older.Failure();
    EXPECT_EQ(older->header.pn, "R-12'A");
    // The loss is limited to the settings and the quotes; the table of segments comes through
    // unchanged.
    EXPECT_EQ(older->table, LoadProject(tessary)->table);

    // --to over the name's extension; a Tessary file keeps it all.
    EXPECT_EQ(Batch({"convert", tessary, Path("copy.json").string(), "--to", "tessary"}).status, 0);
    EXPECT_EQ(Read(Path("copy.json")), Read(tessary));
    // The opposite mismatch: --to older beats a .tessary name. The same losses are met again,
    // hence status 1, and the load below finds the older format despite the name.
    const Outcome asOlder =
        Batch({"convert", tessary, Path("q.tessary").string(), "--to", "older"});
    EXPECT_EQ(asOlder.status, 1);
    EXPECT_EQ(LoadProject(Path("q.tessary"))->format, ProjectFormat::Older);
}

TEST_F(ProjectFormatsTest, ConvertFailuresHaveTheirStatuses) {
    const std::string older = Designed("p.tsy");
    // The same file spelled with an extra "./" in its path, so comparing the two names as text
    // would not show that they are one.
    const std::string same = (Path(".") / "p.tsy").string();
    const Outcome inPlace = Batch({"convert", older, same, "--to", "older"});
    EXPECT_EQ(inPlace.status, 2);
    EXPECT_EQ(inPlace.err,
              "OUT names the same file as IN: convert writes the project to another file\n");

    const Outcome absent =
        Batch({"convert", Path("absent.tsy").string(), Path("a.tessary").string()});
    EXPECT_EQ(absent.status, 1);
    EXPECT_EQ(absent.err, "Loading Error. Check file format. " + Path("absent.tsy").string() +
                              ": no such file or directory\n");
    // The input is read before the output is created, so a failed load leaves nothing behind.
    EXPECT_FALSE(fs::exists(Path("a.tessary")));

    // A folder already standing at the output path makes the write fail, which has its own status,
    // 3. What follows the path in the message is not compared, only printed on failure.
    fs::create_directory(Path("folder.tessary"));
    const Outcome notWritten = Batch({"convert", older, Path("folder.tessary").string()});
    EXPECT_EQ(notWritten.status, 3);
    EXPECT_TRUE(notWritten.err.starts_with("No file save performed. " +
                                           Path("folder.tessary").string() + ": "))
        << notWritten.err;
    // The format names that convert takes elsewhere in these tests are tessary and older; json is
    // a usage error.
    EXPECT_EQ(Batch({"convert", older, Path("x").string(), "--to", "json"}).status, 2);
}

// check, results and quantities read both formats, whatever the name says.
TEST_F(ProjectFormatsTest, EveryCommandReadsBothFormats) {
    const std::string tessary = Designed("p.tessary");
    // Each file is copied under the other format's extension, so a command that went by the name
    // would read it wrongly.
    fs::copy_file(tessary, Path("tessary-named.tsy"));
    const std::string older = Designed("older.tsy");
    fs::copy_file(older, Path("older-named.tessary"));
    for (const std::string& project :
         {Path("tessary-named.tsy").string(), Path("older-named.tessary").string()}) {
        const Outcome checked = Batch({"check", project});
        // Design ended with 1 for the rows it left out, but the saved project holds none of them
        // as errors, so check ends with 0.
        EXPECT_EQ(checked.status, 0) << project << checked.err;
        EXPECT_EQ(checked.out, "12\n");
        // Both copies are measured against the same older file, so the two formats are also shown
        // to agree with each other.
        EXPECT_EQ(Batch({"results", project}).out, Batch({"results", older}).out) << project;
        EXPECT_EQ(Batch({"quantities", project}).out, Batch({"quantities", older}).out) << project;
    }
}

}  // namespace
}  // namespace tessary
