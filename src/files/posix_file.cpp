/*
 * Wraps POSIX calls and words their results for the user. A failing call leaves its code in errno,
 * LastError turns that into an error_code and ErrorReason makes the text, so LastError has to run
 * before another call can overwrite errno.
 */
#include "files/posix_file.h"

#include <locale.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <utility>

namespace tessary {

std::error_code LastError() {
    return {errno, std::system_category()};
}

namespace {

// The program speaks English whatever the desktop's language, so a system
// error is worded as the C locale words it, never half in another language.
std::string SystemErrorText(int value) {
    static const locale_t english = ::newlocale(LC_ALL_MASK, "C", locale_t{});
    if (english == locale_t{}) {
        return "system error " + std::to_string(value);
    }
    return ::strerror_l(value, english);
}

}  // namespace

std::string ErrorReason(std::error_code error) {
    // These two categories hold errno values; a number from another category would get an
    // unrelated text from strerror_l.
    const bool systemError =
        error.category() == std::system_category() || error.category() == std::generic_category();
    std::string reason = systemError ? SystemErrorText(error.value()) : error.message();
    if (!reason.empty()) {
        reason.front() =
            static_cast<char>(std::tolower(static_cast<unsigned char>(reason.front())));
    }
    return reason;
}

std::string NotARegularFileReason(mode_t mode) {
    if (S_ISREG(mode)) {
        return {};
    }
    if (S_ISDIR(mode)) {
        return "is a folder, not a regular file";
    }
    if (S_ISFIFO(mode)) {
        return "is a named pipe, not a regular file";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "is a device, not a regular file";
    }
    if (S_ISSOCK(mode)) {
        return "is a socket, not a regular file";
    }
    return "is not a regular file";
}

std::string Megabytes(std::size_t bytes) {
    constexpr std::size_t kMegabyte = std::size_t{1} << 20;
    // Rounds up without adding to the byte count first, so it cannot overflow: 1048577 bytes give
    // 2 MB, 0 bytes give 0 MB.
    return std::to_string(bytes / kMegabyte + (bytes % kMegabyte != 0 ? 1 : 0)) + " MB";
}

FileDescriptor::~FileDescriptor() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

std::error_code FileDescriptor::Close() {
    // fd_ becomes -1 before the close, so the destructor does not close the same number again,
    // even when this close fails.
    const int fd = std::exchange(fd_, -1);
    return ::close(fd) == 0 ? std::error_code() : LastError();
}

ssize_t ReadSome(int fd, char* buffer, std::size_t size) {
    while (true) {
        const ssize_t got = ::read(fd, buffer, size);
        // A short read is returned as it is, so a caller that needs all the bytes must loop.
        if (got >= 0 || errno != EINTR) {
            return got;
        }
    }
}

}  // namespace tessary
