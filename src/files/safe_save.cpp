/*
 * Replaces a file so that its name leads to either the whole earlier content or the whole new one.
 * SafeFileWriter collects the bytes in a temporary file in the target's own folder; Commit flushes
 * it, gives it a name if it has none, closes it and renames it over the target. The first failure
 * is kept in the writer's state, drops the temporary file and is returned by later calls. The
 * system calls for creating, writing, flushing, naming and replacing go through SaveOperations, so
 * a caller can supply others.
 */
#include "files/safe_save.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <random>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "files/posix_file.h"
#include "files/signal_cleanup.h"

namespace tessary {

namespace fs = std::filesystem;

namespace {

// A temporary file older than this was left by a program that died; a save
// running now in another window is younger.
constexpr auto kLeftoverAge = std::chrono::minutes(10);

// Room for the temporary file's additions within a file name's 255 bytes.
constexpr std::size_t kMaxNameInTemporary = 200;
constexpr std::string_view kTemporaryMark = ".save-";
// With the leading dot, up to 200 bytes of name and the 6 of the mark, the longest temporary name
// is 1 + 200 + 6 + 8 = 215 bytes.
constexpr std::size_t kSuffixLength = 8;

SaveResult Failed(SaveStep step, std::error_code error, std::string reason) {
    return {SaveFailure{step, error, std::move(reason)}};
}

SaveResult Failed(SaveStep step, std::string_view what, std::error_code error) {
    return Failed(step, error, std::string(what) + ErrorReason(error));
}

// A bare file name lies in the current folder.
fs::path FolderOf(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

// ".NAME.save-": every temporary file of the target starts so.
std::string TemporaryPrefix(const fs::path& target) {
    const std::string name = target.filename().string();
    // For "plan.tessary" this gives ".plan.tessary.save-". Names that share their first 200 bytes
    // share a prefix too.
    return "." + name.substr(0, kMaxNameInTemporary) + std::string(kTemporaryMark);
}

std::string RandomSuffix() {
    std::random_device device;
    std::uniform_int_distribution<unsigned> digit(0, 15);
    std::string suffix(kSuffixLength, '0');
    for (char& c : suffix) {
        c = "0123456789abcdef"[digit(device)];
    }
    return suffix;
}

bool IsTemporaryOf(const std::string& name, const std::string& prefix) {
    // The exact length and the hexadecimal suffix keep other files out of the cleanup: for the
    // prefix ".a.save-", ".a.save-0123abcd" matches and ".a.save-notes" does not.
    return name.size() == prefix.size() + kSuffixLength && name.starts_with(prefix) &&
           name.find_first_not_of("0123456789abcdef", prefix.size()) == std::string::npos;
}

// Temporary files of this target that a killed program left behind.
void RemoveLeftovers(const fs::path& target) {
    const std::string prefix = TemporaryPrefix(target);
    const auto cutoff = fs::file_time_type::clock::now() - kLeftoverAge;
    std::error_code error;
    // Cleanup is best effort: a folder that cannot be listed ends the loop, and the save goes on.
    for (fs::directory_iterator it(FolderOf(target), error), end; !error && it != end;
         it.increment(error)) {
        std::error_code ignored;
        if (IsTemporaryOf(it->path().filename().string(), prefix) &&
            it->symlink_status(ignored).type() == fs::file_type::regular &&
            it->last_write_time(ignored) < cutoff) {
            fs::remove(it->path(), ignored);
        }
    }
}

// The temporary file of one save: unnamed at first where the file system
// allows, removed unless it has replaced the target.
class TemporaryFile {
  public:
    // An empty path means the file has no name yet; SetName follows once it gets one.
    TemporaryFile(int fd, fs::path path) : fd_(fd) {
        if (!path.empty()) {
            SetName(std::move(path));
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        // An unnamed file needs no removal, since the system frees it when its last descriptor
        // closes.
        if (!path_.empty() && !kept_) {
            std::error_code ignored;
            fs::remove(path_, ignored);
        }
    }

    [[nodiscard]] FileDescriptor& Fd() { return fd_; }
    [[nodiscard]] const fs::path& Path() const { return path_; }
    [[nodiscard]] bool Named() const { return !path_.empty(); }

    void SetName(fs::path path) {
        path_ = std::move(path);
        // From here on, a terminating signal also removes the file, because the destructor would
        // not run then.
        removeOnSignal_.emplace(path_);
    }
    void Keep() {
        // Called once the rename has succeeded. The temporary name no longer belongs to this save,
        // so neither the destructor nor a signal may remove it.
        kept_ = true;
        removeOnSignal_.reset();
    }

  private:
    FileDescriptor fd_;
    fs::path path_;
    std::optional<RemoveOnTerminatingSignal> removeOnSignal_;
    bool kept_ = false;
};

// Tries names until one is free.
template <typename TryName>
std::error_code WithFreeName(const fs::path& target, TryName&& tryName) {
    const fs::path folder = FolderOf(target);
    const std::string prefix = TemporaryPrefix(target);
    constexpr int kAttempts = 32;
    std::error_code error;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        error = tryName(folder / (prefix + RandomSuffix()));
        // Only a name already taken is worth another try; success and other errors end the loop.
        // After 32 taken names the caller gets file_exists.
        if (error != std::errc::file_exists) {
            break;
        }
    }
    return error;
}

// A file system that has no unnamed files says so with one of these.
bool LacksUnnamedFiles(std::error_code error) {
    // A kernel that does not know O_TMPFILE sees an attempt to open a folder for writing, hence
    // is_a_directory.
    return error == std::errc::operation_not_supported || error == std::errc::is_a_directory ||
           error == std::errc::invalid_argument;
}

// A save must not change who may read or write the file it replaces.
void KeepOwnerAndMode(int fd, const fs::path& target) {
    struct stat existing {};
    // With no earlier regular file there is nothing to carry over, and the new file keeps the
    // permissions it was created with.
    if (::stat(target.c_str(), &existing) != 0 || !S_ISREG(existing.st_mode)) {
        return;
    }
    // The owner comes before the mode because changing the owner can clear the set-user-ID and
    // set-group-ID bits. Both are best effort: an ordinary user usually may not give a file to
    // another owner.
    [[maybe_unused]] const int ignoredOwner = ::fchown(fd, existing.st_uid, existing.st_gid);
    // The mask drops the file type bits: 0100644 becomes 0644.
    [[maybe_unused]] const int ignoredMode = ::fchmod(fd, existing.st_mode & 07777);
}

// A rename over a symbolic link would replace the link and leave the file behind it unchanged, so
// the save goes to the file the link leads to. weakly_canonical also accepts a path whose last
// parts do not exist yet. If resolving fails, the path is used as given.
fs::path ResolveLinks(const fs::path& target) {
    std::error_code error;
    if (!fs::is_symlink(target, error)) {
        return target;
    }
    fs::path resolved = fs::weakly_canonical(target, error);
    return error ? target : resolved;
}

// Only a regular file that the user may write is replaced; renaming over
// anything else would put a file in place of a device or a pipe, or take away
// a file the user has protected.
std::optional<SaveResult> RefuseTarget(const fs::path& target) {
    struct stat existing {};
    if (::stat(target.c_str(), &existing) != 0) {
        // A target that does not exist yet is fine: the save creates it.
        if (errno == ENOENT) {
            return std::nullopt;
        }
        return Failed(SaveStep::CheckTarget, "checking the file failed: ", LastError());
    }
    if (!S_ISREG(existing.st_mode)) {
        return Failed(SaveStep::CheckTarget, std::make_error_code(std::errc::invalid_argument),
                      NotARegularFileReason(existing.st_mode));
    }
    // The rename needs write permission on the folder only, so the file's own protection has to be
    // asked for. AT_EACCESS checks with the effective user and group, the ones that count when a
    // file is opened.
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
        const std::error_code error = LastError();
        return Failed(
            SaveStep::CheckTarget, error,
            error == std::errc::permission_denied ? "is write-protected" : ErrorReason(error));
    }
    return std::nullopt;
}

// Makes the rename itself survive a power cut. The file is in place by then,
// so a failure here does not make the save fail.
void FlushFolder(const fs::path& target) {
    const FileDescriptor fd(::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Valid()) {
        ::fsync(fd.get());
    }
}

SaveResult PutInPlace(TemporaryFile& temporary, const fs::path& target,
                      const SaveOperations& operations) {
    // Start has checked the target already, but it may have changed while the bytes were being
    // written, so it is checked again right before the rename.
    if (std::optional<SaveResult> refused = RefuseTarget(target)) {
        return *refused;
    }
    if (const std::error_code error = operations.replace(temporary.Path(), target)) {
        return Failed(SaveStep::Replace, "replacing the earlier file failed: ", error);
    }
    // Must follow the successful rename: when the rename fails, the temporary file still has to be
    // removed.
    temporary.Keep();
    FlushFolder(target);
    return {};
}

// A named temporary file, for a file system that has no unnamed files or
// cannot name them.
std::variant<std::unique_ptr<TemporaryFile>, SaveResult> CreateNamedTemporary(
    const fs::path& target, const SaveOperations& operations) {
    CreatedFile created;
    fs::path path;
    const std::error_code error = WithFreeName(target, [&](const fs::path& candidate) {
        // Overwritten at each attempt, so after success it holds the name that was really created.
        path = candidate;
        created = operations.create(candidate);
        return created.error;
    });
    if (error) {
        return Failed(SaveStep::CreateTemporary, "creating a file in its folder failed: ", error);
    }
    return std::make_unique<TemporaryFile>(created.fd, path);
}

// Copies what an unnamed file holds into another file.
std::error_code CopyContents(int from, int to, const SaveOperations& operations) {
    std::vector<char> buffer(std::size_t{1} << 20);
    for (off_t offset = 0;;) {
        // pread takes its own offset, since the descriptor's position stands at the end after the
        // writes. With the 1 MiB buffer, 2.5 MiB is copied in reads of 1, 1 and 0.5 MiB, and a
        // read of 0 ends the loop.
        const ssize_t got = ::pread(from, buffer.data(), buffer.size(), offset);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return LastError();
        }
        if (got == 0) {
            return {};
        }
        if (const std::error_code error = operations.write(
                to, std::string_view(buffer.data(), static_cast<std::size_t>(got)))) {
            return error;
        }
        offset += got;
    }
}

}  // namespace

// The writer is idle while both the temporary file and the failure are empty, under way once the
// temporary file is set, and finished for good once the failure is set.
struct SafeFileWriter::State {
    fs::path destination;
    SaveOperations operations;
    std::unique_ptr<TemporaryFile> temporary;
    std::optional<SaveResult> failure;
};

SafeFileWriter::SafeFileWriter(const fs::path& target, SaveOperations operations)
    : state_(std::make_unique<State>(State{ResolveLinks(target), std::move(operations), {}, {}})) {}

SafeFileWriter::~SafeFileWriter() = default;

SaveResult SafeFileWriter::Fail(SaveResult failed) {
    // Kept so that Start, and through it Write and Commit, return this failure instead of
    // beginning again with part of the content.
    state_->failure = failed;
    state_->temporary.reset();
    return failed;
}

// Opens the temporary file on first use and does nothing on later calls, so Write and Commit can
// both begin with it.
SaveResult SafeFileWriter::Start() {
    if (state_->failure) {
        return *state_->failure;
    }
    if (state_->temporary) {
        return {};
    }
    if (std::optional<SaveResult> refused = RefuseTarget(state_->destination)) {
        return Fail(*refused);
    }
    // Comes after the target check, so a refused save changes nothing in the folder.
    RemoveLeftovers(state_->destination);
    const CreatedFile unnamed = state_->operations.createUnnamed(FolderOf(state_->destination));
    if (unnamed.error) {
        if (!LacksUnnamedFiles(unnamed.error)) {
            return Fail(Failed(SaveStep::CreateTemporary,
                               "creating a file in its folder failed: ", unnamed.error));
        }
        // Without unnamed files the temporary file has a name from the start, and Commit then
        // skips the naming step.
        auto named = CreateNamedTemporary(state_->destination, state_->operations);
        if (SaveResult* failed = std::get_if<SaveResult>(&named)) {
            return Fail(*failed);
        }
        state_->temporary = std::move(std::get<std::unique_ptr<TemporaryFile>>(named));
    } else {
        state_->temporary = std::make_unique<TemporaryFile>(unnamed.fd, fs::path());
    }
    // Done before the first byte is written, so the content does not first lie in a named file
    // under the default permissions.
    KeepOwnerAndMode(state_->temporary->Fd().get(), state_->destination);
    return {};
}

// May be called several times; the bytes follow one another in the temporary file, and the target
// is not touched before Commit.
SaveResult SafeFileWriter::Write(std::string_view bytes) {
    if (SaveResult started = Start(); !started.Ok()) {
        return started;
    }
    if (const std::error_code error =
            state_->operations.write(state_->temporary->Fd().get(), bytes)) {
        return Fail(Failed(SaveStep::Write, "writing failed: ", error));
    }
    return {};
}

SaveResult SafeFileWriter::Name() {
    fs::path named;
    const std::error_code error = WithFreeName(state_->destination, [&](const fs::path& path) {
        named = path;
        // The unnamed file is linked into the target's folder under a candidate name; one that is
        // taken leads to another try.
        return state_->operations.name(state_->temporary->Fd().get(), path);
    });
    if (!error) {
        state_->temporary->SetName(std::move(named));
        return {};
    }
    // Only naming the file failed (no /proc): its contents go to a named file.
    auto created = CreateNamedTemporary(state_->destination, state_->operations);
    if (SaveResult* failed = std::get_if<SaveResult>(&created)) {
        return Fail(*failed);
    }
    std::unique_ptr<TemporaryFile> copy =
        std::move(std::get<std::unique_ptr<TemporaryFile>>(created));
    const int fd = copy->Fd().get();
    // The copy is a new file with default permissions, so it needs the owner and mode set again.
    KeepOwnerAndMode(fd, state_->destination);
    if (const std::error_code error =
            CopyContents(state_->temporary->Fd().get(), fd, state_->operations)) {
        // Fail drops the unnamed file, and the copy removes itself when this function returns.
        return Fail(Failed(SaveStep::Write, "writing failed: ", error));
    }
    // The flush in Commit reached only the unnamed file, so the copy needs its own before it may
    // replace the target.
    if (const std::error_code error = state_->operations.flush(fd)) {
        return Fail(Failed(SaveStep::Flush, "writing to disk failed: ", error));
    }
    // Lets go of the unnamed file; Commit goes on with the named copy.
    state_->temporary = std::move(copy);
    return {};
}

// The order matters: the content is on disk before the rename, so a power cut cannot leave the
// target's name on a file whose data was never stored. Without an earlier Write, Start creates the
// temporary file here and an empty file is put in place.
SaveResult SafeFileWriter::Commit() {
    if (SaveResult started = Start(); !started.Ok()) {
        return started;
    }
    if (const std::error_code error = state_->operations.flush(state_->temporary->Fd().get())) {
        return Fail(Failed(SaveStep::Flush, "writing to disk failed: ", error));
    }
    if (!state_->temporary->Named()) {
        if (SaveResult named = Name(); !named.Ok()) {
            return named;
        }
    }
    // Closing can still report a delayed write error, on a network file system for example, so it
    // is checked while the earlier file is still in place.
    if (const std::error_code error = state_->temporary->Fd().Close()) {
        return Fail(Failed(SaveStep::Flush, "writing to disk failed: ", error));
    }
    if (SaveResult placed = PutInPlace(*state_->temporary, state_->destination, state_->operations);
        !placed.Ok()) {
        return Fail(placed);
    }
    // With the temporary file gone and no failure kept, a later Write would begin a new save to
    // the same target.
    state_->temporary.reset();
    return {};
}

CreatedFile CreateUnnamedFile(const fs::path& folder) {
    // Opened for reading as well, since CopyContents may have to read it back. O_EXCL is left out
    // because with O_TMPFILE it would forbid naming the file later.
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
    if (fd < 0) {
        return {-1, LastError()};
    }
    return {fd, {}};
}

// Through /proc, which needs no privilege (naming a descriptor directly does).
std::error_code NameUnnamedFile(int fd, const fs::path& path) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    // The entry under /proc is a symbolic link, so AT_SYMLINK_FOLLOW is needed to link the file
    // itself. linkat does not replace an existing name but reports file_exists, which WithFreeName
    // answers with another name.
    return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0
               ? std::error_code()
               : LastError();
}

// Created with the usual permissions (0666 less the umask), as the target
// itself would be.
CreatedFile CreateNewFile(const fs::path& path) {
    // O_EXCL makes an existing name, even a symbolic link, an error instead of opening it; the
    // caller then tries another.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        return {-1, LastError()};
    }
    return {fd, {}};
}

std::error_code WriteAllBytes(int fd, std::string_view bytes) {
    constexpr std::size_t kChunk = std::size_t{1} << 30;
    while (!bytes.empty()) {
        // One write may take fewer bytes than asked for, so the loop goes on with the rest. Empty
        // input succeeds without a call.
        const ssize_t written = ::write(fd, bytes.data(), std::min(bytes.size(), kChunk));
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return LastError();
        }
        // No progress and no error would otherwise repeat forever.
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
    // rename is atomic within one file system, which is why the temporary file lies in the
    // target's own folder.
    return ::rename(from.c_str(), to.c_str()) == 0 ? std::error_code() : LastError();
}

SaveResult SaveFileAtomically(const fs::path& target, std::string_view bytes,
                              const SaveOperations& operations) {
    // If Write or Commit fails, the temporary file is dropped and the earlier file stays as it
    // was.
    SafeFileWriter writer(target, operations);
    if (SaveResult written = writer.Write(bytes); !written.Ok()) {
        return written;
    }
    return writer.Commit();
}

}  // namespace tessary
