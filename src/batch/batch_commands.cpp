#include "batch/batch_commands.h"

#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>

#include "batch/design_batch.h"
#include "files/project_file.h"
#include "files/safe_save.h"
#include "report/report_text.h"

namespace fs = std::filesystem;

namespace tessary {
namespace {

std::optional<std::string> ReadWholeFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad() || bytes.bad()) {
        return std::nullopt;
    }
    return std::move(bytes).str();
}

// Every counted row, the way the window's preview asks for it.
std::string WholeReport(const Project& header, const SegmentTable& table) {
    int last = table.segmentCount() - 1;
    return BuildReportText(header, table, 0, last);
}

void PrintRow(const RowOutcome& row, std::ostream& out, std::ostream& err) {
    for (const std::string& note : row.notes) {
        err << "row " << row.number << ": " << note << '\n';
    }
    out << row.number << '\t' << row.ilsl << '\t' << row.iusl << '\t'
        << row.type.value_or("not stored") << '\n';
}

bool Save(const fs::path& path, std::string_view bytes, std::ostream& err) {
    const SaveResult saved = SaveFileAtomically(path, bytes);
    if (!saved.ok()) {
        err << kSaveErrorMessage << " " << path.string() << ": " << saved.failure->error.message()
            << '\n';
    }
    return saved.ok();
}

bool SameFile(const fs::path& a, const fs::path& b) {
    std::error_code ignored;
    return fs::weakly_canonical(a, ignored) == fs::weakly_canonical(b, ignored);
}

std::optional<std::string> OverwrittenInput(const DesignCommand& command) {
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

}  // namespace

std::optional<std::vector<SegmentInput>> ReadSegmentsFile(const fs::path& segmentsCsv,
                                                          std::ostream& err) {
    const std::optional<std::string> bytes = ReadWholeFile(segmentsCsv);
    if (!bytes) {
        err << segmentsCsv.string() << ": cannot be read\n";
        return std::nullopt;
    }
    SegmentCsv csv = ReadSegmentCsv(*bytes);
    if (csv.error) {
        err << segmentsCsv.string() << ", line " << csv.error->line << ": " << csv.error->message
            << '\n';
        return std::nullopt;
    }
    return std::move(csv.rows);
}

ExitCode RunDesignCommand(const DesignCommand& command, std::ostream& out, std::ostream& err) {
    if (const std::optional<std::string> problem = OverwrittenInput(command)) {
        err << *problem << '\n';
        return ExitCode::UsageError;
    }
    const std::optional<std::vector<SegmentInput>> rows =
        ReadSegmentsFile(command.segmentsCsv, err);
    if (!rows) {
        return ExitCode::UsageError;
    }

    const DesignedSegments designed = DesignSegments(*rows);
    for (const RowOutcome& row : designed.rows) {
        PrintRow(row, out, err);
    }

    const std::string projectBytes =
        WriteProjectFile(command.header, designed.table, command.today);
    if (!Save(command.projectFile, projectBytes, err)) {
        return ExitCode::NotWritten;
    }
    if (command.reportFile) {
        // The report shows what the saved file holds, entry date and code page included.
        std::optional<LoadedProject> saved = ReadProjectFile(projectBytes);
        if (!saved) {
            err << kLoadErrorMessage << '\n';
            return ExitCode::NotWritten;
        }
        saved->header.drp = command.header.drp;
        if (!Save(*command.reportFile, WholeReport(saved->header, saved->table), err)) {
            return ExitCode::NotWritten;
        }
    }
    return designed.AllStored() ? ExitCode::Ok : ExitCode::RowsLeftOut;
}

ExitCode RunReportCommand(const fs::path& projectFile, const std::string& returnPeriod,
                          std::ostream& out, std::ostream& err) {
    std::optional<LoadedProject> loaded = LoadProjectFile(projectFile);
    if (!loaded) {
        err << kLoadErrorMessage << '\n';
        return ExitCode::NotLoaded;
    }
    loaded->header.drp = returnPeriod;
    out << WholeReport(loaded->header, loaded->table);
    return ExitCode::Ok;
}

ExitCode RunCheckCommand(const fs::path& projectFile, std::ostream& out, std::ostream& err) {
    const std::optional<LoadedProject> loaded = LoadProjectFile(projectFile);
    if (!loaded) {
        err << kLoadErrorMessage << '\n';
        return ExitCode::NotLoaded;
    }
    out << loaded->table.segmentCount() << '\n';
    return ExitCode::Ok;
}

}  // namespace tessary
