/*
 * Turns a project file into another one in the format asked for, and each way this can end into an
 * exit code. It refuses a file named twice, loads IN, chooses the format, builds the bytes in
 * memory, saves them, then tells what the format drops. A failed step returns before the next, so
 * OUT is not written until the whole project has been loaded.
 */
#include "batch/convert_command.h"

#include <ostream>

#include "batch/batch_commands.h"
#include "files/project_store.h"

namespace tessary {

const char* const kConvertFooter =
    R"(OUT is a Tessary project file when its name ends in .tessary, an older
project file otherwise, unless --to says which. IN is read in either format,
told apart by its content. The project is written with the entry date it has,
as its own Save would leave it, so that a project converted and converted back
is the file it was.

The older project file keeps the header and the segments only: a return
period other than 25, quantity assumptions or an angle of repose other than
the defaults, the double quotes of its texts (written as apostrophes) and what
a later Tessary version added are not kept. Standard error says which, and OUT
is written all the same.

Exit status:
  0  OUT was written and keeps all that IN holds
  1  OUT was written without what the older project file cannot keep; or IN
     does not load (the reason follows "Loading Error."), and nothing is written
  2  usage error, or OUT names IN
  3  OUT could not be saved (the reason follows "No file save performed."); an
     earlier file of that name is kept)";

ExitCode RunConvertCommand(const ConvertCommand& command, std::ostream& /*out*/,
                           std::ostream& err) {
    // Checked before anything is loaded, so that a project is not converted over its own source.
    if (NamesOneFile(command.in, command.out)) {
        err << "OUT names the same file as IN: convert writes the project to another file\n";
        return ExitCode::UsageError;
    }
    const ProjectLoad loaded = LoadTellingWhy(command.in, err);
    if (!loaded) {
        return ExitCode::NotLoaded;
    }
    // An explicit choice wins over the name: an OUT ending in .tessary is still written as an
    // older project file when that is asked for.
    const ProjectFormat format = command.to.value_or(FormatForName(command.out));
    const ProjectFileBytes written =
        WriteProject(format, PartsOf(*loaded), loaded->header.entryDateText.Text());
    if (const SaveResult saved = SaveProject(command.out, written); !saved.Ok()) {
        err << kSaveErrorMessage << " " << command.out.string() << ": " << saved.failure->reason
            << '\n';
        return ExitCode::NotWritten;
    }
    // Asked after the save, so NotKept means that OUT is there but lacks something.
    if (format == ProjectFormat::Older && !loaded->notKeptInOlderFormat.empty()) {
        err << OlderFormatCannotKeepText(loaded->notKeptInOlderFormat) << '\n';
        return ExitCode::NotKept;
    }
    return ExitCode::Ok;
}

}  // namespace tessary
