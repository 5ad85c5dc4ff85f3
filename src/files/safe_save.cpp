#include "files/safe_save.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <random>
#include <string>
#include <utility>

namespace tessary {

namespace fs = std::filesystem;

namespace {

std::error_code LastError() {
    return {errno, std::system_category()};
}

// An open file descriptor, closed when it goes out of scope.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }

    [[nodiscard]] int get() const { return fd_; }
    [[nodiscard]] bool valid() const { return fd_ >= 0; }

    // Closing can report a write error that the writes did not (NFS, quotas).
    [[nodiscard]] std::error_code Close() {
        const int fd = std::exchange(fd_, -1);
        return ::close(fd) == 0 ? std::error_code() : LastError();
    }

  private:
    int fd_;
};

// The temporary file of one save; removed unless it has replaced the target.
class TemporaryFile {
  public:
    TemporaryFile(int fd, fs::path path) : fd_(fd), path_(std::move(path)) {}
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (!kept_) {
            std::error_code ignored;
            fs::remove(path_, ignored);
        }
    }

    [[nodiscard]] FileDescriptor& fd() { return fd_; }
    [[nodiscard]] const fs::path& path() const { return path_; }
    void Keep() { kept_ = true; }

  private:
    FileDescriptor fd_;
    fs::path path_;
    bool kept_ = false;
};

// A bare file name lies in the current folder.
fs::path FolderOf(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

std::string RandomSuffix() {
    std::random_device device;
    std::uniform_int_distribution<unsigned> digit(0, 15);
    std::string suffix(8, '0');
    for (char& c : suffix) {
        c = "0123456789abcdef"[digit(device)];
    }
    return suffix;
}

std::optional<TemporaryFile> CreateTemporary(const fs::path& target,
                                             const SaveOperations& operations,
                                             std::error_code& error) {
    const fs::path folder = FolderOf(target);
    constexpr int kAttempts = 32;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        fs::path path = folder / ("." + target.filename().string() + ".save-" + RandomSuffix());
        const CreatedFile created = operations.create(path);
        if (!created.error) {
            return std::optional<TemporaryFile>(std::in_place, created.fd, std::move(path));
        }
        error = created.error;
        if (error != std::errc::file_exists) {
            break;
        }
    }
    return std::nullopt;
}

// A save must not change who may read or write the file it replaces.
void KeepOwnerAndMode(int fd, const fs::path& target) {
    struct stat existing {};
    if (::stat(target.c_str(), &existing) != 0 || !S_ISREG(existing.st_mode)) {
        return;
    }
    [[maybe_unused]] const int ignoredOwner = ::fchown(fd, existing.st_uid, existing.st_gid);
    [[maybe_unused]] const int ignoredMode = ::fchmod(fd, existing.st_mode & 07777);
}

fs::path ResolveLinks(const fs::path& target) {
    std::error_code error;
    if (!fs::is_symlink(target, error)) {
        return target;
    }
    fs::path resolved = fs::weakly_canonical(target, error);
    return error ? target : resolved;
}

// Makes the rename itself survive a power cut. The file is in place by then,
// so a failure here does not make the save fail.
void FlushFolder(const fs::path& target) {
    const FileDescriptor fd(::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.valid()) {
        ::fsync(fd.get());
    }
}

SaveResult Failed(SaveStep step, std::error_code error) {
    return {SaveFailure{step, error}};
}

}  // namespace

// Created with the usual permissions (0666 less the umask), as the target
// itself would be.
CreatedFile CreateNewFile(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        return {-1, LastError()};
    }
    return {fd, {}};
}

std::error_code WriteAllBytes(int fd, std::string_view bytes) {
    constexpr std::size_t kChunk = std::size_t{1} << 30;
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), std::min(bytes.size(), kChunk));
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return LastError();
        }
        if (written == 0) {
            return std::make_error_code(std::errc::io_error);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

std::error_code FlushToDisk(int fd) {
    return ::fsync(fd) == 0 ? std::error_code() : LastError();
}

std::error_code ReplaceFile(const fs::path& from, const fs::path& to) {
    return ::rename(from.c_str(), to.c_str()) == 0 ? std::error_code() : LastError();
}

SaveResult SaveFileAtomically(const fs::path& target, std::string_view bytes,
                              const SaveOperations& operations) {
    const fs::path destination = ResolveLinks(target);
    std::error_code error;
    std::optional<TemporaryFile> temporary = CreateTemporary(destination, operations, error);
    if (!temporary) {
        return Failed(SaveStep::CreateTemporary, error);
    }
    const int fd = temporary->fd().get();
    KeepOwnerAndMode(fd, destination);
    if ((error = operations.write(fd, bytes))) {
        return Failed(SaveStep::Write, error);
    }
    if ((error = operations.flush(fd))) {
        return Failed(SaveStep::Flush, error);
    }
    if ((error = temporary->fd().Close())) {
        return Failed(SaveStep::Flush, error);
    }
    if ((error = operations.replace(temporary->path(), destination))) {
        return Failed(SaveStep::Replace, error);
    }
    temporary->Keep();
    FlushFolder(destination);
    return {};
}

std::optional<LoadedProject> LoadProjectFile(const fs::path& path) {
    // Not blocking, so that a named pipe chosen by mistake fails instead of
    // waiting for a writer; fstat then turns it away.
    const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (!fd.valid() || ::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode) ||
        static_cast<std::uintmax_t>(status.st_size) > kMaxProjectFileBytes) {
        return std::nullopt;
    }
    std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got = ::read(fd.get(), bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return std::nullopt;
        }
        if (got == 0) {
            break;
        }
        filled += static_cast<std::size_t>(got);
    }
    bytes.resize(filled);
    return ReadProjectFile(bytes);
}

}  // namespace tessary
