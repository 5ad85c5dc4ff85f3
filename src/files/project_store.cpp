#include "files/project_store.h"

#include <optional>

namespace tessary {

namespace {

ProjectLoad ReadEither(const std::string& bytes) {
    return FormatOfContent(bytes) == ProjectFormat::Tessary ? ReadPaddedTessaryFile(bytes)
                                                            : ReadProjectFile(bytes);
}

}  // namespace

ProjectLoad LoadProject(const std::filesystem::path& path) {
    FileBytes read = ReadProjectBytes(path, kTessaryReadPadding);
    if (!read.bytes) {
        return ProjectLoad::Failed(std::move(read.failure));
    }
    return ReadEither(*read.bytes);
}

ProjectLoad ReadProject(std::string_view bytes) {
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
                              std::string_view entryDateText) {
    return format == ProjectFormat::Tessary
               ? WriteTessaryFile(project, entryDateText)
               : WriteOlderProjectFile(project.header, project.table, entryDateText);
}

namespace {

// Why bytes must not be saved; none when they may.
std::optional<SaveResult> RefuseToSave(const ProjectFileBytes& written) {
    const auto refused = [](std::string reason) {
        return SaveResult{SaveFailure{SaveStep::CheckContent, {}, std::move(reason)}};
    };
    if (written.refusal) {
        return refused(*written.refusal);
    }
    if (written.bytes.empty()) {
        return refused("there is nothing to write");
    }
    // The bytes are read back as Load would read them before they replace
    // anything: a file that would not load again is never saved.
    const ProjectLoad reread = ReadEither(written.bytes);
    if (!reread) {
        return refused("the written project does not read back: " + reread.failure());
    }
    if (reread->format != written.format) {
        return refused("the written project does not read back in its own format");
    }
    return std::nullopt;
}

}  // namespace

SaveResult SaveProject(const std::filesystem::path& path, const ProjectFileBytes& written,
                       const SaveOperations& operations) {
    if (std::optional<SaveResult> refused = RefuseToSave(written)) {
        return *refused;
    }
    return SaveFileAtomically(path, written.bytes, operations);
}

SaveResult WriteProjectTo(SafeFileWriter& file, const ProjectFileBytes& written) {
    if (std::optional<SaveResult> refused = RefuseToSave(written)) {
        return *refused;
    }
    return file.Write(written.bytes);
}

}  // namespace tessary
