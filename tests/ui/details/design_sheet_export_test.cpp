// Writing design sheets as one PDF: its pages, and no partial file when an
// export is cancelled or fails.
#include "ui/details/design_sheet_export.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <functional>
#include <optional>
#include <vector>

#include "details_segments.h"
#include "support/sample_project.h"
#include "support/temp_folder.h"
#include "ui/details/cross_section_view.h"
#include "ui/details/segment_details.h"

namespace tessary::ui {
namespace {

using test::Calculated;
using test::Typed;

class DesignSheetExport : public test::TempFolder {
  protected:
    // The date is fixed text, so the sheets do not depend on the day the tests run.
    const SheetHeader header_{test::SampleProject(), ProgramLine(), "2025-06-01"};

    static SheetSource Sheets(int count) {
        // The source is a count and a function that makes the segment for an index on request.
        // Indexes start at 0 and segment numbers at 1, so index 0 gives segment 1.
        return {count, [](int i) {
                    return Calculated(Typed("12.5", "0.012", "3", "2", "3", "3"), i + 1);
                }};
    }
    [[nodiscard]] std::vector<std::string> FilesInFolder() const {
        std::vector<std::string> names;
        // Lists whatever lies directly in the folder, so a temporary file left behind by an export
        // would show up here as well. The iterator's order is unspecified, which does not matter
        // while the tests expect one name at most.
        for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }
};

// Counts the page objects in the raw bytes of the file. The closing \b keeps out "/Type /Pages",
// the node of the page tree, since there is no word boundary between "Page" and "s". Latin-1 maps
// each byte to one character, so binary parts of the file pass through without decoding errors.
int PageCount(const std::string& pdf) {
    return static_cast<int>(
        QString::fromLatin1(pdf).count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b"))));
}

// Runs the steps as RunAllSteps does, noting them; the designer cancels
// once `cancelAfter` steps are done.
struct NotedSteps {
    std::vector<int> steps;
    // The default of -1 equals no step index, so such a run is not cancelled.
    int cancelAfter = -1;

    WorkEnd operator()(int count, const std::function<bool(int)>& step) {
        for (int i = 0; i < count; ++i) {
            // The check comes before the step: with cancelAfter = 2, steps 0 and 1 are done and
            // noted, and step 2 is not begun.
            if (i == cancelAfter) {
                return WorkEnd::Cancelled;
            }
            steps.push_back(i);
            // A step that returns false ends the run as failed; its index has already been noted
            // by then.
            if (!step(i)) {
                return WorkEnd::Failed;
            }
        }
        return WorkEnd::Finished;
    }
};

TEST_F(DesignSheetExport, OnePagePerSegmentASheetAStep) {
    NotedSteps run;
    // std::ref makes the export call this very object. Passed by value, a copy could collect the
    // steps and run.steps would stay empty here.
    const ExportOutcome outcome =
        ExportDesignSheets(Path("sheets.pdf").string(), header_, Sheets(3), std::ref(run));
    EXPECT_EQ(outcome, (ExportOutcome{WorkEnd::Finished, ""}));
    const std::string pdf = Read(Path("sheets.pdf"));
    EXPECT_TRUE(pdf.starts_with("%PDF-"));
    EXPECT_EQ(PageCount(pdf), 3);
    EXPECT_EQ(run.steps, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(FilesInFolder(), std::vector<std::string>{"sheets.pdf"});
}

TEST_F(DesignSheetExport, CalculatedSegmentsAreTheRowsWithAStoredResult) {
    SegmentTable table;
    table.ResizePreserving(4);
    // Row 2 is left without a result, so the rows with one are not contiguous.
    for (const int row : {0, 1, 3}) {
        table.StoreRow(row, test::CalculatedRow(row, ""));
    }
    const SheetSource sheets = CalculatedSegments(table);
    ASSERT_EQ(sheets.count, 3);
    // Index 2 counts the calculated rows 0, 1 and 3 and so means row 3, whose segment number is 4:
    // numbers follow the place in the table, not the place among the sheets.
    EXPECT_EQ(sheets.segmentAt(2).number, 4);
    EXPECT_EQ(sheets.segmentAt(2).stored->Type, "Grass");
    EXPECT_EQ(ExportDesignSheets(Path("all.pdf").string(), header_, sheets).end, WorkEnd::Finished);
    EXPECT_EQ(PageCount(Read(Path("all.pdf"))), 3);
}

TEST_F(DesignSheetExport, CancelLeavesNoFileAndAnEarlierFileAsItWas) {
    for (const bool earlierFile : {false, true}) {
        SCOPED_TRACE(earlierFile);
        // Clears what the pass before may have left. remove_all accepts a path that does not
        // exist, so the first pass needs no special case.
        std::filesystem::remove_all(Path("sheets.pdf"));
        if (earlierFile) {
            Write("sheets.pdf", "the sheets of yesterday");
        }
        // Cancels with two of five sheets done, when work has been started but the file is not
        // complete. The steps are not looked at afterwards, so a temporary will do.
        const ExportOutcome outcome =
            ExportDesignSheets(Path("sheets.pdf").string(), header_, Sheets(5), NotedSteps{{}, 2});
        EXPECT_EQ(outcome.end, WorkEnd::Cancelled);
        // Comparing the whole listing also catches a partial file under another name.
        EXPECT_EQ(FilesInFolder(), earlierFile ? std::vector<std::string>{"sheets.pdf"}
                                               : std::vector<std::string>{});
        if (earlierFile) {
            EXPECT_EQ(Read(Path("sheets.pdf")), "the sheets of yesterday");
        }
    }
}

TEST_F(DesignSheetExport, AFileThatCannotBeWrittenFailsWithItsNameAndLeavesNothing) {
    std::filesystem::create_directory(Path("a folder"));
    const std::string missingFolder = Path("no such folder/sheets.pdf").string();
    // Two different failures: the parent folder is missing, or the target itself is an existing
    // folder.
    for (const std::string& path : {missingFolder, Path("a folder").string()}) {
        SCOPED_TRACE(path);
        const ExportOutcome outcome = ExportDesignSheets(path, header_, Sheets(2));
        EXPECT_EQ(outcome.end, WorkEnd::Failed);
        // Only the start of the message is fixed here; the reason after the colon is left open.
        EXPECT_TRUE(outcome.error.starts_with("Cannot write " + path + ": ")) << outcome.error;
    }
    EXPECT_TRUE(std::filesystem::is_directory(Path("a folder")));
    EXPECT_EQ(FilesInFolder(), std::vector<std::string>{"a folder"});
    // An export of no sheets counts as failed, not as finished with an empty document, and creates
    // no file.
    EXPECT_EQ(ExportDesignSheets(Path("none.pdf").string(), header_, Sheets(0)).end,
              WorkEnd::Failed);
    EXPECT_FALSE(std::filesystem::exists(Path("none.pdf")));
}

// The sheets and the cross-section's pictures are saved as a project file is:
// a named pipe or a device where they should go is refused with its reason
// and stays what it was.
TEST_F(DesignSheetExport, ANamedPipeOrADeviceIsRefusedNeverReplaced) {
    const std::string pipe = Path("target").string();
    // Nobody reads from this pipe, and a plain open for writing would wait for a reader. The
    // refusal therefore has to come from examining the target before opening it.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const CrossSectionPicture picture = DescribeCrossSection(
        ExamineSegment(Calculated(Typed("12.5", "0.012", "3", "2", "3", "3"), 1)));
    const QSize size(320, 200);
    using Writer = std::function<std::optional<std::string>(const std::string& path)>;
    // Brings the three ways of saving to one shape: no value on success, otherwise the error text.
    // The export of sheets needs an adapter because it returns its end and its error side by side.
    const Writer writers[] = {
        [&](const std::string& path) -> std::optional<std::string> {
            const ExportOutcome outcome = ExportDesignSheets(path, header_, Sheets(2));
            if (outcome.end == WorkEnd::Finished) {
                return std::nullopt;
            }
            return outcome.error;
        },
        [&](const std::string& path) { return SaveCrossSectionPng(picture, size, {}, path); },
        [&](const std::string& path) { return SaveCrossSectionSvg(picture, size, {}, path); },
    };
    const std::pair<std::string, std::string> targets[] = {
        {pipe, "is a named pipe, not a regular file"},
        {"/dev/null", "is a device, not a regular file"}};
    for (const Writer& write : writers) {
        for (const auto& [path, reason] : targets) {
            // An empty optional does not equal a string, so a writer that wrongly reported success
            // would fail here too.
            EXPECT_EQ(write(path), "Cannot write " + path + ": " + reason);
        }
    }
    // Checked after all three writers have tried: a finished file renamed over the target would
    // have turned the pipe into a regular file.
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
    EXPECT_EQ(FilesInFolder(), std::vector<std::string>{"target"});
}

}  // namespace
}  // namespace tessary::ui
