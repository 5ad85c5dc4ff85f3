#include "batch/batch_commands.h"

#include <sys/stat.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <sstream>

#include "batch/design_rows.h"
#include "csv/csv_input.h"
#include "csv/results_csv.h"
#include "csv/row_design.h"
#include "engine/input_checks.h"
#include "files/cp1252.h"
#include "files/project_file.h"
#include "files/safe_save.h"
#include "report/report_text.h"

namespace fs = std::filesystem;

namespace tessary {
namespace {

// Every counted row, the way the window's preview asks for it.
std::string WholeReport(const Project& header, const SegmentTable& table) {
    int last = table.segmentCount() - 1;
    return BuildReportText(header, table, 0, last);
}

// The report prints the return period as given, whole years or not.
void WarnOfReturnPeriod(std::string_view returnPeriod, std::ostream& err) {
    if (const std::optional<std::string> note = ReturnPeriodNote(returnPeriod)) {
        err << kWarningMark << *note << '\n';
    }
}

// Header texts that the file's code page cannot hold whole, named by their options.
void NoteLostCharacters(const Project& header, std::ostream& err) {
    for (const HeaderOption& option : kHeaderOptions) {
        if (!MeasureAsCp1252(header.*option.field).lossless) {
            err << option.name
                << " has characters outside Windows-1252; the project file holds them as \"?\"\n";
        }
    }
}

bool Saved(const fs::path& path, const SaveResult& saved, std::ostream& err) {
    if (!saved.ok()) {
        err << kSaveErrorMessage << " " << path.string() << ": " << saved.failure->reason << '\n';
    }
    return saved.ok();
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

// Two names of one file: the same resolved name, or, for files that exist, the
// same device and inode (hard links, bind mounts).
bool SameFile(const fs::path& a, const fs::path& b) {
    if (IsStandardStream(a) || IsStandardStream(b)) {
        return false;
    }
    if (ResolvedName(a) == ResolvedName(b)) {
        return true;
    }
    struct stat first {};
    struct stat second {};
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

// A file the command reads or writes, as its messages name it.
struct NamedFile {
    const std::optional<fs::path>* name;
    std::string_view what;
};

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
    const NamedFile files[] = {{&segmentsCsv, "the segments CSV"},
                               {&command.projectFile, "the project file"},
                               {&command.reportFile, "the report"},
                               {&command.resultsFile, "the results"}};
    for (std::size_t later = 1; later < std::size(files); ++later) {
        for (std::size_t earlier = later; earlier-- > 0;) {
            const NamedFile& a = files[later];
            const NamedFile& b = files[earlier];
            if (*a.name && *b.name && SameFile(**a.name, **b.name)) {
                return std::string(a.what) + " would replace " + std::string(b.what);
            }
        }
    }
    return std::nullopt;
}

// The report shows what the saved file holds, entry date and code page included.
bool WriteReport(const DesignCommand& command, const std::string& projectBytes, std::ostream& out,
                 std::ostream& err) {
    ProjectLoad saved = ReadProjectFile(projectBytes);
    if (!saved) {
        err << kLoadErrorMessage << " " << saved.failure() << '\n';
        return false;
    }
    saved->header.drp = command.header.drp;
    const std::string report = WholeReport(saved->header, saved->table);
    if (IsStandardStream(*command.reportFile)) {
        out << report;
        return true;
    }
    return Saved(*command.reportFile, SaveFileAtomically(*command.reportFile, report), err);
}

// Loads the project file; a failure goes to `err` with its reason.
ProjectLoad LoadTellingWhy(const fs::path& projectFile, std::ostream& err) {
    ProjectLoad loaded = LoadProjectFile(projectFile);
    if (!loaded) {
        err << kLoadErrorMessage << " " << projectFile.string() << ": " << loaded.failure() << '\n';
    }
    return loaded;
}

void TellCsvError(const fs::path& segmentsCsv, const CsvError& error, std::ostream& err) {
    err << InputName(segmentsCsv) << ", line " << error.line << ": " << error.message << '\n';
}

bool ToStandardOutput(const std::optional<fs::path>& file) {
    return file && IsStandardStream(*file);
}

// Standard output gets one line per row unless a file goes there.
bool RowLinesWanted(const DesignCommand& command) {
    return !ToStandardOutput(command.reportFile) && !ToStandardOutput(command.resultsFile);
}

// What reading a segment CSV row by row came to.
struct CsvReading {
    std::string failure;            // the input could not be read
    std::optional<CsvError> error;  // it is not a segment CSV
    std::optional<ColumnOrder> columns;

    // Tells the fault, if there is one, after the name of the CSV.
    bool Faulty(const fs::path& segmentsCsv, std::ostream& err) const {
        if (!failure.empty()) {
            err << InputName(segmentsCsv) << ": " << failure << '\n';
        } else if (error) {
            TellCsvError(segmentsCsv, *error, err);
        }
        return !failure.empty() || error;
    }
};

// Hands each row of the CSV to `take`, with the header's columns, while
// `goOn` allows.
CsvReading ReadCsvRows(const fs::path& segmentsCsv, SegmentCsvReader::Limits limits,
                       const std::function<void(SegmentInput&&, const ColumnOrder&)>& take,
                       const std::function<bool()>& goOn,
                       const std::function<void()>& waiting = {}) {
    std::optional<SegmentCsvReader> reader;
    reader.emplace([&](SegmentInput&& row) { take(std::move(row), *reader->columns()); }, limits);
    CsvReading reading;
    reading.failure = ReadInputPieces(
        segmentsCsv, [&](std::string_view piece) { return reader->Feed(piece) && goOn(); },
        waiting);
    if (reading.failure.empty() && goOn()) {
        reading.error = reader->Finish().error;
    }
    reading.columns = reader->columns();
    return reading;
}

void WriteHeld(const std::ostringstream& held, std::ostream& to) {
    const std::string text = held.str();
    to.write(text.data(), static_cast<std::streamsize>(text.size()));
}

// The whole CSV first, within a project's limits, kept in pieces so that no
// block grows with it; then the rows, designed into a table made once to
// their number, and the project, the report and the results, saved in that
// order.
ExitCode DesignProject(const DesignCommand& command, std::ostream& out, std::ostream& err) {
    constexpr std::size_t kPieceRows = 1024;
    std::vector<std::vector<SegmentInput>> pieces;
    std::size_t rowCount = 0;
    const CsvReading reading = ReadCsvRows(
        command.segmentsCsv, SegmentCsvReader::Limits::Project,
        [&](SegmentInput&& row, const ColumnOrder&) {
            if (pieces.empty() || pieces.back().size() == kPieceRows) {
                pieces.emplace_back().reserve(kPieceRows);
            }
            pieces.back().push_back(std::move(row));
            ++rowCount;
        },
        [] { return true; });
    if (reading.Faulty(command.segmentsCsv, err)) {
        return ExitCode::UsageError;
    }
    // Grown row by row, the table would move every stored row again and
    // again; it keeps the stored rows in the end.
    SegmentTable table;
    if (rowCount > 1) {
        table.ResizePreserving(static_cast<int>(rowCount));
    }
    int stored = 0;
    const auto store = [&table, &stored](DesignedRow& row) {
        if (StoreDesignedRow(table, stored, row)) {
            ++stored;
        }
    };
    std::ostringstream heldResults;
    ResultsOutput results(kStandardStream, heldResults);
    RowDesigner designer(command.jobs,
                         {RowLinesWanted(command), command.resultsFile ? &results : nullptr, store,
                          command.comparison},
                         out, err);
    designer.UseColumns(*reading.columns);
    for (std::vector<SegmentInput>& piece : pieces) {
        for (SegmentInput& row : piece) {
            designer.Add(std::move(row));
        }
        piece = {};
    }
    designer.Finish();
    // An empty project would replace the one that may be there.
    if (stored == 0) {
        err << (rowCount == 0 ? "the CSV holds no segment rows" : "no row was stored")
            << ": nothing is written\n";
        return ExitCode::RowsLeftOut;
    }
    table.ResizePreserving(stored);
    NoteLostCharacters(command.header, err);
    const ProjectFileBytes written = WriteCheckedProjectFile(command.header, table, command.today);
    if (!Saved(*command.projectFile, SaveProjectFile(*command.projectFile, written), err)) {
        return ExitCode::NotWritten;
    }
    if (command.reportFile && !WriteReport(command, written.bytes, out, err)) {
        return ExitCode::NotWritten;
    }
    if (command.resultsFile) {
        if (IsStandardStream(*command.resultsFile)) {
            WriteHeld(heldResults, out);
        } else if (!Saved(*command.resultsFile,
                          SaveFileAtomically(*command.resultsFile, heldResults.str()), err)) {
            return ExitCode::NotWritten;
        }
    }
    return designer.storedCount() == designer.rowCount() ? ExitCode::Ok : ExitCode::RowsLeftOut;
}

// Rows stream from the CSV to the results, read in pieces and never all held.
ExitCode DesignResultsOnly(const DesignCommand& command, std::ostream& out, std::ostream& err) {
    ResultsOutput results(*command.resultsFile, out);
    if (!results.Start(err)) {
        return ExitCode::NotWritten;
    }
    RowDesigner designer(
        command.jobs, {RowLinesWanted(command), &results, nullptr, command.comparison}, out, err);
    bool columnsGiven = false;
    const auto giveColumns = [&](const ColumnOrder& columns) {
        if (!columnsGiven) {
            designer.UseColumns(columns);
            columnsGiven = true;
        }
    };
    const CsvReading reading = ReadCsvRows(
        command.segmentsCsv, SegmentCsvReader::Limits::CellsOnly,
        [&](SegmentInput&& row, const ColumnOrder& columns) {
            giveColumns(columns);
            designer.Add(std::move(row));
        },
        [&designer] { return designer.writing(); },
        // Rows read so far go out before waiting on a slow writer of the CSV.
        [&designer] { designer.Flush(); });
    if (reading.columns) {
        giveColumns(*reading.columns);
    }
    // The rows read before a fault are designed and written all the same.
    designer.Finish();
    if (reading.Faulty(command.segmentsCsv, err)) {
        return ExitCode::UsageError;
    }
    if (!results.Commit(err)) {
        return ExitCode::NotWritten;
    }
    return designer.storedCount() == designer.rowCount() ? ExitCode::Ok : ExitCode::RowsLeftOut;
}

}  // namespace

std::optional<SegmentCsv> ReadSegmentsFile(const fs::path& segmentsCsv, std::ostream& err) {
    CsvInput input = ReadSegmentCsvInput(segmentsCsv);
    const std::string inputName = InputName(segmentsCsv);
    if (!input.failure.empty()) {
        err << inputName << ": " << input.failure << '\n';
        return std::nullopt;
    }
    if (input.csv.error) {
        TellCsvError(segmentsCsv, *input.csv.error, err);
        return std::nullopt;
    }
    return std::move(input.csv);
}

ExitCode RunDesignCommand(const DesignCommand& command, std::ostream& out, std::ostream& err) {
    if (const std::optional<std::string> problem = ConflictingNames(command)) {
        err << *problem << '\n';
        return ExitCode::UsageError;
    }
    if (!command.projectFile && !command.resultsFile) {
        err << "design writes a project file (-o), results (--results), or both\n";
        return ExitCode::UsageError;
    }
    if (command.reportFile) {
        WarnOfReturnPeriod(command.header.drp, err);
    }
    return command.projectFile ? DesignProject(command, out, err)
                               : DesignResultsOnly(command, out, err);
}

ExitCode RunReportCommand(const fs::path& projectFile, const std::string& returnPeriod,
                          std::ostream& out, std::ostream& err) {
    ProjectLoad loaded = LoadTellingWhy(projectFile, err);
    if (!loaded) {
        return ExitCode::NotLoaded;
    }
    WarnOfReturnPeriod(returnPeriod, err);
    loaded->header.drp = returnPeriod;
    out << WholeReport(loaded->header, loaded->table);
    return ExitCode::Ok;
}

ExitCode RunResultsCommand(const fs::path& projectFile, std::ostream& out, std::ostream& err) {
    const ProjectLoad loaded = LoadTellingWhy(projectFile, err);
    if (!loaded) {
        return ExitCode::NotLoaded;
    }
    out << ProjectResultsCsv(loaded->table);
    return ExitCode::Ok;
}

ExitCode RunCheckCommand(const fs::path& projectFile, std::ostream& out, std::ostream& err) {
    const ProjectLoad loaded = LoadTellingWhy(projectFile, err);
    if (!loaded) {
        return ExitCode::NotLoaded;
    }
    out << loaded->table.segmentCount() << '\n';
    return ExitCode::Ok;
}

}  // namespace tessary
