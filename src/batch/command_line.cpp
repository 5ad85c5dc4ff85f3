/*
 * Turns the arguments of tessary-batch into one run of one command, using CLI11. Each Add function
 * registers its command's options on a subcommand, bound to storage held by a shared pointer, and
 * returns a closure that keeps this storage alive and reads it. RunCommand registers the commands
 * first, then parses, which fills the storage, and only then calls the closure of the command that
 * was named. Rules between options that the parser cannot express are checked inside the closure,
 * before the work starts. The command's status then passes through WithStandardOutput, and
 * RunCommandLine around it all turns exhausted memory into a status too.
 */
#include "batch/command_line.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "batch/batch_commands.h"
#include "batch/compare_command.h"
#include "batch/convert_command.h"
#include "batch/design_rows.h"
#include "batch/lining_help.h"
#include "batch/quantities_command.h"
#include "batch/quantity_options.h"
#include "batch/rainfall_command.h"
#include "engine/side_shear.h"
#include "files/project_file.h"
#include "model/display_units.h"
#include "model/line_ends.h"
#include "model/number_text.h"
#include "version/program_version.h"

namespace tessary {
namespace {

constexpr const char* kDescription =
    "Tessary batch: designs the lining of roadside ditch segments from a CSV file,\n"
    "prints or checks the report of a project file, or its results or its\n"
    "quantities as a CSV, and converts a project file between the Tessary project\n"
    "file (.tessary) and the older project file.";

// RunCommand passes this text through WithLiningCodes before it becomes the help, so the {codes}
// mark must stay as it is. The order 2, 3, 4, 1 in the last line is what WithStandardOutput keeps:
// change one with the other.
constexpr const char* kDesignFooter = R"(The CSV has a header line naming its columns, in any order:
  start_station, end_station, location, drainage_area, discharge, slope,
  erosion_index, bottom_width, left_side_slope, right_side_slope
and optionally lining. Each data row is designed as a new segment; a row with a
lining ({codes}, in any letter case, blanks
around it ignored) is checked with that lining instead of the trial sequence,
and a row with any other text there is not stored. Nor is a row with a number
column (drainage_area to right_side_slope) that is not a number: digits with
a period as the decimal point, not "12,5"; nor one whose drainage area,
discharge, slope or erosion index is too wide for its column of the report
(a discharge over 99999.99 cfs). A bottom width of 0 with side slopes is a
V-ditch. Text is UTF-8; fields are quoted as in RFC 4180.
SEGMENTS.csv - reads the CSV from standard input. A cell longer than 64 MB is
refused; with -o, so is a CSV larger than 256 MB or of more than 32767 rows,
as a project file would be. A CSV file that changes while it is read (cut
short, grown or rewritten) is refused.

"Row N" is the N-th data row, counting from 1 after the header line; the
project and its report number the stored segments (S.N.), so that after a row
that is not stored, row 11 is S.N. 10. Standard output gets one line per row:
N, start station, end station and the lining type, or "not stored", separated
by tabs. Standard error gets "row N: " and
each message of the row, or the verdict on a row that was not stored, and a
warning for text the project file's code page (Windows-1252) turns into "?"
and for double quotes, which it holds as apostrophes; then "row N: warning: "
and each input check of a stored row, as the window's segment details show
them (supercritical flow, a designer's lining or a side slope that does not
hold, a location none of RT, LT, MED, ...; --repose-angle sets the riprap
stone's angle of repose for the sides, 42 degrees unless given). A warning
does not change the exit status.
--report - or --results - writes that file to standard output instead of the
row lines. The CSV, the project file, the report and the results must be
different files, the file that standard input reads for - included.

--results writes a CSV (UTF-8, RFC 4180, CR LF line ends): the CSV's own
columns as given, then status (stored or not stored), message (the row's
messages and warnings as on standard error without "row N: ", joined by "; "),
type, n, velocity, normal_depth, protection_depth, d50 (the texts the project
stores) and bottom_shear, permissible_shear, safety_factor of the row's lining
as 'tessary-batch compare' gives them (empty for *Grass and for rows not
stored).
-o NAME writes a Tessary project file when NAME ends in .tessary, which keeps
--return-period, the assumption options (also without --quantities) and
--repose-angle with the project, and the older project file otherwise, which
keeps none of them.
-o is needed only for a project file. Without it the rows stream from the CSV
to the results as they are designed, any number of them in little memory; a
CSV found unreadable at some line leaves the results file unwritten, while
standard output and standard error hold what the rows before that line gave.
--quantities adds the columns length,area_sy,riprap_cy,riprap_tons,
filter_fabric_sy,concrete_cy to the results, as 'tessary-batch quantities'
gives them for the saved project (empty for rows without quantities); the
assumption options set what they take, and standard error gets them first
as one line.
--jobs N designs the rows on N threads, by default one per core; the output
is the same for any N.

--rainfall FILE computes each row's discharge by the rational method,
Q = C Cf i A, from the optional columns runoff_coefficient (C, above 0 and at
most 1) and time_of_concentration (Tc, minutes) with the row's drainage area,
and the intensity i of FILE (any of the forms of 'tessary-batch rainfall', told
by its content) for Tc under the return period of --return-period (25 unless
given). Cf is HEC-22's frequency factor (1.0 up to 10 years, 1.1 for 25, 1.2
for 50, 1.25 for 100, C Cf at most 1), or 1 with --no-frequency-factor. A row
whose discharge is empty and that gives C and Tc is designed with the computed
Q rounded to two decimals, as the window's Compute fills the field; one whose
discharge cannot be computed is not stored, with the reason. A typed discharge
more than 5 % from C Cf i A is told as a warning. The results end with the
columns runoff_coefficient,time_of_concentration (as given),
rainfall_intensity and computed_discharge (C Cf i A unrounded), empty where
the row gives none. A FILE that is no rainfall, or a return period it does not
hold, is a usage error.

Exit status:
  0  every row was stored and everything was written
  1  some rows were not stored; with -o, when none was, nothing is written
  2  usage error, or a CSV that cannot be read; no file is written
  3  the project, the report or the results could not be saved (the reason
     follows "No file save performed."); an earlier file of that name is kept,
     and each is checked before any is written: none is replaced when one is
     refused
  4  standard output could not be written (full, closed, or a pipe whose
     reader has gone); the files are written all the same
Where several apply, the first of 2, 3, 4, 1 is the status.)";

// Status 3 is not listed because the command writes to standard output only; the general footer
// gives it for memory running out, which can end any command.
constexpr const char* kReportFooter =
    R"(The project file is read in either format. The report prints the return
period given, else the one a Tessary project file keeps (an older project file
keeps none: 25).

Exit status:
  0  the report was printed
  1  the file does not load (the reason follows "Loading Error.")
  2  usage error
  4  standard output could not be written)";
constexpr const char* kResultsFooter =
    R"(Standard output gets a CSV (UTF-8, RFC 4180, CR LF line ends) with the header
line
  start_station,end_station,location,drainage_area,discharge,slope,
  erosion_index,bottom_width,left_side_slope,right_side_slope,lining,type,n,
  velocity,normal_depth,protection_depth,d50,bottom_shear,permissible_shear,
  safety_factor
(one line) and one line per segment: the columns of 'tessary-batch design
--results' without status and message. The inputs are the texts the project
holds (a design stores drainage_area, discharge, slope and erosion_index
rounded), lining is the designer's lining of a "**" type, and the shear figures
are computed from the stored inputs. A segment never calculated has empty cells.
--quantities adds the columns length,area_sy,riprap_cy,riprap_tons,
filter_fabric_sy,concrete_cy of 'tessary-batch quantities', under the
assumptions a Tessary project file keeps (an older one keeps none: the
defaults) with the options given over them, printed as one line on standard
error, each value with where it came from.

Exit status:
  0  the results were printed
  1  the file does not load (the reason follows "Loading Error.")
  2  usage error
  4  standard output could not be written)";
// Unread content is a note and not a failure: RunCheckCommand describes it on standard error and
// still returns Ok with the count.
constexpr const char* kCheckFooter =
    R"(What the file holds beyond the project it loads (records after those its count
says, text after an item's closing quote) goes to standard error: saved again,
the project would hold less.

Exit status:
  0  the file loads; its segment count is printed
  1  the file does not load (the reason follows "Loading Error.")
  2  usage error
  4  standard output could not be written)";

// Shown by the program's own help, while the footers above belong to single commands. Its exit
// statuses gather those of the commands, so a status added to one command belongs here as well.
constexpr const char* kFooter =
    R"(Row numbers in messages count the CSV's data rows from 1, after the header line;
the project and its report number the stored segments (S.N.), so that after a
row that is not stored, row 11 is S.N. 10.
Run 'tessary-batch COMMAND --help' for a command's files and exit statuses;
'tessary-batch design --help' describes the CSV's columns.

--units si (design --results, results, compare, quantities) writes the figures
in SI (m, m/s, Pa, m2, m3, t), each column of a figure named with its SI unit:
velocity_m_per_s, normal_depth_m, bottom_shear_pa, length_m, area_m2 (for
area_sy), riprap_m3, riprap_t, concrete_m3; n, froude and safety_factor keep
their names, and the input columns, stations, side and type stay as given, in
U.S. units. --units us, the default, writes what no --units writes.

Limits: a CSV cell holds at most 64 MB. design -o reads a CSV of at most
256 MB and 32767 rows, as a project file holds; design --results without -o
and compare stream any number of rows, in memory that does not grow with the
CSV. A CSV file that changes while it is read is refused.

Exit status:
  0  success
  1  design: some rows were not stored, or none (then, with -o, nothing is
     written); report, results, quantities, check, convert: the project file
     does not load; convert: the older project file written could not keep
     all the project holds; rainfall: the file is not a rainfall, or gives
     no intensity
  2  usage error, or a CSV that cannot be read (no file is written)
  3  design, convert: the project, the report or the results could not be
     saved; any command: memory ran out (nothing is replaced)
  4  standard output could not be written (full, closed, or a pipe whose
     reader has gone); the files are written all the same)";

// A constant text, so that telling of exhausted memory does not itself need a string built.
constexpr const char* kOutOfMemoryMessage =
    "Out of memory: the command stopped, and no file was written or replaced.";

// More threads than this would only wait for one another.
constexpr int kMaxJobs = 256;

// Binds the option to the caller's settings by reference, so they must stay in place until the
// parse is over; the callers keep them in their shared options.
void AddReposeAngleOption(CLI::App& command, ComparisonSettings& settings) {
    // capture_default_str copies the value that the settings hold at this moment into the help, so
    // a different default must be set before this call.
    command
        .add_option("--repose-angle", settings.stoneReposeDegrees,
                    "angle of repose of riprap stone in degrees, for the side slopes")
        ->capture_default_str()
        ->check(CLI::Validator(
            [](const std::string& text) {
                // CLI11 runs this check on the typed text before converting it. An empty string
                // accepts the value and anything else is the reason shown, so a text that is no
                // number and an angle such as 90 are refused with the same words.
                const std::optional<double> degrees = ParseNumber(text);
                return degrees && IsReposeAngle(*degrees)
                           ? std::string()
                           : std::string("an angle above 0 and below 90 degrees");
            },
            "DEGREES"));
}

// --units: the figures of what a command writes in U.S. customary units (the
// default) or in SI.
CLI::Option* AddUnitsOption(CLI::App& command, UnitSystem& units) {
    // The callback dereferences the result of UnitSystemNamed without a test. It may do so because
    // the check below runs first and a refused word ends the parse. The option is returned so that
    // design can tie it to --results.
    return command
        .add_option_function<std::string>(
            "--units", [&units](const std::string& word) { units = *UnitSystemNamed(word); },
            "units of the figures written: us (U.S. customary, the default) or si; in si each "
            "column of a figure names its unit (normal_depth_m)")
        ->check(CLI::Validator(
            [](const std::string& word) {
                // Asks the same function as the callback does, so a word accepted here cannot turn
                // out to be none there.
                return UnitSystemNamed(word) ? std::string()
                                             : "not a unit system: give us or si, in lower case";
            },
            "us|si"));
}

// --rainfall FILE and --no-frequency-factor of design and compare.
class RainfallOptions {
  public:
    // The options keep references to this object's members, so it must not be copied or moved once
    // made. The commands therefore build it in place behind a shared pointer.
    explicit RainfallOptions(CLI::App& command) {
        command.add_option("--rainfall", file_,
                           "compute discharges by the rational method from this rainfall (an "
                           "NOAA Atlas 14 CSV, IDF equations or a table of intensities)");
        command.add_flag("--no-frequency-factor", noFrequencyFactor_,
                         "take Cf as 1 for every return period");
    }

    // Goes by the name and not by whether the option was typed: an empty file name counts as no
    // rainfall.
    [[nodiscard]] bool Given() const { return !file_.empty(); }
    [[nodiscard]] bool NoFrequencyFactor() const { return noFrequencyFactor_; }

    // None means that the rainfall could not be used; the callers then return UsageError without
    // adding a message, which leaves the telling to ReadRainfallOption and the stream it gets.
    [[nodiscard]] std::optional<RainfallOption> Read(const Cell& returnPeriod,
                                                     std::ostream& err) const {
        return ReadRainfallOption(
            file_, returnPeriod,
            noFrequencyFactor_ ? FrequencyFactorUse::Off : FrequencyFactorUse::Hec22, err);
    }

  private:
    // Written by the parser. Both fields hold their final values only after it has finished, so
    // the methods above are for the command's run and not for the time when options are added.
    std::string file_;
    bool noFrequencyFactor_ = false;
};

// design's --return-period goes into the project file (-o) and chooses the
// rainfall's intensities; --no-frequency-factor needs a rainfall.
ExitCode DesignUnderRainfall(DesignCommand& design, bool returnPeriodGiven,
                             const RainfallOptions& rainfall, std::ostream& err) {
    // Without a rainfall, a return period has a use only in the project file, and the frequency
    // factor has none. With one, both apply, and --return-period is accepted even when design
    // writes results alone.
    if (!rainfall.Given()) {
        // Tested first, so a command line that breaks both rules gets only this message. Whether
        // the option was typed has to be passed in, because header.drp holds a value either way.
        if (returnPeriodGiven && !design.projectFile) {
            // As the option parser has always refused it.
            err << "--return-period requires --output\nRun with --help for more information.\n";
            return ExitCode::UsageError;
        }
        if (rainfall.NoFrequencyFactor()) {
            err << "--no-frequency-factor requires --rainfall\n";
            return ExitCode::UsageError;
        }
        return ExitCode::Ok;
    }
    // The period comes from the header, typed or default, so the report and the rainfall's
    // intensities cannot disagree about it.
    design.rainfall = rainfall.Read(design.header.drp, err);
    return design.rainfall ? ExitCode::Ok : ExitCode::UsageError;
}

// A file an option names; none when the option was not given.
std::optional<std::filesystem::path> NamedFile(const std::string& option) {
    // The parser leaves the string empty when the option is missing, and an empty name typed by
    // the user looks the same. The commands test for none, never for an empty path.
    if (option.empty()) {
        return std::nullopt;
    }
    return option;
}

// design's assumption options serve --quantities and are kept by a Tessary
// project file; without either they would do nothing, and are refused.
ExitCode DesignWithAssumptions(DesignCommand& design, bool quantities,
                               const QuantityOptions& options, std::ostream& out,
                               std::ostream& err) {
    // Whether the assumptions are stored depends on the format that the file name chooses. With -o
    // a.tessary an assumption option is accepted without --quantities; with -o and a name of the
    // older format, or with --results alone, it is refused.
    const bool kept =
        design.projectFile && FormatForName(*design.projectFile) == ProjectFormat::Tessary;
    if (const std::optional<std::string> given = options.FirstGiven();
        given && !quantities && !kept) {
        err << *given
            << " needs --quantities, or a Tessary project file (-o NAME.tessary) to keep it\n";
        return ExitCode::UsageError;
    }
    // Read even when no assumption option was typed, because DesignProject puts design.assumptions
    // into the settings of every project it writes.
    const std::optional<QuantityAssumptions> assumptions = options.Assumptions(err);
    if (!assumptions) {
        return ExitCode::UsageError;
    }
    design.assumptions = *assumptions;
    // design.quantities is set only on request, since its mere presence makes RunDesignCommand
    // print the assumptions line and hands the assumptions to the row designer. The copy in
    // design.assumptions has no such effect.
    if (quantities) {
        design.quantities = *assumptions;
    }
    return RunDesignCommand(design, out, err);
}

// Goes by the option's count, so a text typed as empty is still given. This differs from
// NamedFile, where an empty text means none.
std::optional<std::string> GivenText(const CLI::Option& option, const std::string& text) {
    return option.count() > 0 ? std::optional<std::string>(text) : std::nullopt;
}

// --to's word; none when it was not given.
std::optional<ProjectFormat> FormatNamed(const std::string& word) {
    // None leaves the choice of format to the convert command, which by its help goes by the name
    // of OUT.
    if (word.empty()) {
        return std::nullopt;
    }
    // The option's membership check lets only "tessary" and "older" through, so whatever is not
    // the first is the second. A third format needs both that check and this line changed.
    return word == "tessary" ? ProjectFormat::Tessary : ProjectFormat::Older;
}

ExitCode ResultsWithAssumptions(const std::string& project, bool quantities,
                                const QuantityOptions& options, UnitSystem units, std::ostream& out,
                                std::ostream& err) {
    // Staying none is how RunResultsCommand learns that no quantities are wanted. With
    // --quantities and no assumption option, the overrides are present all the same and the
    // project's own assumptions apply.
    std::optional<AssumptionOverrides> overrides;
    if (quantities) {
        overrides = options.Overrides(err);
        // None after the flag was given means options that could not be read. Without this return
        // it would pass for a run without quantities.
        if (!overrides) {
            return ExitCode::UsageError;
        }
    }
    return RunResultsCommand(project, out, err, overrides, units);
}

ExitCode QuantitiesWithAssumptions(const std::string& project, bool totals,
                                   const QuantityOptions& options, UnitSystem units,
                                   std::ostream& out, std::ostream& err) {
    // No flag is asked for here as in the results command: quantities are the whole output, so the
    // overrides are always needed and their failure ends the command.
    const std::optional<AssumptionOverrides> overrides = options.Overrides(err);
    return overrides ? RunQuantitiesCommand({project, totals, *overrides, units}, out, err)
                     : ExitCode::UsageError;
}

// Standard output that could not be written has a status of its own, after
// a usage error or a failed save.
ExitCode WithStandardOutput(ExitCode status, std::ostream& out, std::ostream& err) {
    // The stream may still hold text in its buffer, and a full disk or closed pipe may show only
    // when that is written out. The state is therefore tested after the flush and not before.
    out.flush();
    if (out) {
        return status;
    }
    err << "standard output could not be written\n";
    // Usage errors and failed saves say more than the lost output and keep their status. The
    // others give way: a design that left rows out and whose output failed ends with 4 and not 1,
    // and a successful run ends with 4 as well.
    return status == ExitCode::UsageError || status == ExitCode::NotWritten
               ? status
               : ExitCode::OutputFailed;
}

// What a command runs once the command line is read.
using CommandRun = std::function<ExitCode(std::ostream& out, std::ostream& err)>;

// The options of design, bound to what its run reads.
struct DesignOptions {
    // The header options, --return-period, --jobs, --repose-angle and --units write straight into
    // this. Its file names, date, rainfall and assumptions are filled in only when the command
    // runs, and then in a copy.
    DesignCommand design;
    // The parser fills plain strings for the files; the run turns the three optional ones into
    // none or a path through NamedFile.
    std::string segmentsCsv;
    std::string projectFile;
    std::string reportFile;
    std::string resultsFile;
    // Only records that the flag was typed. The assumptions that go with it are read at the run,
    // since they may come from options anywhere on the command line.
    bool quantities = false;
    QuantityOptions assumptions;
    // Belongs to the CLI::App and is only looked at here, so it is valid while the app lives.
    // RunCommand calls the run within that time.
    CLI::Option* returnPeriod = nullptr;
    std::shared_ptr<RainfallOptions> rainfall;
};

// The files design reads and writes; the others need the project file.
CLI::Option* AddDesignFiles(CLI::App& command, DesignOptions& options) {
    // Returns the -o option so that the caller can make the header options depend on it too. A
    // broken needs() rule is a parse error, so the command's run is not reached.
    command.add_option("SEGMENTS.csv", options.segmentsCsv, "segments to design; - standard input")
        ->required();
    // Neither -o nor --results is marked as required, because either one is enough.
    // RunDesignCommand refuses a command line that has neither.
    CLI::Option* output =
        command.add_option("-o,--output", options.projectFile,
                           "project file to write (needed unless --results is given)");
    command
        .add_option("--report", options.reportFile,
                    "also write the report text to this file; - standard output")
        ->needs(output);
    CLI::Option* results =
        command.add_option("--results", options.resultsFile,
                           "write each row's inputs and results to this CSV; - standard output");
    // The quantities are columns of the results file and have no place in the project file, so the
    // flag depends on --results even when -o is given.
    command
        .add_flag("--quantities", options.quantities,
                  "end each results line with the row's quantities in pay items")
        ->needs(results);
    return output;
}

CommandRun AddDesign(CLI::App& command) {
    // The options must outlive this function: the parser writes into them later, and the returned
    // closure reads them after that. The closure's copy of the pointer keeps them alive.
    auto options = std::make_shared<DesignOptions>();
    DesignCommand& design = options->design;
    design.jobs = AllCores();
    CLI::Option* output = AddDesignFiles(command, *options);
    // They need --quantities or a Tessary project file to keep them: checked
    // when the command runs.
    options->assumptions.AddTo(command);
    // The table gives each option the member of Project it fills, so a new header text is one more
    // row there. The member pointer is captured by value and the design by reference, which holds
    // as long as the shared options do.
    for (const HeaderOption& option : kHeaderOptions) {
        command
            .add_option_function<std::string>(
                std::string(option.name),
                [&design, field = option.field](const std::string& text) {
                    design.header.*field = text;
                },
                std::string(option.help))
            ->needs(output);
    }
    // Left out of the table and without needs(output), because the period also serves --rainfall,
    // which works without a project file. DesignUnderRainfall checks the combination at the run.
    options->returnPeriod =
        command
            .add_option("--return-period", design.header.drp,
                        "design return period in years, printed in the report and taken from "
                        "the rainfall")
            ->capture_default_str();
    options->rainfall = std::make_shared<RainfallOptions>(command);
    command
        .add_option("--jobs", design.jobs, "threads that design the rows; default: one per core")
        ->check(CLI::Range(1, kMaxJobs));
    AddReposeAngleOption(command, design.comparison);
    // get_option throws when the name is unknown, so AddDesignFiles must have added --results
    // before this line. Units concern only the figures of the results, hence the dependence.
    AddUnitsOption(command, design.units)->needs(command.get_option("--results"));
    return [options](std::ostream& out, std::ostream& err) {
        // Works on a copy, so the storage bound to the parser stays as it was parsed. From here on
        // the name design means this copy and no longer the reference above.
        DesignCommand design = options->design;
        design.segmentsCsv = options->segmentsCsv;
        design.projectFile = NamedFile(options->projectFile);
        design.reportFile = NamedFile(options->reportFile);
        design.resultsFile = NamedFile(options->resultsFile);
        // The description alone goes through WithCrLf; the other header texts are passed on as
        // typed.
        design.header.ProjectDesc = WithCrLf(design.header.ProjectDesc.Text());
        design.today = TodayShortDate();
        // Must follow the file names, since the rule for --return-period looks at
        // design.projectFile. The assumptions come after it for the same reason, and only the last
        // step starts the design, so a refused command line has written no file.
        if (const ExitCode status = DesignUnderRainfall(design, options->returnPeriod->count() > 0,
                                                        *options->rainfall, err);
            status != ExitCode::Ok) {
            return status;
        }
        return DesignWithAssumptions(design, options->quantities, options->assumptions, out, err);
    };
}

// The option itself is kept beside its text, because the run must tell a typed period from a
// missing one. A missing one leaves the period of the loaded project in force, so there is no
// default to capture for the help.
CommandRun AddReport(CLI::App& command) {
    struct Options {
        std::string project;
        std::string returnPeriod;
        CLI::Option* returnPeriodOption = nullptr;
    };
    auto options = std::make_shared<Options>();
    command.add_option("PROJECT", options->project, "project file")->required();
    options->returnPeriodOption =
        command.add_option("--return-period", options->returnPeriod,
                           "design return period in years (default: the project's, else 25)");
    return [options](std::ostream& out, std::ostream& err) {
        return RunReportCommand(options->project,
                                GivenText(*options->returnPeriodOption, options->returnPeriod), out,
                                err);
    };
}

CommandRun AddResults(CLI::App& command) {
    struct Options {
        std::string project;
        bool quantities = false;
        QuantityOptions assumptions;
        UnitSystem units = UnitSystem::UsCustomary;
    };
    auto options = std::make_shared<Options>();
    command.add_option("PROJECT", options->project, "project file")->required();
    CLI::Option* quantities =
        command.add_flag("--quantities", options->quantities,
                         "end each line with the segment's quantities in pay items");
    // Here the assumption options serve --quantities alone, so the flag is handed to AddTo with
    // them. design cannot do this, as a Tessary project file gives them a second use.
    options->assumptions.AddTo(command, quantities);
    AddUnitsOption(command, options->units);
    return [options](std::ostream& out, std::ostream& err) {
        return ResultsWithAssumptions(options->project, options->quantities, options->assumptions,
                                      options->units, out, err);
    };
}

CommandRun AddQuantities(CLI::App& command) {
    struct Options {
        std::string project;
        bool totals = false;
        QuantityOptions assumptions;
        UnitSystem units = UnitSystem::UsCustomary;
    };
    auto options = std::make_shared<Options>();
    command.add_option("PROJECT", options->project, "project file")->required();
    command.add_flag("--totals", options->totals,
                     "the totals of each pay item by side instead of a line per segment");
    // No flag goes with the assumption options: this command computes quantities on each run, so
    // they apply without a condition.
    options->assumptions.AddTo(command);
    AddUnitsOption(command, options->units);
    return [options](std::ostream& out, std::ostream& err) {
        return QuantitiesWithAssumptions(options->project, options->totals, options->assumptions,
                                         options->units, out, err);
    };
}

CommandRun AddCompare(CLI::App& command) {
    struct Options {
        std::string segmentsCsv;
        int jobs = AllCores();
        ComparisonSettings comparison;
        UnitSystem units = UnitSystem::UsCustomary;
        // Kept as text of its own because compare has no project header to hold it. It is used
        // only with a rainfall, as the run below shows.
        std::string returnPeriod = std::string(kDefaultReturnPeriod);
        std::shared_ptr<RainfallOptions> rainfall;
    };
    auto options = std::make_shared<Options>();
    command
        .add_option("SEGMENTS.csv", options->segmentsCsv, "segments to compare; - standard input")
        ->required();
    command
        .add_option("--jobs", options->jobs, "threads that compare the rows; default: one per core")
        ->check(CLI::Range(1, kMaxJobs));
    AddReposeAngleOption(command, options->comparison);
    AddUnitsOption(command, options->units);
    command
        .add_option("--return-period", options->returnPeriod,
                    "return period in years of the rainfall's intensities")
        ->capture_default_str();
    options->rainfall = std::make_shared<RainfallOptions>(command);
    return [options](std::ostream& out, std::ostream& err) {
        std::optional<RainfallOption> rainfall;
        // A missing rainfall is fine, but one that was named and cannot be used ends the command.
        // Reading it without this test would make the two cases look alike.
        if (options->rainfall->Given()) {
            rainfall = options->rainfall->Read(options->returnPeriod, err);
            if (!rainfall) {
                return ExitCode::UsageError;
            }
        }
        // Only what Design() yields goes on to the comparison, whereas design keeps the whole
        // option in its command and asks for the same later.
        return RunCompareCommand(options->segmentsCsv, out, err, options->jobs, options->comparison,
                                 rainfall ? std::optional(rainfall->Design()) : std::nullopt,
                                 options->units);
    };
}

CommandRun AddCheck(CLI::App& command) {
    auto project = std::make_shared<std::string>();
    command.add_option("PROJECT", *project, "project file")->required();
    return [project](std::ostream& out, std::ostream& err) {
        return RunCheckCommand(*project, out, err);
    };
}

CommandRun AddConvert(CLI::App& command) {
    struct Options {
        std::string in;
        std::string out;
        std::string to;
    };
    auto options = std::make_shared<Options>();
    command.add_option("IN", options->in, "project file to convert, of either format")->required();
    command.add_option("OUT", options->out, "project file to write")->required();
    // FormatNamed relies on this list: it takes each word other than "tessary" for the older
    // format. A misspelt word must therefore be stopped here.
    command
        .add_option("--to", options->to, "the format of OUT (default: tessary for a .tessary name)")
        ->check(CLI::IsMember({"tessary", "older"}));
    return [options](std::ostream& out, std::ostream& err) {
        return RunConvertCommand({options->in, options->out, FormatNamed(options->to)}, out, err);
    };
}

CommandRun AddRainfall(CLI::App& command) {
    // The object gets the subcommand in its constructor and is shared with the run, so it lives
    // from there until the command has finished.
    auto rainfall = std::make_shared<const RainfallCommandLine>(command);
    return [rainfall](std::ostream& out, std::ostream& err) { return rainfall->Run(out, err); };
}

// One command of tessary-batch: its name, what --help says of it, and its
// options, which it adds bound to the run it returns. A new command is one
// row here, in the order --help lists them.
struct BatchCommand {
    std::string_view name;
    std::string_view summary;
    std::string_view footer;
    // A plain function pointer, called once per command before anything is parsed. It may add
    // options but cannot yet read their values; what depends on them belongs in the run it
    // returns.
    CommandRun (*addOptions)(CLI::App& command);
};

const std::vector<BatchCommand>& BatchCommands() {
    // Built on the first call and kept for the life of the program, so the reference returned
    // stays valid.
    static const std::vector<BatchCommand> commands = {
        {"design", "Design every row of a segment CSV into a project file, or results, or both.",
         kDesignFooter, AddDesign},
        {"report", "Print the report of a project file (CR LF line ends).", kReportFooter,
         AddReport},
        {"results", "Print the inputs and results of every segment of a project file as a CSV.",
         kResultsFooter, AddResults},
        {"quantities", kQuantitiesSummary, kQuantitiesFooter, AddQuantities},
        {"compare", kCompareSummary, kCompareFooter, AddCompare},
        {"check", "Check that a project file loads.", kCheckFooter, AddCheck},
        {"convert", kConvertSummary, kConvertFooter, AddConvert},
        {"rainfall", kRainfallSummary, kRainfallFooter, AddRainfall},
    };
    return commands;
}

// Takes the arguments by value because it reverses them and the parser then consumes them.
int RunCommand(std::vector<std::string> arguments, std::ostream& out, std::ostream& err) {
    CLI::App app(kDescription, "tessary-batch");
    app.set_version_flag("--version", kVersionText);
    // Exactly one command must be named. No command at all is a parse error and ends as a usage
    // error, so at most one entry of runs can be the parsed one below.
    app.require_subcommand(1);
    app.footer(kFooter);
    // Pairs each subcommand with its run. The app owns the subcommands and keeps them at their
    // addresses; the runs hold the option storage, so this list must live through the parse.
    std::vector<std::pair<const CLI::App*, CommandRun>> runs;
    for (const BatchCommand& command : BatchCommands()) {
        CLI::App* added =
            app.add_subcommand(std::string(command.name), std::string(command.summary));
        added->footer(WithLiningCodes(command.footer));
        runs.emplace_back(added, command.addOptions(*added));
    }
    try {
        // CLI11's parse of a vector takes the arguments from its back, so they go in reversed:
        // "check", "a.tessary" becomes "a.tessary", "check".
        std::reverse(arguments.begin(), arguments.end());
        app.parse(arguments);
    } catch (const CLI::ParseError& e) {
        // Help and version requests arrive here too, as parse errors whose exit code is 0. CLI11
        // has codes of its own for real errors, such as 105 for a value refused by a check; they
        // are all reduced to the one usage status that the help promises.
        const int status = app.exit(e, out, err);
        return static_cast<int>(status == 0 ? ExitCode::Ok : ExitCode::UsageError);
    }
    const auto parsed =
        std::find_if(runs.begin(), runs.end(), [](const auto& run) { return run.first->parsed(); });
    // Called outside the try block, so that the handler above deals with the command line alone
    // and not with what a command throws while it works.
    const ExitCode status = parsed != runs.end() ? parsed->second(out, err) : ExitCode::Ok;
    return static_cast<int>(WithStandardOutput(status, out, err));
}

}  // namespace

int RunCommandLine(std::vector<std::string> arguments, std::ostream& out, std::ostream& err) {
    // Memory running out ends the command as a failed save does: the files
    // under way are dropped, and every earlier file stays as it was.
    try {
        // A bad_alloc may come from the parse as well as from a command's work.
        // ProjectOutputs::Save also throws one itself when the results it held for standard output
        // were cut short.
        return RunCommand(std::move(arguments), out, err);
    } catch (const std::bad_alloc&) {
        err << kOutOfMemoryMessage << '\n';
        // Shares the status of a failed save, 3 in the help, and returns directly without the
        // check of standard output.
        return static_cast<int>(ExitCode::NotWritten);
    }
}

}  // namespace tessary
