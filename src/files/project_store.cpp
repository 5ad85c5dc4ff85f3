/*
 * Loads, writes and saves projects by passing each call to the reader or writer of the right
 * format. Loading goes by the content of the bytes, writing by the format asked for. Every save
 * path first goes through RefuseToSave, which reads the written bytes back, and only then reaches
 * the file. ProjectFileMemory runs the same steps while keeping its buffers and parser between
 * files.
 */
#include "files/project_store.h"

#include <optional>

namespace tessary {

namespace {

// Why bytes must not be saved, read back in `memory` as Load would read
// them; none when they may. A file that would not load again is never saved.
std::optional<SaveResult> RefuseToSave(const ProjectFileBytes& written, ProjectFileMemory& memory) {
    const auto refused = [](std::string reason) {
        return SaveResult{SaveFailure{SaveStep::CheckContent, {}, std::move(reason)}};
    };
    // The cheap checks come first, since the read-back below goes through the whole content.
    if (written.refusal) {
        return refused(*written.refusal);
    }
    if (written.bytes.empty()) {
        return refused("there is nothing to write");
    }
    if (std::optional<std::string> failure = memory.ReadBackRefusal(written.bytes)) {
        return refused("the written project does not read back: " + *failure);
    }
    // The bytes must also be recognized as the format they were written in, because a later load
    // goes by content and would otherwise choose the other reader.
    if (FormatOfContent(written.bytes) != written.format) {
        return refused("the written project does not read back in its own format");
    }
    return std::nullopt;
}

SaveResult SaveReadBack(const std::filesystem::path& path, const ProjectFileBytes& written,
                        ProjectFileMemory& memory, const SaveOperations& operations) {
    if (std::optional<SaveResult> refused = RefuseToSave(written, memory)) {
        return *refused;
    }
    return SaveFileAtomically(path, written.bytes, operations);
}

}  // namespace

ProjectLoad ProjectFileMemory::Load(const std::filesystem::path& path) {
    // The padding reserves room past the end of the bytes, which Read passes on to the parser as
    // the string's capacity.
    if (std::optional<std::string> failure =
            ReadProjectBytesInto(path, kTessaryReadPadding, read_)) {
        return ProjectLoad::Failed(std::move(*failure));
    }
    return Read(read_);
}

ProjectLoad ProjectFileMemory::Read(const std::string& bytes) {
    return FormatOfContent(bytes) == ProjectFormat::Tessary ? parser_.Read(bytes, bytes.capacity())
                                                            : ReadProjectFile(bytes);
}

std::optional<std::string> ProjectFileMemory::ReadBackRefusal(const std::string& bytes) {
    if (FormatOfContent(bytes) == ProjectFormat::Older) {
        return ProjectFileRefusal(bytes);
    }
    // This format has no separate check here, so the whole project is read and then dropped; only
    // its failure text is kept.
    ProjectLoad read = Read(bytes);
    return read ? std::nullopt : std::optional<std::string>(read.Failure());
}

ProjectFileBytes ProjectFileMemory::Write(ProjectFormat format, const ProjectParts& project,
                                          std::string_view entryDateText) {
    // Moves the buffer out, so its memory is reused next time only if the result comes back
    // through Save.
    return WriteProject(format, project, entryDateText, std::move(written_));
}

SaveResult ProjectFileMemory::Save(const std::filesystem::path& path, ProjectFileBytes&& written,
                                   const SaveOperations& operations) {
    SaveResult saved = SaveReadBack(path, written, *this, operations);
    // Taken back only after the save, which still reads these bytes, and whether or not it
    // succeeded.
    written_ = std::move(written.bytes);
    return saved;
}

ProjectLoad LoadProject(const std::filesystem::path& path) {
    return ProjectFileMemory().Load(path);
}

ProjectLoad ReadProject(std::string_view bytes) {
    // A view tells nothing of room past its end, so this does not go through
    // ProjectFileMemory::Read, which needs a string's capacity.
    return FormatOfContent(bytes) == ProjectFormat::Tessary ? ReadTessaryFile(bytes)
                                                            : ReadProjectFile(bytes);
}

std::string EntryDateText(std::string_view shortDate) {
    return std::string(kEntryDatePrefix) + std::string(shortDate);
}

ProjectParts PartsOf(const LoadedProject& project) {
    return ProjectParts{project.header, project.table, project.settings, project.rainfall,
                        project.later};
}

ProjectFileBytes WriteProject(ProjectFormat format, const ProjectParts& project,
                              std::string_view entryDateText, std::string memory) {
    return format == ProjectFormat::Tessary
               ? WriteTessaryFile(project, entryDateText, std::move(memory))
               : WriteOlderProjectFile(project.header, project.table, entryDateText,
                                       std::move(memory));
}

SaveResult SaveProject(const std::filesystem::path& path, const ProjectFileBytes& written,
                       const SaveOperations& operations) {
    ProjectFileMemory memory;
    return SaveReadBack(path, written, memory, operations);
}

SaveResult WriteProjectTo(SafeFileWriter& file, const ProjectFileBytes& written) {
    ProjectFileMemory memory;
    // A refusal returns before the writer is touched and is not recorded in it, so the caller has
    // to look at this result before calling Commit.
    if (std::optional<SaveResult> refused = RefuseToSave(written, memory)) {
        return *refused;
    }
    return file.Write(written.bytes);
}

}  // namespace tessary
