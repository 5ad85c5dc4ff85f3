#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "hydrology/rainfall.h"
#include "hydrology/refusal.h"
#include "model/later_items.h"

namespace tessary {

using CalendarDate = std::chrono::year_month_day;

// Where a project's rainfall was read from: the file's name without its
// folder and the day it was last changed, none for a table typed in.
struct RainfallFile {
    std::string name;
    std::optional<CalendarDate> date;

    friend bool operator==(const RainfallFile&, const RainfallFile&) = default;
};

// The project's rainfall as a Tessary project file keeps it: the text it was
// read from, byte for byte, the date of its file, and what the reader of its
// form made of it (the form and the file's name are in its source). A
// project file keeps the text and reads it again on every load, so that a
// kept rainfall passes the same checks as one imported.
struct ProjectRainfall {
    std::string text;
    std::optional<CalendarDate> fileDate;
    Rainfall rainfall;
    // Members of the file's rainfall object that this version does not read;
    // they describe this rainfall and go with it.
    LaterMembers laterMembers;

    friend bool operator==(const ProjectRainfall&, const ProjectRainfall&) = default;
};

// The rainfall of a text in the form given, read by that form's reader. A
// project file holds UTF-8 only: a text or a file name that is not UTF-8 is
// refused, the text with the line of its first such byte.
[[nodiscard]] Refusable<ProjectRainfall> ReadProjectRainfall(RainfallForm form, std::string text,
                                                             const RainfallFile& file);

// "2026-03-14", and back; a text that is not such a date of the calendar
// gives none.
[[nodiscard]] std::string CalendarDateText(CalendarDate date);
[[nodiscard]] std::optional<CalendarDate> ParseCalendarDate(std::string_view text);

// Where the rainfall comes from, its file's date too: "NOAA Atlas 14 Volume 2
// Version 3, ..., file beckley.csv of 2026-03-14".
[[nodiscard]] std::string ProjectRainfallSourceText(const ProjectRainfall& rainfall);

}  // namespace tessary
