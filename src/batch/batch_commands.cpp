#include "batch/batch_commands.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <new>
#include <ostream>
#include <sstream>
#include <utility>

#include "batch/csv_rows.h"
#include "batch/design_rows.h"
#include "csv/csv_input.h"
#include "csv/results_csv.h"
#include "csv/row_design.h"
#include "engine/input_checks.h"
#include "files/cp1252.h"
#include "files/project_file.h"
#include "files/project_store.h"
#include "files/safe_save.h"
#include "report/report_text.h"

namespace fs = std::filesystem;

namespace tessary {
namespace {

// Every counted row, the way the window's preview asks for it.
std::string WholeReport(const Project& header, const SegmentTable& table) {
    int last = table.SegmentCount() - 1;
    return BuildReportText(header, table, 0, last);
}

// The report prints the return period as given, whole years or not.
void WarnOfReturnPeriod(std::string_view returnPeriod, std::ostream& err) {
    if (const std::optional<std::string> note = ReturnPeriodNote(returnPeriod)) {
        err << kWarningMark << *note << '\n';
    }
}

// Header texts that the project file cannot hold as given, named by their
// options: characters its code page lacks and, in the older file, double
// quotes; the return period too where the file keeps it.
void NoteChangedText(std::string_view text, std::string_view option, ProjectFormat format,
                     std::ostream& err) {
    if (!MeasureAsCp1252(text).lossless) {
        err << option
            << " has characters outside Windows-1252; the project file holds them as \"?\"\n";
    }
    if (format == ProjectFormat::Older && TurnsQuotesIntoApostrophes(text)) {
        err << option << " has double quotes; the project file holds them as apostrophes\n";
    }
}

void NoteChangedHeaderTexts(const Project& header, ProjectFormat format, std::ostream& err) {
    for (const HeaderOption& option : kHeaderOptions) {
        NoteChangedText((header.*option.field).Text(), option.name, format, err);
    }
    if (format == ProjectFormat::Tessary) {
        NoteChangedText(header.drp.Text(), "--return-period", format, err);
    }
}

bool Saved(const fs::path& path, const SaveResult& saved, std::ostream& err) {
    if (!saved.Ok()) {
        err << kSaveErrorMessage << " " << path.string() << ": " << saved.failure->reason << '\n';
    }
    return saved.Ok();
}

bool IsStandardStream(const fs::path& name) {
    return name == kStandardStream;
}

// A name as the file system resolves it, whether or not the file exists yet:
// absolute, with links, "." and ".." resolved as far as the path exists.
fs::path ResolvedName(const fs::path& name) {
    std::error_code error;
    const fs::path absolute = fs::absolute(name, error);
    if (error) {
        return name.lexically_normal();
    }
    const fs::path resolved = fs::weakly_canonical(absolute, error);
    return error ? absolute.lexically_normal() : resolved;
}

// The device and inode of a file the command reads or writes, when it
// exists; for "-" as the CSV, those of standard input, which "< survey.csv"
// gives no name.
std::optional<std::pair<dev_t, ino_t>> FileIdentity(const fs::path& name, bool isInput) {
    struct stat status {};
    const bool found = IsStandardStream(name) ? isInput && ::fstat(STDIN_FILENO, &status) == 0
                                              : ::stat(name.c_str(), &status) == 0;
    if (!found) {
        return std::nullopt;
    }
    return std::pair(status.st_dev, status.st_ino);
}

// A file the command reads or writes, as its messages name it.
struct NamedFile {
    const std::optional<fs::path>* name;
    std::string_view what;
    bool isInput = false;
};

// Two names of one file: the same resolved name, or, for files that exist, the
// same device and inode (hard links, bind mounts, standard input).
bool SameFile(const NamedFile& a, const NamedFile& b) {
    const fs::path& first = **a.name;
    const fs::path& second = **b.name;
    if (!IsStandardStream(first) && !IsStandardStream(second) &&
        ResolvedName(first) == ResolvedName(second)) {
        return true;
    }
    const auto identity = FileIdentity(first, a.isInput);
    return identity && identity == FileIdentity(second, b.isInput);
}

std::optional<std::string> ConflictingNames(const DesignCommand& command) {
    if (command.projectFile && IsStandardStream(*command.projectFile)) {
        return "the project is saved to a file, not to standard output (write ./- for a file "
               "named -)";
    }
    if (command.reportFile && command.resultsFile && IsStandardStream(*command.reportFile) &&
        IsStandardStream(*command.resultsFile)) {
        return "the report and the results cannot both go to standard output";
    }
    const std::optional<fs::path> segmentsCsv = command.segmentsCsv;
    // Each written file against the files named before it.
    const NamedFile files[] = {{&segmentsCsv, "the segments CSV", true},
                               {&command.projectFile, "the project file"},
                               {&command.reportFile, "the report"},
                               {&command.resultsFile, "the results"}};
    for (std::size_t later = 1; later < std::size(files); ++later) {
        for (std::size_t earlier = later; earlier-- > 0;) {
            const NamedFile& a = files[later];
            const NamedFile& b = files[earlier];
            if (*a.name && *b.name && SameFile(a, b)) {
                return std::string(a.what) + " would replace " + std::string(b.what);
            }
        }
    }
    return std::nullopt;
}

// The report shows what the saved file holds, entry date and code page included.
std::optional<std::string> ReportOf(const DesignCommand& command, const std::string& projectBytes,
                                    std::ostream& err) {
    ProjectLoad saved = ReadProject(projectBytes);
    if (!saved) {
        err << kLoadErrorMessage << " " << saved.Failure() << '\n';
        return std::nullopt;
    }
    saved->header.drp = command.header.drp;
    return WholeReport(saved->header, saved->table);
}

// A file that design -o saves: checked before anything is written, written
// aside, and put in place only once every file is complete.
class SavedFile {
  public:
    explicit SavedFile(fs::path name) : name_(std::move(name)), writer_(name_) {}

    bool Check(std::ostream& err) { return Saved(name_, writer_.Start(), err); }
    bool Write(std::string_view bytes, std::ostream& err) {
        return Saved(name_, writer_.Write(bytes), err);
    }
    bool WriteProject(const ProjectFileBytes& written, std::ostream& err) {
        return Saved(name_, WriteProjectTo(writer_, written), err);
    }
    bool Commit(std::ostream& err) { return Saved(name_, writer_.Commit(), err); }

  private:
    fs::path name_;
    SafeFileWriter writer_;
};

bool ToStandardOutput(const std::optional<fs::path>& file) {
    return file && IsStandardStream(*file);
}

// Standard output gets one line per row unless a file goes there.
bool RowLinesWanted(const DesignCommand& command) {
    return !ToStandardOutput(command.reportFile) && !ToStandardOutput(command.resultsFile);
}

const QuantityAssumptions* QuantityAssumptionsOf(const DesignCommand& command) {
    return command.quantities ? &*command.quantities : nullptr;
}

std::optional<DesignRainfall> RainfallOf(const DesignCommand& command) {
    return command.rainfall ? std::optional(command.rainfall->Design()) : std::nullopt;
}

// The report file, when it is a file and not standard output.
std::optional<SavedFile> ReportFileOf(const DesignCommand& command) {
    if (command.reportFile && !IsStandardStream(*command.reportFile)) {
        return std::optional<SavedFile>(std::in_place, *command.reportFile);
    }
    return std::nullopt;
}

// The files design -o writes: each checked before any is written, written
// aside, and put in place in the order project, report, results once all
// are complete, so that a target refused replaces nothing. Results and a
// report for standard output wait until the project is in place.
class ProjectOutputs {
  public:
    explicit ProjectOutputs(const DesignCommand& command)
        : command_(command),
          project_(*command.projectFile),
          report_(ReportFileOf(command)),
          results_(command.resultsFile.value_or(fs::path(kStandardStream)), heldResults_) {}

    bool Check(std::ostream& err) {
        return project_.Check(err) && (!report_ || report_->Check(err)) &&
               (!command_.resultsFile || results_.Start(err));
    }

    // Where the rows' results go, when there are to be results.
    [[nodiscard]] ResultsOutput* Results() { return command_.resultsFile ? &results_ : nullptr; }

    bool Save(const ProjectFileBytes& written, std::ostream& out, std::ostream& err) {
        // A string stream fails only when memory runs out, and says nothing:
        // the results held for standard output would be cut short.
        if (!heldResults_) {
            throw std::bad_alloc();
        }
        if (!project_.WriteProject(written, err)) {
            return false;
        }
        std::optional<std::string> reportText;
        if (command_.reportFile) {
            reportText = ReportOf(command_, written.bytes, err);
            if (!reportText || (report_ && !report_->Write(*reportText, err))) {
                return false;
            }
        }
        if (!project_.Commit(err) || (report_ && !report_->Commit(err))) {
            return false;
        }
        if (reportText && !report_) {
            out << *reportText;
        }
        return !command_.resultsFile || SaveResults(out, err);
    }

  private:
    bool SaveResults(std::ostream& out, std::ostream& err) {
        if (!IsStandardStream(*command_.resultsFile)) {
            return results_.Commit(err);
        }
        const std::string text = heldResults_.str();
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        return true;
    }

    const DesignCommand& command_;
    SavedFile project_;
    std::optional<SavedFile> report_;
    std::ostringstream heldResults_;
    ResultsOutput results_;  // after what it holds for standard output
};

// The whole CSV, within a project's limits, kept in pieces so that no block
// grows with it; none, with the reason told, when it cannot be read.
struct ProjectRows {
    std::vector<std::vector<SegmentInput>> pieces;
    std::size_t count = 0;
    ColumnOrder columns;
};

std::optional<ProjectRows> ReadProjectRows(const DesignCommand& command, std::ostream& err) {
    constexpr std::size_t kPieceRows = 1024;
    ProjectRows rows;
    const CsvReading reading = ReadCsvRows(
        command.segmentsCsv, SegmentCsvReader::Limits::Project,
        [&rows](SegmentInput&& row, const ColumnOrder&) {
            if (rows.pieces.empty() || rows.pieces.back().size() == kPieceRows) {
                rows.pieces.emplace_back().reserve(kPieceRows);
            }
            rows.pieces.back().push_back(std::move(row));
            ++rows.count;
        },
        [] { return true; });
    if (reading.Faulty(command.segmentsCsv, err)) {
        return std::nullopt;
    }
    rows.columns = *reading.columns;
    return rows;
}

// The whole CSV first; then every file to be written is checked, and only
// then the rows are designed into a table made once to their number, and
// the files saved.
ExitCode DesignProject(const DesignCommand& command, std::ostream& out, std::ostream& err) {
    std::optional<ProjectRows> rows = ReadProjectRows(command, err);
    if (!rows) {
        return ExitCode::UsageError;
    }
    ProjectOutputs outputs(command);
    if (!outputs.Check(err)) {
        return ExitCode::NotWritten;
    }
    // Grown row by row, the table would move every stored row again and
    // again; it keeps the stored rows in the end.
    SegmentTable table;
    if (rows->count > 1) {
        table.ResizePreserving(static_cast<int>(rows->count));
    }
    int stored = 0;
    const auto store = [&table, &stored](DesignedRow& row) {
        if (StoreDesignedRow(table, stored, row)) {
            ++stored;
        }
    };
    const ProjectFormat format = FormatForName(*command.projectFile);
    RowDesigner designer(
        command.jobs,
        {RowLinesWanted(command), outputs.Results(), store, QuantityAssumptionsOf(command),
         command.comparison, format, RainfallOf(command), command.units},
        out, err);
    designer.UseColumns(rows->columns);
    for (std::vector<SegmentInput>& piece : rows->pieces) {
        for (SegmentInput& row : piece) {
            designer.Add(std::move(row));
        }
        piece = {};
    }
    designer.Finish();
    // An empty project would replace the one that may be there.
    if (stored == 0) {
        err << (rows->count == 0 ? "the CSV holds no segment rows" : "no row was stored")
            << ": nothing is written\n";
        return ExitCode::RowsLeftOut;
    }
    table.ResizePreserving(stored);
    NoteChangedHeaderTexts(command.header, format, err);
    const ProjectSettings settings{command.assumptions, command.comparison.stoneReposeDegrees};
    const std::optional<ProjectRainfall> noRainfall;
    const LaterItems none;
    const ProjectFileBytes written = WriteProject(
        format, {command.header, table, settings, noRainfall, none}, EntryDateText(command.today));
    if (!outputs.Save(written, out, err)) {
        return ExitCode::NotWritten;
    }
    return designer.StoredCount() == designer.RowCount() ? ExitCode::Ok : ExitCode::RowsLeftOut;
}

// Rows stream from the CSV to the results, read in pieces and never all held.
ExitCode DesignResultsOnly(const DesignCommand& command, std::ostream& out, std::ostream& err) {
    ResultsOutput results(*command.resultsFile, out);
    if (!results.Start(err)) {
        return ExitCode::NotWritten;
    }
    RowDesigner designer(
        command.jobs,
        {RowLinesWanted(command), &results, nullptr, QuantityAssumptionsOf(command),
         command.comparison, std::nullopt, RainfallOf(command), command.units},
        out, err);
    bool columnsGiven = false;
    const auto giveColumns = [&](const ColumnOrder& columns) {
        if (!columnsGiven) {
            designer.UseColumns(columns);
            columnsGiven = true;
        }
    };
    // The reading thread cuts the CSV into runs of rows; the rows' cells are
    // read where the rows are designed.
    const CsvRowsTaker take = TakeInto(designer, RowBatches<RowBatch>::RunIsFull, giveColumns);
    CsvReading reading = ReadCsvRuns(
        command.segmentsCsv, take,
        [&designer] {
            designer.WaitForRoom();
            return designer.Writing() && !designer.CsvFaultMet();
        },
        // Rows read so far go out before waiting on a slow writer of the CSV.
        [&designer] { designer.Flush(); });
    if (reading.columns) {
        giveColumns(*reading.columns);
    }
    // The rows read before a fault are designed and written all the same.
    designer.Finish();
    reading.FaultInRows(designer.CsvFault());
    if (reading.Faulty(command.segmentsCsv, err)) {
        return ExitCode::UsageError;
    }
    if (!results.Commit(err)) {
        return ExitCode::NotWritten;
    }
    return designer.StoredCount() == designer.RowCount() ? ExitCode::Ok : ExitCode::RowsLeftOut;
}

}  // namespace

ExitCode RunDesignCommand(const DesignCommand& command, std::ostream& out, std::ostream& err) {
    if (const std::optional<std::string> problem = ConflictingNames(command)) {
        err << *problem << '\n';
        return ExitCode::UsageError;
    }
    if (!command.projectFile && !command.resultsFile) {
        err << "design writes a project file (-o), results (--results), or both\n";
        return ExitCode::UsageError;
    }
    if (command.quantities) {
        err << AssumptionsText(*command.quantities) << '\n';
    }
    if (command.reportFile) {
        WarnOfReturnPeriod(command.header.drp.Text(), err);
    }
    return command.projectFile ? DesignProject(command, out, err)
                               : DesignResultsOnly(command, out, err);
}

ExitCode RunReportCommand(const fs::path& projectFile,
                          const std::optional<std::string>& returnPeriod, std::ostream& out,
                          std::ostream& err) {
    ProjectLoad loaded = LoadTellingWhy(projectFile, err);
    if (!loaded) {
        return ExitCode::NotLoaded;
    }
    if (returnPeriod) {
        loaded->header.drp = *returnPeriod;
    }
    WarnOfReturnPeriod(loaded->header.drp.Text(), err);
    out << WholeReport(loaded->header, loaded->table);
    return ExitCode::Ok;
}

ExitCode RunResultsCommand(const fs::path& projectFile, std::ostream& out, std::ostream& err,
                           const std::optional<AssumptionOverrides>& quantities, UnitSystem units) {
    const ProjectLoad loaded = LoadTellingWhy(projectFile, err);
    if (!loaded) {
        return ExitCode::NotLoaded;
    }
    std::optional<AssumptionsInForce> inForce;
    if (quantities) {
        inForce = AssumptionsOf(*loaded, *quantities);
        err << inForce->Text() << '\n';
    }
    out << ProjectResultsCsv(loaded->table, inForce ? &inForce->assumptions : nullptr, units);
    return ExitCode::Ok;
}

ProjectLoad LoadTellingWhy(const fs::path& projectFile, std::ostream& err) {
    ProjectLoad loaded = LoadProject(projectFile);
    if (!loaded) {
        err << kLoadErrorMessage << " " << projectFile.string() << ": " << loaded.Failure() << '\n';
    }
    return loaded;
}

AssumptionsInForce AssumptionsOf(const LoadedProject& project,
                                 const AssumptionOverrides& overrides) {
    return overrides.Over(project.settings.quantities,
                          project.format == ProjectFormat::Tessary ? "project" : "default");
}

bool NamesOneFile(const fs::path& a, const fs::path& b) {
    const std::optional<fs::path> first = a;
    const std::optional<fs::path> second = b;
    return SameFile({&first, "", false}, {&second, "", false});
}

ExitCode RunCheckCommand(const fs::path& projectFile, std::ostream& out, std::ostream& err) {
    const ProjectLoad loaded = LoadTellingWhy(projectFile, err);
    if (!loaded) {
        return ExitCode::NotLoaded;
    }
    if (loaded->unread.Any()) {
        err << projectFile.string() << ": " << loaded->unread.Describe() << '\n';
    }
    out << loaded->table.SegmentCount() << '\n';
    return ExitCode::Ok;
}

}  // namespace tessary
