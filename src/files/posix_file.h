#pragma once

#include <sys/types.h>

#include <string>
#include <system_error>

namespace tessary {

// The error of the last failed system call.
[[nodiscard]] std::error_code LastError();

// A system error as a reason a designer reads after a file name, in English
// whatever the locale:
// "permission denied", "no space left on device".
[[nodiscard]] std::string ErrorReason(std::error_code error);

// Why a file of this type is not taken for a project or a report:
// "is a named pipe, not a regular file". Empty for a regular file.
[[nodiscard]] std::string NotARegularFileReason(mode_t mode);

// Sizes in the designer's unit: "256 MB".
[[nodiscard]] std::string Megabytes(std::size_t bytes);

// An open file descriptor, closed when it goes out of scope.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor();

    [[nodiscard]] int get() const { return fd_; }
    [[nodiscard]] bool Valid() const { return fd_ >= 0; }

    // Closing can report a write error that the writes did not (NFS, quotas).
    [[nodiscard]] std::error_code Close();

  private:
    int fd_;
};

// Reads from the descriptor into `buffer`, retrying when a signal interrupts;
// 0 at the end of the input, -1 on an error (errno tells which).
[[nodiscard]] ssize_t ReadSome(int fd, char* buffer, std::size_t size);

}  // namespace tessary
