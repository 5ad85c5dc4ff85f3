/*
 * Gathers a file's text in memory piece by piece, then hands it to the hydrology reader together
 * with the file's name and last-changed day. A failure while reading ends the work before that
 * reader runs.
 */
#include "ui/rainfall/rainfall_file.h"

#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <filesystem>

#include "csv/csv_input.h"
#include "hydrology/rainfall_reader.h"

namespace tessary::ui {

Refusable<ProjectRainfall> ReadRainfallFile(RainfallForm form, const std::string& path) {
    const QFileInfo info(QString::fromStdString(path));
    const QDate changed = info.lastModified().date();
    std::string text;
    const std::string failure = ReadInputPieces(
        path,
        [&text](std::string_view piece) {
            // Appended before the size is tested, so a text cut short here is already longer than
            // the limit and the reader can tell it from one that just fits.
            text += piece;
            // Beyond the limit the reader refuses the text unread.
            return text.size() <= kRainfallTextLimit;
        },
        {}, CsvSource::RegularFile);
    if (!failure.empty()) {
        return Refusal{0, failure};
    }
    RainfallFile file{std::filesystem::path(path).filename().string(), std::nullopt};
    if (changed.isValid()) {
        file.date = CalendarDate{std::chrono::year(changed.year()),
                                 std::chrono::month(static_cast<unsigned>(changed.month())),
                                 std::chrono::day(static_cast<unsigned>(changed.day()))};
    }
    return ReadProjectRainfall(form, std::move(text), file);
}

}  // namespace tessary::ui
