#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "csv/segment_csv.h"

namespace tessary {

// The name that stands for standard input or output on the command line.
inline constexpr std::string_view kStandardStream = "-";

// The segment CSV named on the command line, read piece by piece so that a
// CSV over its limits is refused before it fills memory.
struct CsvInput {
    SegmentCsv csv;
    std::string failure;  // why nothing could be read: "is a folder, not a CSV file"
};

// What a CSV may be read from: the command line takes pipes and "-" for
// standard input; a file chosen in a dialog must be a file, so that a named
// pipe chosen by mistake is refused instead of waiting for a writer.
enum class CsvSource { FileOrStream, RegularFile };

// A file, a pipe, or standard input for "-".
[[nodiscard]] CsvInput ReadSegmentCsvInput(const std::filesystem::path& name,
                                           CsvSource source = CsvSource::FileOrStream);

// Why a regular file is refused when its size or modification time at the end
// of the read differs from those it had when it was opened.
inline constexpr std::string_view kChangedWhileRead = "changed while it was read";

// Hands the named input to `take` piece by piece, until the input ends or
// `take` returns false. The reason why the input could not be read, or empty;
// a regular file that changed while it was read (cut short, grown, rewritten)
// is refused at its end with kChangedWhileRead, so that no part of it passes
// for the whole.
// `waiting`, when given, is called each time the input has nothing more yet
// (a pipe whose writer is slower than the reader), before waiting for it.
[[nodiscard]] std::string ReadInputPieces(const std::filesystem::path& name,
                                          const std::function<bool(std::string_view)>& take,
                                          const std::function<void()>& waiting = {},
                                          CsvSource source = CsvSource::FileOrStream);

// How messages name the input: its path, or "standard input".
[[nodiscard]] std::string InputName(const std::filesystem::path& name);

}  // namespace tessary
