#pragma once

#include <string>

#include "engine/lining_comparison.h"
#include "model/display_units.h"
#include "model/project.h"
#include "ui/document/segment_hydrology.h"

namespace tessary::ui {

// What every sheet of one export repeats: the project header, the
// program that computed it and the day it was printed.
struct SheetHeader {
    Project project;
    std::string program;                         // name and version
    std::string date;                            // the day of printing
    ComparisonSettings comparison{};             // what the side-slope checks assume
    ProjectHydrology hydrology{};                // what the segments' C and Tc are computed with
    UnitSystem units = UnitSystem::UsCustomary;  // what the figures are shown in

    friend bool operator==(const SheetHeader&, const SheetHeader&) = default;
};

// "Orvane Tessary - Version 1.0.2 BETA"
[[nodiscard]] std::string ProgramLine();
// Today as 2025-06-01, which no reader mistakes for another day.
[[nodiscard]] std::string TodayText();

}  // namespace tessary::ui
