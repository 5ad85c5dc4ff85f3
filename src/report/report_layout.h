#pragma once

#include <array>
#include <string_view>

#include "model/cell.h"
#include "model/report_cells.h"
#include "model/segment.h"

// Every fixed text and cell width of the "DITCH DESIGN" report. Designers hand
// the printed report on, so each character here is part of its contract.
namespace tessary::report_layout {

inline constexpr std::string_view kLineEnd = "\r\n";

inline constexpr std::string_view kTitle =
    "                                                  DITCH DESIGN                      ";
static_assert(kTitle.size() == 84);

inline constexpr std::string_view kRule =
    "========================================================================================"
    "================================";
static_assert(kRule.size() == 120);

inline constexpr std::string_view kColumnHeading =
    "Station      to    Station   Side   D.A.    Q.   Slope Width z1  z2   EI      n      v     "
    "Dn     Dp  D50   Type    S.N.";
static_assert(kColumnHeading.size() == 120);

inline constexpr std::string_view kUnderline =
    "-------------  -------------  --    ----   -----  ------  --  --  --   ---   ------  ----   "
    "---   ---  ---   -----  ---";
static_assert(kUnderline.size() == 119);

// Header line items; the tab characters between them are part of the line.
inline constexpr std::string_view kReturnPeriodLabel = "Design Return Period: ";
inline constexpr std::string_view kProjectNumberLabel = "Project NO.: ";
inline constexpr std::string_view kCountyLabel = "County: ";
inline constexpr std::string_view kFromLabel = "  From: ";
inline constexpr std::string_view kToLabel = "  to: ";
inline constexpr std::string_view kHeaderItemSeparator = "\t";
inline constexpr std::string_view kDescriptionLabel = "Project Description: ";

inline constexpr std::string_view kFootnoteGrassAssumed =
    "* AFTER TYPE INDICATES THAT GRASS WAS ASSUMED -- INPUT VALUES WERE TOO SMALL TO CALCULATE "
    "LINING TYPE";
inline constexpr std::string_view kFootnoteDesignerChanged =
    "** AFTER TYPE INDICATES THAT TREATMENT WAS CHANGED BY DESIGNER";

enum class CellAlignment {
    RightAligned,      // padded on the left to the cell's width
    AfterThreeSpaces,  // no width: later cells move right by the value's length
};

inline constexpr std::string_view kThreeSpaces = "   ";

struct TextCell {
    Cell Segment::*field;
    CellAlignment alignment;
    int width;  // in characters; unused after three spaces
};

// The text cells of a row line, left to right; the S.N. cell follows them.
inline constexpr std::array<TextCell, 16> kTextCells{{
    {&Segment::ilsl, CellAlignment::RightAligned, 13},
    {&Segment::iusl, CellAlignment::RightAligned, 15},
    {&Segment::side, CellAlignment::RightAligned, 4},
    {&Segment::da, CellAlignment::RightAligned, kDrainageAreaCellWidth},
    {&Segment::q, CellAlignment::RightAligned, kDischargeCellWidth},
    {&Segment::s, CellAlignment::RightAligned, kSlopeCellWidth},
    {&Segment::b, CellAlignment::AfterThreeSpaces, 0},
    {&Segment::z1, CellAlignment::AfterThreeSpaces, 0},
    {&Segment::z2, CellAlignment::AfterThreeSpaces, 0},
    {&Segment::ei, CellAlignment::RightAligned, kErosionIndexCellWidth},
    {&Segment::n, CellAlignment::RightAligned, 9},
    {&Segment::v, CellAlignment::RightAligned, 6},
    {&Segment::Dn, CellAlignment::RightAligned, 6},
    {&Segment::Dp, CellAlignment::RightAligned, 6},
    {&Segment::D50, CellAlignment::RightAligned, 6},
    {&Segment::Type, CellAlignment::RightAligned, 8},
}};
inline constexpr int kSerialNumberWidth = 5;
// A S.N. that fills its cell (segment 10,000 on) would read as one word with
// the Type before it ("PSRM10001"): that line alone gets this before it.
inline constexpr std::string_view kFullSerialNumberSeparator = " ";

// Printed pages.
inline constexpr int kRowsPerPage = 18;
inline constexpr std::string_view kMissingRowFiller = "\r\n\r\n";  // a row line and its empty line
inline constexpr int kLineEndsBeforePageLine = 5;
inline constexpr std::string_view kPageLinePrefix =
    "                                                          Page ";
static_assert(kPageLinePrefix.size() == 58 + 5);

}  // namespace tessary::report_layout
