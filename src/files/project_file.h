#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/older_format_losses.h"
#include "files/project_format.h"
#include "files/project_rainfall.h"
#include "files/safe_save.h"
#include "model/later_items.h"
#include "model/project.h"
#include "model/project_settings.h"
#include "model/segment_table.h"

namespace tessary {

inline constexpr std::string_view kLoadErrorMessage = "Loading Error. Check file format.";
inline constexpr std::string_view kSaveErrorMessage = "No file save performed.";
inline constexpr std::string_view kBackupErrorMessage =
    "Automatic Back-up File Save failed. Save your file manually.";

inline constexpr std::string_view kEntryDatePrefix = "Last Entry Date: ";

// A larger file, or a larger item in it, is refused: no project comes near
// these (a full table of 32767 segments with long logs is about 20 MB), and
// they keep a hostile or mistaken file from tying up memory and time. The
// writer keeps to them too, so that every saved file loads again.
inline constexpr std::size_t kMaxProjectFileBytes = std::size_t{256} << 20;
inline constexpr std::size_t kMaxProjectItemBytes = std::size_t{64} << 20;

// Where an item stands in a project file: record 0 is the header record,
// record k the segment record of row k - 1; items count from 1. A Tessary
// project file's texts are placed by the same numbers; its return period,
// which the older file does not hold, is kReturnPeriodPlace.
struct ItemPlace {
    int record = 0;
    int item = 0;

    friend bool operator==(const ItemPlace&, const ItemPlace&) = default;
};

inline constexpr ItemPlace kReturnPeriodPlace{0, 8};

// "item 12 of segment record 40", "item 6 of the header record".
[[nodiscard]] std::string ItemPosition(ItemPlace place);
// The field in the designer's words: "start station of segment 40", "project number".
[[nodiscard]] std::string ItemName(ItemPlace place);

// The reasons a writer refuses bytes that Load would refuse.
[[nodiscard]] std::string ItemTooLongRefusal(ItemPlace place);
[[nodiscard]] std::string ProjectTooLargeRefusal();

// What an older project file that loads holds beyond its project: records
// after those its count says, and text after an item's closing quote (a
// double quote typed inside a text). Saved again, the project would hold
// less than the file.
struct UnreadParts {
    int countedRecords = 0;  // the segment count
    int fileRecords = 0;     // the segment records the file holds, those beyond the count too
    // Where text after a closing quote was not read: the first few, and how many in all.
    std::vector<ItemPlace> textAfterQuote;
    int textAfterQuoteCount = 0;

    [[nodiscard]] bool Any() const {
        return fileRecords > countedRecords || textAfterQuoteCount > 0;
    }
    // "the file holds 34 segment records, its count says 12: 22 were not
    // read; segment 3, item 1: text after the closing quote was not read"
    [[nodiscard]] std::string Describe() const;

    friend bool operator==(const UnreadParts&, const UnreadParts&) = default;
};

// A project as read from a file of either format. From an older project
// file, the header's drp keeps its default (the file does not hold it, and
// the caller keeps its own), and the settings are the defaults.
struct LoadedProject {
    Project header;
    SegmentTable table;
    ProjectSettings settings;
    // The project's rainfall; none from an older project file.
    std::optional<ProjectRainfall> rainfall;
    LaterItems later;
    ProjectFormat format = ProjectFormat::Older;
    // What an older project file could not keep of the project as it was read.
    std::vector<NotKeptInOlderFormat> notKeptInOlderFormat;
    // What an older project file holds that was not read.
    UnreadParts unread;

    friend bool operator==(const LoadedProject&, const LoadedProject&) = default;
};

// A project read from a file, or the reason it could not be, in words a
// designer can read after the file's name.
class ProjectLoad {
  public:
    // Implicit, as a read project is the plain outcome.
    ProjectLoad(LoadedProject project) : project_(std::move(project)) {}
    [[nodiscard]] static ProjectLoad Failed(std::string reason);

    [[nodiscard]] bool has_value() const { return project_.has_value(); }
    explicit operator bool() const { return has_value(); }
    [[nodiscard]] LoadedProject& operator*() { return *project_; }
    [[nodiscard]] const LoadedProject& operator*() const { return *project_; }
    [[nodiscard]] LoadedProject* operator->() { return &*project_; }
    [[nodiscard]] const LoadedProject* operator->() const { return &*project_; }
    // Empty when the project was read.
    [[nodiscard]] const std::string& Failure() const { return failure_; }

  private:
    ProjectLoad() = default;

    std::optional<LoadedProject> project_;
    std::string failure_;
};

// A text item cannot hold a double quote, which would end it early on
// reading: the writer turns each into an apostrophe.
[[nodiscard]] inline bool TurnsQuotesIntoApostrophes(std::string_view text) {
    return text.find('"') != std::string_view::npos;
}

// The bytes of a project file and what writing them found.
struct ProjectFileBytes {
    std::string bytes;
    ProjectFormat format = ProjectFormat::Older;
    // The texts in which a character the code page lacks became "?".
    std::vector<ItemPlace> lostCharacters;
    // The texts in which a double quote became an apostrophe.
    std::vector<ItemPlace> turnedQuotes;
    // Why Load would refuse these bytes (an item or the whole file over its
    // limit); such bytes are never saved.
    std::optional<std::string> refusal;
};

// The bytes of a project file: the header record, then one record for each
// counted row. Every double quote of a text is written as an apostrophe, since
// the format has no way to hold one inside a quoted item; the checked form
// notes where. It stops writing once the file is over its limit: such bytes
// are refused.
[[nodiscard]] ProjectFileBytes WriteCheckedProjectFile(const Project& header,
                                                       const SegmentTable& table,
                                                       std::string_view entryDate);
[[nodiscard]] std::string WriteProjectFile(const Project& header, const SegmentTable& table,
                                           std::string_view entryDate);
// The checked form with the whole entry-date text as it is to stand ("Last
// Entry Date: 12/5/2026"), which a conversion keeps as it was read, written
// into `memory`, whose room serves again.
[[nodiscard]] ProjectFileBytes WriteOlderProjectFile(const Project& header,
                                                     const SegmentTable& table,
                                                     std::string_view entryDateText,
                                                     std::string memory = {});

// Reads and checks the whole bytes. The result is a fresh project: a file that
// counts no segment gives one empty row.
[[nodiscard]] ProjectLoad ReadProjectFile(std::string_view bytes);

// Why ReadProjectFile would refuse the bytes, word for word; none when it
// would read them. Found without making their rows: a save's read-back asks
// only whether its file loads again.
[[nodiscard]] std::optional<std::string> ProjectFileRefusal(std::string_view bytes);

// Loads an older project file from disk: it must be a regular file no
// larger than kMaxProjectFileBytes that reads as a project.
[[nodiscard]] ProjectLoad LoadProjectFile(const std::filesystem::path& path);

// The bytes of a regular file no larger than kMaxProjectFileBytes, with room
// for `padding` more bytes after them; none, with the reason, when it cannot
// be read.
struct FileBytes {
    std::optional<std::string> bytes;
    std::string failure;
};
[[nodiscard]] FileBytes ReadProjectBytes(const std::filesystem::path& path,
                                         std::size_t padding = 0);
// The same into `bytes`, whose memory serves again: none cleared first
// where it held as much before. The reason, when the file cannot be read.
[[nodiscard]] std::optional<std::string> ReadProjectBytesInto(const std::filesystem::path& path,
                                                              std::size_t padding,
                                                              std::string& bytes);

// Saves written project bytes safely; bytes that Load would refuse are not
// saved, and an earlier file stays as it was.
[[nodiscard]] SaveResult SaveProjectFile(const std::filesystem::path& path,
                                         const ProjectFileBytes& written,
                                         const SaveOperations& operations = {});

// The short date of a U.S. setting, "12/5/2026": month/day/year without
// leading zeros.
[[nodiscard]] std::string ShortDate(int year, int month, int day);
[[nodiscard]] std::string TodayShortDate();

}  // namespace tessary
