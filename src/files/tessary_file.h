#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "files/project_file.h"
#include "files/project_rainfall.h"
#include "model/later_items.h"
#include "model/project.h"
#include "model/project_settings.h"
#include "model/segment_table.h"

namespace tessary {

// The Tessary project file: a JSON document in UTF-8 that keeps all a
// project knows, its texts as typed. Its texts are those the older project
// file's code page (Windows-1252) holds, so that either file can be made of
// the other.

// A project's parts as their owner holds them, for the writers.
struct ProjectParts {
    const Project& header;
    const SegmentTable& table;
    const ProjectSettings& settings;
    const std::optional<ProjectRainfall>& rainfall;
    const LaterItems& later;
};

// The bytes of a Tessary project file of the header, the counted rows, the
// settings, the rainfall and the later items; `entryDateText` is the whole entry-date text
// ("Last Entry Date: 12/5/2026"). A character the code page lacks becomes
// "?" and is noted; bytes that the reader would refuse (a text or the file
// over its limit) carry the refusal and are never saved. The bytes are
// written into `memory`, whose room serves again.
[[nodiscard]] ProjectFileBytes WriteTessaryFile(const ProjectParts& project,
                                                std::string_view entryDateText,
                                                std::string memory = {});

// The reader looks at up to this many bytes past a document's end.
inline constexpr std::size_t kTessaryReadPadding = 64;

// Reads and checks a whole Tessary project file. A document that is not a
// Tessary project, of a newer version, with an item of the wrong type or
// missing, of more than 32767 segments, with a text the code page cannot
// hold or bytes that are not UTF-8 is refused with the reason, which names
// the place (a JSON pointer, and the segment number); nothing is loaded then.
// Members this version does not know are kept in `later` and the rows.
[[nodiscard]] ProjectLoad ReadTessaryFile(std::string_view bytes);
// The same for bytes in a string with kTessaryReadPadding bytes of room
// beyond its size, which are read where they are instead of copied first.
[[nodiscard]] ProjectLoad ReadPaddedTessaryFile(const std::string& bytes);

// The reader's memory kept from one document to the next: the largest
// project read again takes no fresh memory, which the system would clear
// first. One document at a time.
class TessaryParser {
  public:
    TessaryParser();
    ~TessaryParser();
    TessaryParser(const TessaryParser&) = delete;
    TessaryParser& operator=(const TessaryParser&) = delete;

    // As ReadTessaryFile; `capacity` bytes may be read from bytes.data(),
    // and with kTessaryReadPadding of them past its end they are read where
    // they are.
    [[nodiscard]] ProjectLoad Read(std::string_view bytes, std::size_t capacity);

  private:
    struct Memory;
    std::unique_ptr<Memory> memory_;
};

}  // namespace tessary
