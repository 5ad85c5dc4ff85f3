#pragma once

#include <QRectF>
#include <string>

#include "engine/lining_comparison.h"
#include "model/project.h"
#include "ui/details/segment_details.h"

class QPainter;

namespace tessary::ui {

// What every design sheet of one export repeats: the project header, the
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

struct SheetNumber {
    int sheet = 1;
    int sheets = 1;
};

// One segment's calculation sheet on one page: the project, the inputs
// with their units, the design result, the comparison of every lining, the
// cross-section, the input checks and room for the designer's and the
// checker's signatures.
void PaintDesignSheet(QPainter& painter, const QRectF& page, const SheetHeader& header,
                      const SegmentDetails& details, SheetNumber number);

}  // namespace tessary::ui
