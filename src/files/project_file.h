#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "model/project.h"
#include "model/segment_table.h"

namespace tessary {

inline constexpr std::string_view kLoadErrorMessage = "Loading Error. Check file format.";
inline constexpr std::string_view kSaveErrorMessage = "No file save performed.";
inline constexpr std::string_view kBackupErrorMessage =
    "Automatic Back-up File Save failed. Save your file manually.";

inline constexpr std::string_view kEntryDatePrefix = "Last Entry Date: ";

// A larger file, or a larger item in it, is refused: no project comes near
// these (a full table of 32767 segments with long logs is about 20 MB), and
// they keep a hostile or mistaken file from tying up memory and time.
inline constexpr std::size_t kMaxProjectFileBytes = std::size_t{256} << 20;
inline constexpr std::size_t kMaxProjectItemBytes = std::size_t{64} << 20;

// A project as read from a file. The header's drp keeps its default: the file
// does not hold it, and the caller keeps its own.
struct LoadedProject {
    Project header;
    SegmentTable table;

    friend bool operator==(const LoadedProject&, const LoadedProject&) = default;
};

// The bytes of a project file: the header record, then one record for each
// counted row. Every double quote of a text is written as an apostrophe, since
// the format has no way to hold one inside a quoted item.
[[nodiscard]] std::string WriteProjectFile(const Project& header, const SegmentTable& table,
                                           std::string_view entryDate);

// Reads and checks the whole file; nullopt when anything is wrong with it. The
// result is a fresh project: a file that counts no segment gives one empty row.
[[nodiscard]] std::optional<LoadedProject> ReadProjectFile(std::string_view bytes);

// The short date of a U.S. setting, "12/5/2026": month/day/year without
// leading zeros.
[[nodiscard]] std::string ShortDate(int year, int month, int day);
[[nodiscard]] std::string TodayShortDate();

}  // namespace tessary
