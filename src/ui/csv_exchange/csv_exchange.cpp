#include "ui/csv_exchange/csv_exchange.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMainWindow>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "csv/csv_input.h"
#include "csv/results_csv.h"
#include "csv/row_design.h"
#include "files/project_file.h"
#include "files/safe_save.h"
#include "quantities/station_checks.h"
#include "ui/base/questions.h"
#include "ui/document/project_document.h"
#include "ui/support/command_table.h"
#include "ui/support/offered_file.h"
#include "ui/support/sliced_work.h"
#include "ui/support/work_aside.h"

namespace tessary::ui {
namespace {

constexpr const char* kImportTitle = "Import Segments from CSV";
constexpr const char* kSaveListTitle = "Save List of Rows";
constexpr const char* kExportTitle = "Export Results as CSV";
constexpr const char* kCsvFilter = "CSV files (*.csv)";
constexpr const char* kCsvExtension = ".csv";
// A summary names this many rows of a list, then counts the rest.
constexpr std::size_t kNamedRows = 10;

std::string Plural(std::size_t count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

// Why the CSV cannot be imported, or nothing when it can.
std::optional<std::string> CsvFault(const std::string& path, const CsvInput& input) {
    if (!input.failure.empty()) {
        return path + ": " + input.failure;
    }
    if (input.csv.error) {
        return path + ", line " + std::to_string(input.csv.error->line) + ": " +
               input.csv.error->message;
    }
    return std::nullopt;
}

// Why an import stores nothing at all: a CSV that cannot be read, that
// holds no rows, or more rows than the project has room for from `first` on.
std::optional<std::string> ImportRefusal(const std::string& path, const CsvInput& input,
                                         int first) {
    if (const std::optional<std::string> fault = CsvFault(path, input)) {
        return "The CSV cannot be read:\n" + *fault;
    }
    const std::size_t rows = input.csv.rows.size();
    if (rows == 0) {
        return "The CSV holds no segment rows.";
    }
    const std::size_t room = static_cast<std::size_t>(SegmentTable::kMaxSegments - first);
    if (rows > room) {
        return "The CSV holds " + Plural(rows, "row", "rows") + "; the project has room for " +
               Plural(room, "more segment", "more segments") + " (a project holds at most " +
               std::to_string(SegmentTable::kMaxSegments) + ").";
    }
    return std::nullopt;
}

// A row's message, as tessary-batch tells it after "row N: ".
struct RowNote {
    std::size_t row = 0;
    std::string message;
};

std::string RowLine(const RowNote& note) {
    return "row " + std::to_string(note.row) + ": " + note.message;
}

// The lines of a list, the first `named` of them, then a count of the rest.
void AppendLines(std::string& text, const std::vector<std::string>& lines, std::size_t named) {
    for (std::size_t i = 0; i < lines.size() && i < named; ++i) {
        text += "\n" + lines[i];
    }
    if (lines.size() > named) {
        text += "\nand " + std::to_string(lines.size() - named) + " more.";
    }
}

std::vector<std::string> LinesOf(const std::vector<RowNote>& notes) {
    std::vector<std::string> lines;
    lines.reserve(notes.size());
    for (const RowNote& note : notes) {
        lines.push_back(RowLine(note));
    }
    return lines;
}

// What the box an import ends with says, as shown (the first rows of each
// list) and whole (every row, for Copy), and the rows it names, for Save List.
struct ImportSummary {
    std::string text;
    std::string wholeText;
    std::vector<RowNote> rows;  // the rows left out, then the notes on stored rows
    bool complete = true;       // every row stored
    bool cut = false;           // the box does not name every row

    void append(const std::string& heading, const std::vector<std::string>& lines) {
        text += heading;
        wholeText += heading;
        AppendLines(text, lines, kNamedRows);
        AppendLines(wholeText, lines, lines.size());
    }
};

ImportSummary SummaryOf(const std::vector<DesignedRow>& designed, int firstSegment) {
    std::vector<RowNote> leftOut;
    std::vector<RowNote> notes;
    std::size_t stored = 0;
    for (std::size_t i = 0; i < designed.size(); ++i) {
        std::vector<RowNote>& list = designed[i].IsStored() ? notes : leftOut;
        for (const std::string& note : designed[i].notes) {
            list.push_back({i + 1, note});
        }
        stored += designed[i].IsStored() ? 1 : 0;
    }
    ImportSummary summary;
    summary.complete = stored == designed.size();
    summary.cut = leftOut.size() > kNamedRows || notes.size() > kNamedRows;
    if (stored == 0) {
        summary.text = "No row of the CSV was stored: the project is as it was.";
    } else {
        const int lastSegment = firstSegment + static_cast<int>(stored) - 1;
        summary.text = "Stored " + std::to_string(stored) + " of " +
                       Plural(designed.size(), "row", "rows") +
                       (stored == 1 ? " as segment " + std::to_string(firstSegment)
                                    : " as segments " + std::to_string(firstSegment) + " to " +
                                          std::to_string(lastSegment)) +
                       ".";
    }
    summary.wholeText = summary.text;
    if (!leftOut.empty()) {
        summary.append(
            "\n\n" + Plural(designed.size() - stored, "row was", "rows were") + " left out:",
            LinesOf(leftOut));
    }
    if (!notes.empty()) {
        summary.append("\n\nNotes on stored rows:", LinesOf(notes));
    }
    summary.rows = std::move(leftOut);
    summary.rows.insert(summary.rows.end(), notes.begin(), notes.end());
    return summary;
}

// The rows named, in the box's order: "row,message".
std::string RowListCsv(const std::vector<RowNote>& rows) {
    std::string csv;
    CsvLineWriter heading(csv);
    heading.Text("row");
    heading.Text("message");
    heading.End();
    for (const RowNote& note : rows) {
        CsvLineWriter line(csv);
        line.Text(std::to_string(note.row));
        line.Text(note.message);
        line.End();
    }
    return csv;
}

// Imported stations that overlap a segment stored before on the same side.
void AppendOverlaps(ImportSummary& summary, const ProjectDocument& document, int first) {
    std::vector<std::string> overlaps;
    for (const StationFinding& finding : CheckStations(document.header(), document.table())) {
        if (finding.check == StationCheck::Overlap && finding.earlier &&
            (finding.segment >= first) != (*finding.earlier >= first)) {
            overlaps.push_back(DescribeFinding(finding));
        }
    }
    if (overlaps.empty()) {
        return;
    }
    summary.complete = false;
    summary.append(
        "\n\nImported stations overlap segments stored before on the same side (Edit > Undo "
        "takes the import back):",
        overlaps);
}

// A CSV under a name the designer chooses, offered beside the project as
// "<project>-<what>.csv"; its bytes are made and written aside from the
// window, the table staying as it is meanwhile. `then` follows once the
// file is written, or was not, or no file was chosen.
void SaveCsvAs(
    const FeatureContext& context, const char* title, const std::string& what,
    const std::function<std::string()>& bytes, const std::function<void()>& then = [] {}) {
    const std::optional<std::string> chosen = context.prompts.ChooseFile(FileDialogRequest{
        FileDialogMode::Save, title,
        OfferedFileBeside(context.document.programState().activeFile, what, kCsvExtension),
        kCsvFilter});
    const std::string path = chosen ? WithExtension(*chosen, kCsvExtension) : std::string();
    if (!chosen || !MayWriteTo(context.prompts, path)) {
        then();
        return;
    }
    context.aside.run<SaveResult>([path, bytes] { return SaveFileAtomically(path, bytes()); },
                                  [&context, path, then](const SaveResult& saved) {
                                      if (!saved.Ok()) {
                                          Tell(context.prompts, kSaveErrorMessage,
                                               MessageIcon::Information,
                                               path + ": " + saved.failure->reason);
                                      }
                                      then();
                                  });
}

// A box that cannot name every row offers the whole list, saved as a CSV or
// copied, and comes back until OK.
void TellSummary(const FeatureContext& context,
                 const std::shared_ptr<const ImportSummary>& summary) {
    const Message box{summary->text, kImportTitle,
                      summary->complete ? MessageIcon::Information : MessageIcon::Warning,
                      summary->cut ? MessageButtons::OkSaveListCopy : MessageButtons::Ok};
    for (;;) {
        switch (Ask(context.prompts, box)) {
            case MessageAnswer::SaveList:
                SaveCsvAs(
                    context, kSaveListTitle, "import-rows",
                    [summary] { return RowListCsv(summary->rows); },
                    [&context, summary] { TellSummary(context, summary); });
                return;
            case MessageAnswer::Copy:
                QApplication::clipboard()->setText(QString::fromStdString(summary->wholeText));
                break;
            default:
                return;
        }
    }
}

// The rows of an import that hold, stored as one change, and the box it ends with.
void StoreImported(const FeatureContext& context, int first,
                   const std::vector<DesignedRow>& designed, std::vector<Segment> stored) {
    ProjectDocument& document = context.document;
    auto summary = std::make_shared<ImportSummary>(SummaryOf(designed, first + 1));
    if (!stored.empty()) {
        document.markUnsaved();
        document.setDesignerMode(false);
        document.appendSegments(first, std::move(stored));
        document.showSegment(first);
        AppendOverlaps(*summary, document, first);
    }
    TellSummary(context, summary);
}

}  // namespace

CsvExchange::CsvExchange(const FeatureContext& context)
    : QObject(&context.window), context_(context) {
    connect(context.commands[commands::ImportSegments], &QAction::triggered, this,
            &CsvExchange::importSegments);
    connect(context.commands[commands::ExportResults], &QAction::triggered, this,
            &CsvExchange::exportResults);
}

// Imported rows go where New Record would put a new segment, so the command
// needs what New Record needs: an open project and no design run.
void CsvExchange::importSegments() {
    if (context_.document.state() != WindowState::Open) {
        return;
    }
    const std::optional<std::string> chosen = context_.prompts.ChooseFile(
        FileDialogRequest{FileDialogMode::Open, kImportTitle, {}, kCsvFilter});
    if (chosen) {
        importSegmentsFrom(*chosen);
    }
}

void CsvExchange::importSegmentsFrom(const std::string& path) {
    ProjectDocument& document = context_.document;
    if (document.state() != WindowState::Open) {
        return;
    }
    // The whole CSV is read and checked before anything changes.
    context_.aside.run<CsvInput>(
        [path] { return ReadSegmentCsvInput(path, CsvSource::RegularFile); },
        [this, path](CsvInput input) { importRows(path, std::move(input)); });
}

void CsvExchange::importRows(const std::string& path, CsvInput input) {
    ProjectDocument& document = context_.document;
    const int first = document.table().NextRecordIndex();
    if (const std::optional<std::string> refusal = ImportRefusal(path, input, first)) {
        Ask(context_.prompts,
            Message{*refusal + "\n\nNothing was imported.", kImportTitle, MessageIcon::Warning});
        return;
    }

    // Room only: made all at once, the rows would hold the window while the
    // memory for them is cleared; each slice fills its own. A stored row
    // goes aside as it is designed, so that storing them takes one move.
    struct Designing {
        CsvInput input;
        std::vector<DesignedRow> designed;
        std::vector<Segment> stored;
    };
    auto import = std::make_shared<Designing>();
    import->input = std::move(input);
    const std::vector<SegmentInput>& rows = import->input.csv.rows;
    import->designed.reserve(rows.size());
    import->stored.reserve(rows.size());
    RunInSlices(
        static_cast<int>(rows.size()),
        [import, &document](int row) {
            import->designed.push_back(
                DesignSegmentRow(import->input.csv.rows[static_cast<std::size_t>(row)],
                                 document.comparison(), document.fileFormat()));
            if (import->designed.back().stored) {
                import->stored.push_back(std::move(*import->designed.back().stored));
            }
            return true;
        },
        context_.clock, &context_.window,
        {QString::fromLatin1(kImportTitle), QStringLiteral("importProgress"),
         QStringLiteral("%1 of %2 rows designed")},
        [this, import, first](WorkEnd end) {
            if (end != WorkEnd::Cancelled) {
                StoreImported(context_, first, import->designed, std::move(import->stored));
            }
        });
}

void CsvExchange::exportResults() {
    const ProjectDocument& document = context_.document;
    if (document.state() != WindowState::Open) {
        return;
    }
    const SegmentTable* table = &document.table();
    SaveCsvAs(context_, kExportTitle, "results", [table] { return ProjectResultsCsv(*table); });
}

}  // namespace tessary::ui
