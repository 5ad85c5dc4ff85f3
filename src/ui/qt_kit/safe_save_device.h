#pragma once

#include <QIODevice>
#include <filesystem>
#include <string>

#include "files/safe_save.h"

namespace tessary::ui {

// A file that Qt's writers (a PDF, a picture) write through the program's
// safe save: opening checks the target and refuses a named pipe, a device or
// a write-protected file before anything is made for it; the bytes go to a
// temporary file that takes the target's place only on commit. Dropped
// before then, it leaves an earlier file as it was and nothing behind.
class SafeSaveDevice final : public QIODevice {
  public:
    explicit SafeSaveDevice(const std::filesystem::path& target);
    ~SafeSaveDevice() override;
    SafeSaveDevice(const SafeSaveDevice&) = delete;
    SafeSaveDevice& operator=(const SafeSaveDevice&) = delete;

    // Write-only; false, with the reason in `failureReason`, when the target
    // cannot be written.
    bool open(OpenMode mode) override;
    [[nodiscard]] bool isSequential() const override { return true; }
    // Puts the file in place; false, with the reason, when it fails.
    bool commit();

    // What failed and why, to follow the file's name ("is a named pipe, not
    // a regular file"); empty while nothing failed.
    [[nodiscard]] const std::string& failureReason() const { return failureReason_; }

  protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

  private:
    bool succeeded(const SaveResult& result);

    SafeFileWriter writer_;
    std::string failureReason_;
};

}  // namespace tessary::ui
