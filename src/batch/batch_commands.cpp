#include "batch/batch_commands.h"

#include <sys/stat.h>

#include <ostream>

#include "batch/csv_input.h"
#include "batch/design_batch.h"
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

void PrintRow(const RowOutcome& row, std::ostream* out, std::ostream& err) {
    for (const std::string& note : row.notes) {
        err << "row " << row.number << ": " << note << '\n';
    }
    if (out != nullptr) {
        *out << row.number << '\t' << row.ilsl << '\t' << row.iusl << '\t'
             << row.type.value_or("not stored") << '\n';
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

std::optional<std::string> ConflictingNames(const DesignCommand& command) {
    if (IsStandardStream(command.projectFile)) {
        return "the project is saved to a file, not to standard output (write ./- for a file "
               "named -)";
    }
    if (SameFile(command.segmentsCsv, command.projectFile)) {
        return "the project file would replace the segments CSV";
    }
    if (command.reportFile && SameFile(*command.reportFile, command.projectFile)) {
        return "the report would replace the project file";
    }
    if (command.reportFile && SameFile(*command.reportFile, command.segmentsCsv)) {
        return "the report would replace the segments CSV";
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

}  // namespace

std::optional<std::vector<SegmentInput>> ReadSegmentsFile(const fs::path& segmentsCsv,
                                                          std::ostream& err) {
    CsvInput input = ReadSegmentCsvInput(segmentsCsv);
    const std::string inputName = InputName(segmentsCsv);
    if (!input.failure.empty()) {
        err << inputName << ": " << input.failure << '\n';
        return std::nullopt;
    }
    if (input.csv.error) {
        err << inputName << ", line " << input.csv.error->line << ": " << input.csv.error->message
            << '\n';
        return std::nullopt;
    }
    return std::move(input.csv.rows);
}

ExitCode RunDesignCommand(const DesignCommand& command, std::ostream& out, std::ostream& err) {
    if (const std::optional<std::string> problem = ConflictingNames(command)) {
        err << *problem << '\n';
        return ExitCode::UsageError;
    }
    const std::optional<std::vector<SegmentInput>> rows =
        ReadSegmentsFile(command.segmentsCsv, err);
    if (!rows) {
        return ExitCode::UsageError;
    }

    const DesignedSegments designed = DesignSegments(*rows);
    // The report on standard output stands alone there.
    const bool reportToOutput = command.reportFile && IsStandardStream(*command.reportFile);
    for (const RowOutcome& row : designed.rows) {
        PrintRow(row, reportToOutput ? nullptr : &out, err);
    }
    // An empty project would replace the one that may be there.
    if (designed.NoneStored()) {
        err << (designed.rows.empty() ? "the CSV holds no segment rows" : "no row was stored")
            << ": nothing is written\n";
        return ExitCode::RowsLeftOut;
    }

    NoteLostCharacters(command.header, err);
    const ProjectFileBytes written =
        WriteCheckedProjectFile(command.header, designed.table, command.today);
    if (!Saved(command.projectFile, SaveProjectFile(command.projectFile, written), err)) {
        return ExitCode::NotWritten;
    }
    if (command.reportFile && !WriteReport(command, written.bytes, out, err)) {
        return ExitCode::NotWritten;
    }
    return designed.AllStored() ? ExitCode::Ok : ExitCode::RowsLeftOut;
}

ExitCode RunReportCommand(const fs::path& projectFile, const std::string& returnPeriod,
                          std::ostream& out, std::ostream& err) {
    ProjectLoad loaded = LoadTellingWhy(projectFile, err);
    if (!loaded) {
        return ExitCode::NotLoaded;
    }
    loaded->header.drp = returnPeriod;
    out << WholeReport(loaded->header, loaded->table);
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
