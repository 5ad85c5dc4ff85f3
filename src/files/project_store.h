#pragma once

// A project's file in either format: what the window and tessary-batch call
// to load, write and save a project. The older project file's own reader and
// writer are in project_file.h, the Tessary project file's in tessary_file.h.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "files/project_file.h"
#include "files/project_format.h"
#include "files/safe_save.h"
#include "files/tessary_file.h"

namespace tessary {

// Reads a project file of either format, told apart by its content, never by
// its name (FormatOfContent); the result says which format it came from.
// Every refusal gives its reason, and nothing is loaded then.
[[nodiscard]] ProjectLoad LoadProject(const std::filesystem::path& path);
[[nodiscard]] ProjectLoad ReadProject(std::string_view bytes);

// The whole entry-date text of a save on `shortDate`: "Last Entry Date: 12/5/2026".
[[nodiscard]] std::string EntryDateText(std::string_view shortDate);

// The parts of a loaded project, to write it again.
[[nodiscard]] ProjectParts PartsOf(const LoadedProject& project);

// The bytes of the project in the format asked for. The older project file
// writes only the header and the rows (WhatTheOlderFormatCannotKeep says what
// it leaves out) and every double quote as an apostrophe.
[[nodiscard]] ProjectFileBytes WriteProject(ProjectFormat format, const ProjectParts& project,
                                            std::string_view entryDateText,
                                            std::string memory = {});

// The memory that Load, and Save with its read-back, read and write project
// files in, kept from one file to the next: a program that reads and writes
// the largest projects again and again (the window, whose backup is written
// and read back every minute) spares the system the clearing of fresh memory
// for each. It holds what the largest file it met needs. One file at a time.
class ProjectFileMemory {
  public:
    [[nodiscard]] ProjectLoad Load(const std::filesystem::path& path);
    // Bytes as a writer made them, with room past their end.
    [[nodiscard]] ProjectLoad Read(const std::string& bytes);
    // Why Read would refuse the bytes; none when it reads them. An older
    // project file is checked without making its rows.
    [[nodiscard]] std::optional<std::string> ReadBackRefusal(const std::string& bytes);
    // WriteProject into this memory, which Save takes back.
    [[nodiscard]] ProjectFileBytes Write(ProjectFormat format, const ProjectParts& project,
                                         std::string_view entryDateText);
    // SaveProject, the bytes read back in this memory.
    [[nodiscard]] SaveResult Save(const std::filesystem::path& path, ProjectFileBytes&& written,
                                  const SaveOperations& operations = {});

  private:
    std::string read_;
    std::string written_;
    TessaryParser parser_;
};

// Saves the bytes through the safe save (the target's checks, the atomic
// replace). Bytes the writer refused, no bytes at all, and bytes that do not
// read back as a project of their format are never saved: the earlier file
// stays as it was.
[[nodiscard]] SaveResult SaveProject(const std::filesystem::path& path,
                                     const ProjectFileBytes& written,
                                     const SaveOperations& operations = {});
// The same bytes, checked the same way, into a safe save under way, for its
// Commit to put in place.
[[nodiscard]] SaveResult WriteProjectTo(SafeFileWriter& file, const ProjectFileBytes& written);

}  // namespace tessary
