/*
 * Lets code that writes to a QIODevice save through a writer that replaces the target only on
 * commit: open starts the writer, each write is passed on, and commit finishes it.
 */
#include "ui/support/safe_save_device.h"

#include <string_view>

namespace tessary::ui {

SafeSaveDevice::SafeSaveDevice(const std::filesystem::path& target) : writer_(target) {}

// A device still open when dropped is a write given up: the writer removes
// its temporary file.
SafeSaveDevice::~SafeSaveDevice() = default;

bool SafeSaveDevice::open(OpenMode mode) {
    // ReadWrite contains the ReadOnly bit, so it is refused too, before the writer is started.
    if ((mode & ReadOnly) != 0 || !succeeded(writer_.Start())) {
        if (failureReason_.empty()) {
            failureReason_ = "can only be written";
        }
        setErrorString(QString::fromStdString(failureReason_));
        return false;
    }
    return QIODevice::open(mode | Unbuffered);
}

bool SafeSaveDevice::commit() {
    // Refuses a commit without a successful open, and a second one, since the first closes the
    // device.
    if (!isOpen()) {
        return false;
    }
    close();
    return succeeded(writer_.Commit());
}

qint64 SafeSaveDevice::readData(char* /*data*/, qint64 /*maxSize*/) {
    return -1;
}

qint64 SafeSaveDevice::writeData(const char* data, qint64 size) {
    if (!succeeded(writer_.Write(std::string_view(data, static_cast<std::size_t>(size))))) {
        setErrorString(QString::fromStdString(failureReason_));
        return -1;
    }
    return size;
}

// Keeps the reason of a failed result for the error string and passes the outcome through.
bool SafeSaveDevice::succeeded(const SaveResult& result) {
    if (!result.Ok()) {
        failureReason_ = result.failure->reason;
    }
    return result.Ok();
}

}  // namespace tessary::ui
