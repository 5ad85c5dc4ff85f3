#include "csv/csv_input.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <memory>
#include <optional>

#include "files/posix_file.h"

namespace tessary {
namespace {

constexpr std::size_t kReadBytes = std::size_t{1} << 20;

// Whether a read would return at once; an error counts as ready, so that the
// read itself tells it.
bool InputReady(int fd) {
    pollfd wanted{fd, POLLIN, 0};
    while (true) {
        const int ready = ::poll(&wanted, 1, 0);
        if (ready >= 0 || errno != EINTR) {
            return ready != 0;
        }
    }
}

// What a regular file looked like when it was opened, to tell at the end of
// the read whether something changed it meanwhile: a CSV cut short or
// rewritten while it is read would otherwise pass for a whole one.
struct FileSnapshot {
    off_t size = 0;
    timespec modified{};

    static std::optional<FileSnapshot> Of(const struct stat& status) {
        if (!S_ISREG(status.st_mode)) {
            return std::nullopt;
        }
        return FileSnapshot{status.st_size, status.st_mtim};
    }

    [[nodiscard]] bool Matches(int fd) const {
        struct stat now {};
        return ::fstat(fd, &now) == 0 && now.st_size == size &&
               now.st_mtim.tv_sec == modified.tv_sec && now.st_mtim.tv_nsec == modified.tv_nsec;
    }
};

}  // namespace

std::string InputName(const std::filesystem::path& name) {
    return name == kStandardStream ? std::string("standard input") : name.string();
}

std::string ReadInputPieces(const std::filesystem::path& name,
                            const std::function<bool(std::string_view)>& take,
                            const std::function<void()>& waiting, CsvSource source) {
    const bool fileOnly = source == CsvSource::RegularFile;
    const bool standardInput = !fileOnly && name == kStandardStream;
    // Not blocking, so that opening a named pipe does not wait for a writer.
    const int flags = O_RDONLY | O_CLOEXEC | (fileOnly ? O_NONBLOCK : 0);
    const FileDescriptor opened(standardInput ? -1 : ::open(name.c_str(), flags));
    const int fd = standardInput ? STDIN_FILENO : opened.get();
    if (fd < 0) {
        return "cannot be read: " + ErrorReason(LastError());
    }
    struct stat status {};
    if (::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode)) {
        return "is a folder, not a CSV file";
    }
    if (fileOnly && !S_ISREG(status.st_mode)) {
        return NotARegularFileReason(status.st_mode);
    }
    const std::optional<FileSnapshot> atOpen = FileSnapshot::Of(status);
    const auto buffer = std::make_unique<std::array<char, kReadBytes>>();
    while (true) {
        if (waiting && !InputReady(fd)) {
            waiting();
        }
        const ssize_t got = ReadSome(fd, buffer->data(), buffer->size());
        if (got < 0) {
            return "reading failed: " + ErrorReason(LastError());
        }
        if (got == 0) {
            return atOpen && !atOpen->Matches(fd) ? std::string(kChangedWhileRead) : std::string();
        }
        if (!take(std::string_view(buffer->data(), static_cast<std::size_t>(got)))) {
            return {};
        }
    }
}

CsvInput ReadSegmentCsvInput(const std::filesystem::path& name, CsvSource source) {
    SegmentCsvReader reader;
    std::string failure = ReadInputPieces(
        name, [&reader](std::string_view piece) { return reader.Feed(piece); }, {}, source);
    if (!failure.empty()) {
        return CsvInput{{}, std::move(failure)};
    }
    return CsvInput{reader.Finish(), {}};
}

}  // namespace tessary
