#include "batch/command_line.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <ostream>

#include "batch/batch_commands.h"
#include "batch/compare_command.h"
#include "files/project_file.h"
#include "model/line_ends.h"
#include "version/program_version.h"

namespace tessary {
namespace {

constexpr const char* kDescription =
    "Tessary batch: designs the lining of roadside ditch segments from a CSV file,\n"
    "and prints or checks the report of a project file.";

constexpr const char* kDesignFooter = R"(The CSV has a header line naming its columns, in any order:
  start_station, end_station, location, drainage_area, discharge, slope,
  erosion_index, bottom_width, left_side_slope, right_side_slope
and optionally lining. Each data row is designed as a new segment; a row with a
lining (GRASS, BTGFM, PSRM, RRTP1, RRTP3, CONC) is checked with that lining
instead of the trial sequence. Text is UTF-8; fields are quoted as in RFC 4180.
SEGMENTS.csv - reads the CSV from standard input. A CSV larger than 256 MB,
or with a cell longer than 64 MB, is refused, as a project file would be.

"Row N" is the N-th data row, counting from 1 after the header line. Standard
output gets one line per row: N, start station, end station and the lining
type, or "not stored", separated by tabs. Standard error gets "row N: " and
each message of the row, or the verdict on a row that was not stored, and a
warning for text the project file's code page (Windows-1252) turns into "?".
--report - writes the report to standard output instead of the row lines.
The CSV, the project file and the report must be three different files.

Exit status:
  0  every row was stored and everything was written
  1  some rows were not stored; or none was, and then nothing is written
  2  usage error, or a CSV that cannot be read; nothing is written
  3  the project or the report could not be saved (the reason follows
     "No file save performed."); an earlier file of that name is kept
  4  standard output could not be written
Where several apply, the first of 2, 3, 4, 1 is the status.)";

constexpr const char* kReportFooter = R"(Exit status:
  0  the report was printed
  1  the file does not load (the reason follows "Loading Error.")
  2  usage error
  4  standard output could not be written)";
constexpr const char* kCheckFooter = R"(Exit status:
  0  the file loads; its segment count is printed
  1  the file does not load (the reason follows "Loading Error.")
  2  usage error
  4  standard output could not be written)";

constexpr const char* kFooter =
    R"(Row numbers in messages count the CSV's data rows from 1, after the header line.
Run 'tessary-batch COMMAND --help' for a command's files and exit statuses.

Exit status:
  0  success
  1  design: some rows were not stored, or none (then nothing is written);
     report, check: the project file does not load
  2  usage error, or a CSV that cannot be read (nothing is written)
  3  design: the project or the report could not be saved
  4  standard output could not be written)";

}  // namespace

int RunCommandLine(std::vector<std::string> arguments, std::ostream& out, std::ostream& err) {
    CLI::App app(kDescription, "tessary-batch");
    app.set_version_flag("--version", kVersionText);
    app.require_subcommand(1);
    app.footer(kFooter);

    DesignCommand design;
    std::string segmentsCsv;
    std::string projectFile;
    std::string reportFile;
    CLI::App* designApp =
        app.add_subcommand("design", "Design every row of a segment CSV into a project file.");
    designApp->add_option("SEGMENTS.csv", segmentsCsv, "segments to design; - standard input")
        ->required();
    designApp->add_option("-o,--output", projectFile, "project file to write")->required();
    designApp->add_option("--report", reportFile,
                          "also write the report text to this file; - standard output");
    for (const HeaderOption& option : kHeaderOptions) {
        designApp->add_option(std::string(option.name), design.header.*option.field,
                              std::string(option.help));
    }
    designApp
        ->add_option("--return-period", design.header.drp,
                     "design return period in years, printed in the report")
        ->capture_default_str();
    designApp->footer(kDesignFooter);

    std::string reportProject;
    std::string reportReturnPeriod = "25";
    CLI::App* reportApp =
        app.add_subcommand("report", "Print the report of a project file (CR LF line ends).");
    reportApp->add_option("PROJECT", reportProject, "project file")->required();
    reportApp->add_option("--return-period", reportReturnPeriod, "design return period in years")
        ->capture_default_str();
    reportApp->footer(kReportFooter);

    std::string compareCsv;
    CLI::App* compareApp = app.add_subcommand("compare", std::string(kCompareSummary));
    compareApp->add_option("SEGMENTS.csv", compareCsv, "segments to compare")->required();
    compareApp->footer(kCompareFooter);

    std::string checkProject;
    CLI::App* checkApp = app.add_subcommand("check", "Check that a project file loads.");
    checkApp->add_option("PROJECT", checkProject, "project file")->required();
    checkApp->footer(kCheckFooter);

    try {
        std::reverse(arguments.begin(), arguments.end());
        app.parse(arguments);
    } catch (const CLI::ParseError& e) {
        const int status = app.exit(e, out, err);
        return status == 0 ? static_cast<int>(ExitCode::Ok)
                           : static_cast<int>(ExitCode::UsageError);
    }

    ExitCode status = ExitCode::Ok;
    if (designApp->parsed()) {
        design.segmentsCsv = segmentsCsv;
        design.projectFile = projectFile;
        if (!reportFile.empty()) {
            design.reportFile = reportFile;
        }
        design.header.ProjectDesc = WithCrLf(design.header.ProjectDesc);
        design.today = TodayShortDate();
        status = RunDesignCommand(design, out, err);
    } else if (reportApp->parsed()) {
        status = RunReportCommand(reportProject, reportReturnPeriod, out, err);
    } else if (compareApp->parsed()) {
        status = RunCompareCommand(compareCsv, out, err);
    } else if (checkApp->parsed()) {
        status = RunCheckCommand(checkProject, out, err);
    }
    out.flush();
    if (!out) {
        err << "standard output could not be written\n";
        if (status != ExitCode::UsageError && status != ExitCode::NotWritten) {
            status = ExitCode::OutputFailed;
        }
    }
    return static_cast<int>(status);
}

}  // namespace tessary
