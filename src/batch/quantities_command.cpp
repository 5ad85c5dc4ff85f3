/*
 * Prints a project's quantities, per segment or as totals, and holds the help text that explains
 * them. RunQuantitiesCommand loads the project, lays the command line's assumptions over the
 * project's, computes the quantities once and writes them in the form asked for. The CSV alone
 * goes to out, while a load failure, the assumptions in force and a shortfall of the totals go to
 * err, so redirected output stays plain CSV.
 */
#include "batch/quantities_command.h"

#include <optional>
#include <ostream>
#include <string>

#include "batch/batch_commands.h"
#include "csv/quantities_csv.h"

namespace tessary {

// The statuses and limits in this text are typed by hand, so a change to ExitCode or to an
// accepted range has to be repeated here.
const char* const kQuantitiesFooter =
    R"(Standard output gets a CSV (UTF-8, RFC 4180, CR LF line ends) with the header
line
  segment,start_station,end_station,side,type,length,lined_height,
  lined_perimeter,area_sy,seeding_sy,glass_fiber_mat_sy,
  soil_reinforcing_mat_sy,riprap_cy,riprap_tons,filter_fabric_sy,concrete_cy,
  note
(one line) and one line per segment. A station is H+F (341+63.00) or feet
(34163), at most 10,000,000 ft either way from 0+00. length L is between the stations (ft), lined_height h the depth of
protection (ft), lined_perimeter P = b + h sqrt(1 + z1^2) + h sqrt(1 + z2^2)
(ft), area_sy A = P L / 9. Grass is paid as seeding, BTGFM and PSRM as their
mats, all A; riprap as P t L / 27 cubic yards, times the tons per cubic yard,
with filter fabric A; concrete as P t L / 27 cubic yards. A designer's "**"
type is paid as the lining its check designed. A pay item that does not apply
is empty; a segment without quantities (not a station, *Grass, a dimension
that is not a number or is negative, zero length) has its reasons in note.
With --totals the header line is pay_item,unit,LT,RT,MED,other,total and each
pay item has a line with its sums by side and for the project ("too large to
compute" where a sum is beyond what the program can hold); the last line,
without_quantities,segments, counts the segments without quantities by side,
and standard error says which they are.

The project file is read in either format. The assumptions are those a
Tessary project file keeps (an older one keeps none: the defaults), with the
options above given over them; the ones in force go to standard error as one
line, each with where it came from: (project), (default) or the option. The
defaults are the program's, for planning quantities: set your agency's values.

Exit status:
  0  the quantities were printed
  1  the file does not load (the reason follows "Loading Error.")
  2  usage error, or an assumption that is not a positive number of at most
     1000
  4  standard output could not be written)";

// Returns only Ok or NotLoaded: the state of out plays no part in the result.
ExitCode RunQuantitiesCommand(const QuantitiesCommand& command, std::ostream& out,
                              std::ostream& err) {
    const ProjectLoad loaded = LoadTellingWhy(command.projectFile, err);
    if (!loaded) {
        return ExitCode::NotLoaded;
    }
    // Merged once before computing, so the line on err and the quantities rest on the same
    // assumptions, whichever form is printed.
    const AssumptionsInForce inForce = AssumptionsOf(*loaded, command.assumptions);
    err << inForce.Text() << '\n';
    const ProjectQuantities quantities = ComputeQuantities(loaded->table, inForce.assumptions);
    if (!command.totals) {
        out << QuantitiesCsv(loaded->table, quantities, command.units);
        return ExitCode::Ok;
    }
    // The status stays 0: the per-segment table says why each is left out.
    if (const std::optional<std::string> shortfall = TotalsShortfall(quantities)) {
        err << *shortfall << '\n';
    }
    out << QuantityTotalsCsv(quantities.totals, command.units);
    return ExitCode::Ok;
}

}  // namespace tessary
