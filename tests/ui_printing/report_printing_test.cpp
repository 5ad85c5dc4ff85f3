/*
 * Checks report printing from the designer's questions down to the bytes of the PDF. ReportPrinter
 * is run against a recording device and scripted prompts, which show what was sent and what was
 * asked. ReportWindows is run the same way, with its work done aside, so those tests wait before
 * they look at a result. SystemPrintDevice writes real files into temporary folders, and the tests
 * read them back. A job is started, painted page by page and then finished; one that is destroyed
 * before finish() leaves nothing behind.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "report/report_pages.h"
#include "support/ui_fakes.h"
#include "support/work_aside_wait.h"
#include "ui/printing/preview_window.h"
#include "ui/printing/report_printer.h"
#include "ui/printing/report_windows.h"
#include "ui/printing/system_print_device.h"

namespace tessary::ui {
namespace {

using test::LinesOf;
using test::RecordingPrintDevice;
using test::SampleProject;
using test::ScriptedPrompts;
using test::TableOf;
using test::WaitForWorkAside;

// A print's outcome, once its job has ended.
PrintOutcome PrintAndWait(ReportPrinter& printer, std::vector<std::string> texts,
                          const std::string& pdfName) {
    // Empty until the callback runs, which tells a job still under way from one that ended in some
    // outcome.
    std::optional<PrintOutcome> outcome;
    printer.print(std::move(texts), pdfName, nullptr, SheetFit::RunOn,
                  [&outcome](PrintOutcome printed) { outcome = printed; });
    // qWaitFor runs the event loop while it waits. A long job needs that, as its pages are painted
    // from the loop; a plain sleep here would stall it. After 20 seconds the wait fails.
    EXPECT_TRUE(QTest::qWaitFor([&outcome] { return outcome.has_value(); }, 20000));
    // On a timeout the failure is already recorded, and the caller still gets a value to compare.
    return outcome.value_or(PrintOutcome::NotPrinted);
}

// Tests compare whole messages, so the icon, the buttons and the empty details count as well as
// the text.
const Message kNotPrinted{"The report was not printed.", "", MessageIcon::Warning,
                          MessageButtons::Ok};

// The printer is declared after the device and the prompts because members are built in that order
// and it works on those two. Tests change the fakes after construction, and the printer sees the
// change. GoogleTest makes a new fixture for each test, so recorded jobs and messages start empty.
class ReportPrinterTest : public testing::Test {
  protected:
    RecordingPrintDevice device;
    ScriptedPrompts prompts;
    ReportPrinter printer{device, prompts};
    const std::vector<std::string> texts{"page 1\r\n", "page 2\r\n"};
};

TEST_F(ReportPrinterTest, WithAPrinterAllTextsGoOutAsOneJobWithoutAQuestion) {
    EXPECT_EQ(PrintAndWait(printer, texts, "road.pdf"), PrintOutcome::Printed);
    ASSERT_EQ(device.jobs.size(), 1U);
    EXPECT_EQ(device.jobs[0].texts, texts);
    // No path marks a job for the printer; a PDF job carries its file here.
    EXPECT_FALSE(device.jobs[0].pdfPath);
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_TRUE(prompts.dialogs.empty());
}

TEST_F(ReportPrinterTest, WithoutAPrinterTheSameSheetsCanBeSavedAsPdf) {
    device.hasPrinter = false;
    // Chosen without an extension: the job below gets "/tmp/road.pdf".
    prompts.files = {"/tmp/road"};
    EXPECT_EQ(PrintAndWait(printer, texts, "/work/road.pdf"), PrintOutcome::SavedAsPdf);
    ASSERT_EQ(prompts.messages.size(), 1U);
    EXPECT_EQ(prompts.messages[0].buttons, MessageButtons::OkCancel);
    ASSERT_EQ(prompts.dialogs.size(), 1U);
    // The dialog opens with the name handed to print(), folder included.
    EXPECT_EQ(prompts.dialogs[0], (FileDialogRequest{FileDialogMode::Save, "Save report as PDF",
                                                     "/work/road.pdf", "PDF files (*.pdf)"}));
    ASSERT_EQ(device.jobs.size(), 1U);
    EXPECT_EQ(device.jobs[0].texts, texts);
    EXPECT_EQ(device.jobs[0].pdfPath, "/tmp/road.pdf");
}

TEST_F(ReportPrinterTest, DecliningTheQuestionOrTheDialogPrintsNothingAndSaysNothing) {
    device.hasPrinter = false;
    // Cancelling the first question ends the print before a file dialog is shown.
    prompts.answers = {MessageAnswer::Cancel};
    EXPECT_EQ(PrintAndWait(printer, texts, "road.pdf"), PrintOutcome::Cancelled);
    EXPECT_TRUE(prompts.dialogs.empty());

    // nullopt is a file dialog closed without a choice.
    prompts.files = {std::nullopt};
    EXPECT_EQ(PrintAndWait(printer, texts, "road.pdf"), PrintOutcome::Cancelled);
    EXPECT_TRUE(device.jobs.empty());
    EXPECT_EQ(prompts.messages.size(), 2U);  // the two questions only
}

TEST_F(ReportPrinterTest, AnExistingPdfIsReplacedOnlyWhenTheDesignerAgrees) {
    QTemporaryDir folder;
    const std::string path = folder.filePath(QStringLiteral("road.pdf")).toStdString();
    // An empty file is enough, since the question depends on the file being there and not on what
    // it holds.
    QFile existing(QString::fromStdString(path));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    device.hasPrinter = false;

    prompts.files = {path};
    // The answers are used in order: the first agrees to save as PDF, the second is for the
    // replace question.
    prompts.answers = {MessageAnswer::Ok, MessageAnswer::Cancel};
    EXPECT_EQ(PrintAndWait(printer, texts, "road.pdf"), PrintOutcome::Cancelled);
    EXPECT_TRUE(device.jobs.empty());
    // The question names the file without its folder.
    EXPECT_EQ(prompts.messages.back().text, "road.pdf already exists.\nDo you want to replace it?");

    prompts.files = {path};
    prompts.answers = {MessageAnswer::Ok, MessageAnswer::Ok};
    EXPECT_EQ(PrintAndWait(printer, texts, "road.pdf"), PrintOutcome::SavedAsPdf);
    // One job after two prints: the refused one did not reach the device.
    EXPECT_EQ(device.jobs.size(), 1U);
}

TEST_F(ReportPrinterTest, AFailedPrintOrPdfSaysTheReportWasNotPrinted) {
    device.succeeds = false;
    EXPECT_EQ(PrintAndWait(printer, texts, "road.pdf"), PrintOutcome::NotPrinted);
    // Comparing the whole list shows that a failure on the printer gives this one message and no
    // question.
    EXPECT_EQ(prompts.messages, std::vector<Message>{kNotPrinted});

    device.hasPrinter = false;
    prompts.files = {"/tmp/road.pdf"};
    EXPECT_EQ(PrintAndWait(printer, texts, "road.pdf"), PrintOutcome::NotPrinted);
    // Here the question about saving as PDF comes first, so only the last message is compared.
    EXPECT_EQ(prompts.messages.back(), kNotPrinted);
}

// Save as PDF where there is no printer, to a named pipe: refused with its
// reason after the replace question, and the pipe stays a pipe.
TEST(ReportPrinterPdf, ANamedPipeChosenForThePdfIsRefusedWithItsReason) {
    // Has no printer, which sends ReportPrinter down the PDF path, and hands that path to the real
    // device. The refusal under test is therefore the one SystemPrintDevice gives, not one from a
    // fake.
    class NoPrinter final : public PrintDevice {
      public:
        bool hasDefaultPrinter() override { return false; }

      protected:
        // Has to be defined because the base leaves it open; with no default printer the test does
        // not depend on its empty result.
        StartedJob startPrinterJob(std::vector<std::string>, SheetFit) override { return {}; }
        StartedJob startPdfJob(std::vector<std::string> texts, const std::string& path,
                               SheetFit fit) override {
            return pdf_.startPdf(std::move(texts), path, fit);
        }

      private:
        SystemPrintDevice pdf_;
    };
    QTemporaryDir folder;
    const std::string pipe = folder.filePath(QStringLiteral("road.pdf")).toStdString();
    // Without the pipe the path would be free and the PDF would simply be saved, so the test stops
    // if mkfifo fails. A plain open of a pipe for writing waits for a reader, so the refusal has
    // to come without one.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    NoPrinter device;
    ScriptedPrompts prompts;
    prompts.answers = {MessageAnswer::Ok, MessageAnswer::Ok};  // save as PDF; replace
    prompts.files = {pipe};
    ReportPrinter printer{device, prompts};
    EXPECT_EQ(PrintAndWait(printer, {"page 1\r\n"}, "road.pdf"), PrintOutcome::NotPrinted);
    // The last field carries the path, a colon and the device's reason; the main text stays the
    // same as for other failures.
    EXPECT_EQ(prompts.messages.back(),
              (Message{"The report was not printed.", "", MessageIcon::Warning, MessageButtons::Ok,
                       pipe + ": is a named pipe, not a regular file"}));
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
}

// The folder and the base name are kept and the extension is replaced. A project without a file
// gets a fixed name.
TEST(PdfName, FollowsTheProjectFile) {
    EXPECT_EQ(PdfNameFor(""), "report.pdf");
    EXPECT_EQ(PdfNameFor("/home/ann/route 54.tsy"), "/home/ann/route 54.pdf");
}

// Print Report through the window's companions, recording what the printer gets.
class PrintReportTest : public testing::Test {
  protected:
    // Returns the texts of the first recorded job, or nothing if no job was made. Jobs add up in
    // the device, so a test that prints twice must clear them in between.
    std::vector<std::string> PrintedPages(const SegmentTable& table) {
        windows.printReport(project, table, "/work/route.tsy");
        // printReport leaves work to be done aside; reading the jobs before it ends could find
        // none.
        WaitForWorkAside(aside);
        if (device.jobs.empty()) {
            return {};
        }
        EXPECT_EQ(device.jobs.size(), 1U) << "one print job for the whole report";
        return device.jobs.front().texts;
    }

    RecordingPrintDevice device;
    ScriptedPrompts prompts;
    WorkAside aside;
    // Declared after the prompts, the work aside and the device because it is built from them.
    // Members are destroyed in reverse, so it also goes before they do.
    ReportWindows windows{prompts, aside, device, nullptr};
    const Project project = SampleProject();
};

// A table of `segments` rows, whose last row may be added but not calculated. The length of
// `rowsPerPage` is also the expected number of pages.
struct PageCase {
    int segments;
    bool lastCalculated;
    std::vector<int> rowsPerPage;
};

class PrintReportPages : public PrintReportTest, public testing::WithParamInterface<PageCase> {};

TEST_P(PrintReportPages, EveryPageHasItsRowsFillerAndPageLineAsItsFiftyFirstLine) {
    const SegmentTable table = TableOf(GetParam().segments, GetParam().lastCalculated);
    const std::vector<std::string> pages = PrintedPages(table);

    // Shows that the windows pass the pages on unchanged. The checks below look at the pages
    // themselves, so an error in BuildPrintPages cannot pass by agreeing with itself.
    EXPECT_EQ(pages, BuildPrintPages(project, table));
    ASSERT_EQ(pages.size(), GetParam().rowsPerPage.size());
    for (size_t page = 0; page < pages.size(); ++page) {
        const std::vector<std::string> lines = LinesOf(pages[page]);
        SCOPED_TRACE("page " + std::to_string(page + 1));
        // The same count on each page, even one with a single row or none: filler lines keep the
        // page line in its place.
        ASSERT_EQ(lines.size(), 51U);
        EXPECT_EQ(lines.back(), std::string(58, ' ') + "Page " + std::to_string(page + 1));
        long rows = 0;
        for (const std::string& line : lines) {
            // Rows are counted by the start station that the sample segments share, indented by
            // five spaces.
            rows += line.starts_with("     10+00.00") ? 1 : 0;
        }
        EXPECT_EQ(rows, GetParam().rowsPerPage[page]);
    }
    EXPECT_TRUE(prompts.messages.empty());
}

// A page holds 18 rows, so 18 and 19 segments test both sides of the break. With five segments and
// the last not calculated, four rows are printed and no page is added.
INSTANTIATE_TEST_SUITE_P(Projects, PrintReportPages,
                         testing::Values(PageCase{18, true, {18}}, PageCase{19, true, {18, 1}},
                                         PageCase{36, true, {18, 18}},
                                         // a last row only added: its page has no rows
                                         PageCase{19, false, {18, 0}}, PageCase{5, false, {4}}));

// One calculated segment is printed (once a fault: it printed nothing and
// said nothing); without a calculated segment Print Report says so.
TEST_F(PrintReportTest, OneSegmentIsPrintedAndNoneIsSaidSo) {
    EXPECT_EQ(PrintedPages(TableOf(1)), BuildPrintPages(project, TableOf(1)));
    // The report asks for one sheet per page, whereas PrintAndWait above passes RunOn.
    EXPECT_EQ(device.jobs.front().fit, SheetFit::OneSheet);
    EXPECT_TRUE(prompts.messages.empty());

    // PrintedPages reads the first job, so the earlier one would be returned again if it stayed.
    device.jobs.clear();
    EXPECT_TRUE(PrintedPages(TableOf(1, false)).empty());
    EXPECT_EQ(prompts.messages,
              (std::vector<Message>{{"There is no calculated segment to print.", "Tessary - Beta",
                                     MessageIcon::Information, MessageButtons::Ok}}));
}

TEST_F(PrintReportTest, PrintingClosesAnOpenPreview) {
    const SegmentTable table = TableOf(19);
    windows.viewReport(project, table, "/work/route.tsy");
    // The preview appears once the work aside has ended; before that the pointer may still be
    // null.
    WaitForWorkAside(aside);
    ASSERT_NE(windows.preview(), nullptr);
    ASSERT_TRUE(windows.preview()->isVisible());
    PrintedPages(TableOf(19));
    // Closing may destroy the window or just hide it, and both count as closed.
    EXPECT_TRUE(windows.preview() == nullptr || !windows.preview()->isVisible());
}

// The sheets as the PDF holds them: each page's box, width by height in points.
std::vector<std::pair<double, double>> PdfPageBoxes(const QString& path) {
    QFile file(path);
    // EXPECT rather than ASSERT, because a GoogleTest ASSERT returns without a value and cannot be
    // used in a function that returns one.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    // Latin-1 maps each byte to one character, so the binary parts of the PDF cannot break the
    // search for the page boxes.
    const QString pdf = QString::fromLatin1(file.readAll());
    std::vector<std::pair<double, double>> boxes;
    static const QRegularExpression box(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"));
    for (const QRegularExpressionMatch& match : box.globalMatch(pdf)) {
        boxes.emplace_back(match.captured(1).toDouble(), match.captured(2).toDouble());
    }
    return boxes;
}

// Every page of a job painted, then sent out.
bool PaintWhole(SheetJob& job) {
    // Stops at the first page that fails and leaves finish() uncalled, so a job that went wrong is
    // not sent out.
    while (job.pagesDone() < job.pageCount()) {
        if (!job.paintNextPage()) {
            return false;
        }
    }
    return job.finish();
}

TEST(SystemPrintDevice, SavesEveryReportPageOnItsOwnLandscapeSheet) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("route.pdf"));
    SystemPrintDevice device;
    // 19 calculated segments fill one page of 18 rows and put one row on a second, hence two
    // sheets.
    const std::unique_ptr<SheetJob> job =
        device.startPdf(BuildPrintPages(SampleProject(), TableOf(19)), path.toStdString()).job;
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(job->pageCount(), 2);
    ASSERT_TRUE(PaintWhole(*job));
    // The file is read after finish(), since nothing stands under that name before it.
    const auto boxes = PdfPageBoxes(path);
    ASSERT_EQ(boxes.size(), 2U);
    for (const auto& [width, height] : boxes) {
        // Wider than high is what makes the sheet landscape; the exact paper size is left open.
        EXPECT_GT(width, height);
    }
}

// A page line never stands on a sheet of its own: a page longer than a full
// one (a description of several lines) gets a smaller font and one sheet.
TEST(SystemPrintDevice, EveryReportPageKeepsToOneSheet) {
    for (const char* description :
         {"Widening of Route 54\r\nsecond line",
          "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n12"}) {
        SCOPED_TRACE(description);
        Project project = SampleProject();
        project.ProjectDesc = description;
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("route.pdf"));
        SystemPrintDevice device;
        const std::vector<std::string> pages = BuildPrintPages(project, TableOf(36));
        // The longer description makes the pages longer but adds none, so two sheets below means
        // that neither page ran over.
        ASSERT_EQ(pages.size(), 2U);
        const std::unique_ptr<SheetJob> job =
            device.startPdf(pages, path.toStdString(), SheetFit::OneSheet).job;
        ASSERT_NE(job, nullptr);
        ASSERT_TRUE(PaintWhole(*job));
        EXPECT_EQ(PdfPageBoxes(path).size(), 2U);
    }
}

// The failure shows when the job is started, before a page is painted: there is no job, and the
// reason is not empty.
TEST(SystemPrintDevice, AFolderThatCannotBeWrittenFails) {
    SystemPrintDevice device;
    const StartedJob started = device.startPdf({"page"}, "/nonexistent-folder/route.pdf");
    EXPECT_EQ(started.job, nullptr);
    EXPECT_NE(started.failureReason, "");
}

// A named pipe or a device where the PDF should go is refused with its
// reason, before a page is painted, and stays what it was.
TEST(SystemPrintDevice, ANamedPipeOrADeviceIsNeverReplaced) {
    QTemporaryDir folder;
    const std::string pipe = folder.filePath(QStringLiteral("route.pdf")).toStdString();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    SystemPrintDevice device;
    // One case for each kind of file that is not a regular one. /dev/null exists already, so only
    // the pipe has to be made.
    const struct {
        std::string path;
        std::string reason;
    } cases[] = {{pipe, "is a named pipe, not a regular file"},
                 {"/dev/null", "is a device, not a regular file"}};
    for (const auto& c : cases) {
        const StartedJob started = device.startPdf({"page"}, c.path);
        EXPECT_EQ(started.job, nullptr) << c.path;
        // The device gives the bare reason; ReportPrinter puts the path in front of it for the
        // message.
        EXPECT_EQ(started.failureReason, c.reason);
    }
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
}

// A PDF given up half-way writes nothing: no new file, and an earlier file of
// the same name keeps its bytes.
TEST(SystemPrintDevice, APdfGivenUpLeavesNoFileAndAnEarlierOneAsItWas) {
    QTemporaryDir folder;
    // 90 rows at 18 to a page make five pages, so the jobs below stop well before their end.
    const std::vector<std::string> pages = BuildPrintPages(SampleProject(), TableOf(90));
    SystemPrintDevice device;
    const QString fresh = folder.filePath(QStringLiteral("fresh.pdf"));
    {
        // The block ends the job's life without finish(), which is how a job is given up. The
        // checks come after it, so they also cover what the destructor does.
        const std::unique_ptr<SheetJob> job = device.startPdf(pages, fresh.toStdString()).job;
        ASSERT_NE(job, nullptr);
        ASSERT_TRUE(job->paintNextPage());
        ASSERT_TRUE(job->paintNextPage());
    }
    const QString earlier = folder.filePath(QStringLiteral("earlier.pdf"));
    {
        // Closed at the end of this block, so the bytes are on disk before the next job starts.
        QFile file(earlier);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("the report of last week");
    }
    {
        const std::unique_ptr<SheetJob> job = device.startPdf(pages, earlier.toStdString()).job;
        ASSERT_NE(job, nullptr);
        ASSERT_TRUE(job->paintNextPage());
    }
    EXPECT_FALSE(QFile::exists(fresh));
    QFile file(earlier);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("the report of last week"));
    // The whole folder is listed, so a half-written file left under another name would show too.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"earlier.pdf"});
}

// A long job goes in slices from the event loop and shows how far it is; its
// Cancel gives the job up without a message.
class LongPrintTest : public ReportPrinterTest {
  protected:
    // Each page takes longer than a slice, so every page is a slice of its own.
    void SlowPages(std::function<void(int page)> then) {
        // Pages count from 1 here, and the call comes while that page is being painted: during
        // page 2, one page is done.
        device.onPage = [then = std::move(then)](int page) {
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            then(page);
        };
    }

    // Looks through the application's windows because the printer hands out no pointer to its
    // dialog. Hidden dialogs are skipped, as one may outlive its use for a while.
    static QProgressDialog* Progress() {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* progress = qobject_cast<QProgressDialog*>(widget);
                progress != nullptr && progress->isVisible()) {
                return progress;
            }
        }
        return nullptr;
    }

    // Twenty pages of 30 ms take at least 0.6 seconds, far within the 20 seconds PrintAndWait
    // allows.
    const std::vector<std::string> pages = std::vector<std::string>(20, "page\r\n");
};

TEST_F(LongPrintTest, TheWindowsGoOnBetweenPagesWhileTheProgressShowsPagesDone) {
    bool eventLoopRan = false;
    std::vector<QString> shown;
    SlowPages([&](int page) {
        if (page == 1) {
            // A timer of zero fires as soon as the event loop runs again. If page 2 followed
            // without a return to the loop, the flag would still be false.
            QTimer::singleShot(0, [&] { eventLoopRan = true; });
        }
        if (page == 2) {
            EXPECT_TRUE(eventLoopRan) << "no event between the first two pages";
        }
        // No dialog is required here, because none is up during the first page.
        if (QProgressDialog* progress = Progress()) {
            shown.push_back(progress->labelText());
            EXPECT_TRUE(progress->isModal());
        }
    });
    EXPECT_EQ(PrintAndWait(printer, pages, "road.pdf"), PrintOutcome::Printed);
    ASSERT_EQ(device.jobs.size(), 1U);
    EXPECT_TRUE(device.jobs[0].finished);
    EXPECT_EQ(device.jobs[0].pagesPainted, 20);
    ASSERT_FALSE(shown.empty());
    // First seen during page 2 and last during page 20, so the counts run from 1 to 19 and no call
    // sees 20.
    EXPECT_EQ(shown.front(), "1 of 20 pages done");
    EXPECT_EQ(shown.back(), "19 of 20 pages done");
    EXPECT_EQ(Progress(), nullptr);
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(LongPrintTest, CancelGivesTheJobUpAndSaysNothing) {
    device.hasPrinter = false;
    prompts.files = {"/tmp/road.pdf"};
    SlowPages([&](int page) {
        if (page == 3) {
            ASSERT_NE(Progress(), nullptr);
            EXPECT_EQ(Progress()->windowTitle(), "Saving the report as PDF");
            // The click is handled within this call, while page 3 is being painted. That page is
            // still completed and page 4 is not begun, hence three pages painted below.
            QTest::mouseClick(Progress()->findChild<QPushButton*>(), Qt::LeftButton);
        }
    });
    EXPECT_EQ(PrintAndWait(printer, pages, "road.pdf"), PrintOutcome::Cancelled);
    ASSERT_EQ(device.jobs.size(), 1U);
    // Given up without finish(), so nothing was sent out.
    EXPECT_FALSE(device.jobs[0].finished);
    EXPECT_EQ(device.jobs[0].pagesPainted, 3);
    EXPECT_EQ(prompts.messages.size(), 1U);  // the question about the PDF only
    EXPECT_EQ(Progress(), nullptr);
}

// A short job goes out at once, without a progress dialog.
TEST_F(ReportPrinterTest, AShortJobShowsNoProgress) {
    // Stricter than Progress(): even a hidden progress dialog fails the test. The two pages have
    // no added delay, unlike those of the long jobs.
    device.onPage = [](int) {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            EXPECT_EQ(qobject_cast<QProgressDialog*>(widget), nullptr);
        }
    };
    EXPECT_EQ(PrintAndWait(printer, texts, "road.pdf"), PrintOutcome::Printed);
    EXPECT_TRUE(device.jobs.at(0).finished);
}

}  // namespace
}  // namespace tessary::ui
