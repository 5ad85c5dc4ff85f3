#pragma once

namespace tessary {

// Exit statuses of tessary-batch; scripts depend on their values.
enum class ExitCode : int {
    Ok = 0,
    RowsLeftOut = 1,   // design: some rows were not stored, or none (then nothing is written)
    NotLoaded = 1,     // report, check, convert: the project file does not load
    NotKept = 1,       // convert: the older project file cannot keep all the project holds
    UsageError = 2,    // a bad command line, or a CSV that cannot be read
    NotWritten = 3,    // design, convert: the project or the report could not be saved;
                       // any command: memory ran out
    OutputFailed = 4,  // standard output could not be written
};

}  // namespace tessary
