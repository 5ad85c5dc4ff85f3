#pragma once

// The members of a Tessary project file, version 1, in the order the writer
// puts them; the reader and the writer share these tables. Each text is placed
// by the item number of the older project file (ItemPlace), so that a text is
// named alike in both.

#include <array>
#include <string>
#include <string_view>

#include "hydrology/rainfall.h"
#include "model/cell.h"
#include "model/project.h"
#include "model/quantity_assumptions.h"
#include "model/segment.h"

namespace tessary::tessary_layout {

inline constexpr std::string_view kFormatName = "tessary-project";
inline constexpr int kVersion = 1;

inline constexpr std::string_view kFormat = "format";
inline constexpr std::string_view kVersionMember = "version";
inline constexpr std::string_view kHeader = "header";
inline constexpr std::string_view kSettings = "settings";
inline constexpr std::string_view kSegments = "segments";
inline constexpr std::string_view kQuantityAssumptions = "quantity_assumptions";
inline constexpr std::string_view kReposeAngle = "stone_repose_angle_degrees";
inline constexpr std::string_view kFilterFabric = "filter_fabric_under_riprap";
inline constexpr std::string_view kRowIndex = "row_index";

// The project's rainfall, in the settings when the project has one: its
// form, its file's name and date (empty for a table typed in) and its text
// as read, last, as it is the long one.
inline constexpr std::string_view kRainfall = "rainfall";
inline constexpr std::string_view kRainfallForm = "form";
inline constexpr std::string_view kRainfallFileName = "file_name";
inline constexpr std::string_view kRainfallFileDate = "file_date";
inline constexpr std::string_view kRainfallText = "text";

struct RainfallFormName {
    RainfallForm form;
    std::string_view name;
};
inline constexpr std::array<RainfallFormName, 3> kRainfallForms = {{
    {RainfallForm::NoaaAtlas14, "noaa_atlas_14"},
    {RainfallForm::IdfEquation, "idf_equations"},
    {RainfallForm::IntensityTable, "intensity_table"},
}};

struct HeaderMember {
    std::string_view name;
    Cell Project::*field;
    int item;
};
inline constexpr std::array<HeaderMember, 7> kHeaderMembers = {{
    {"project_number", &Project::pn, 1},
    {"county", &Project::co, 2},
    {"return_period", &Project::drp, 8},
    {"lower_station_limit", &Project::lsl, 3},
    {"upper_station_limit", &Project::usl, 4},
    {"description", &Project::ProjectDesc, 5},
    {"entry_date", &Project::entryDateText, 7},
}};

// A segment's members in the columns' order of a results CSV; the row index
// (the row's SN, a number) holds no cell, and the long log comes last. The
// runoff coefficient and the time of concentration, which the older project
// file lacks, take the items after its own and are written only when they
// hold a text, so that a project without them is written as before.
struct SegmentMember {
    std::string_view name;
    Cell Segment::*cell;  // none: the row index
    int item;
    bool writtenEmpty = true;
};
inline constexpr int kRunoffCoefficientItem = 20;
inline constexpr int kTimeOfConcentrationItem = 21;
inline constexpr std::array<SegmentMember, 21> kSegmentMembers = {{
    {"start_station", &Segment::ilsl, 1},
    {"end_station", &Segment::iusl, 2},
    {"location", &Segment::side, 19},
    {"drainage_area", &Segment::da, 3},
    {"discharge", &Segment::q, 4},
    {"slope", &Segment::s, 5},
    {"erosion_index", &Segment::ei, 9},
    {"bottom_width", &Segment::b, 6},
    {"left_side_slope", &Segment::z1, 7},
    {"right_side_slope", &Segment::z2, 8},
    {"runoff_coefficient", &Segment::c, kRunoffCoefficientItem, false},
    {"time_of_concentration", &Segment::tc, kTimeOfConcentrationItem, false},
    {"geometry", &Segment::cg, 18},
    {"type", &Segment::Type, 16},
    {"n", &Segment::n, 11},
    {"velocity", &Segment::v, 12},
    {"normal_depth", &Segment::Dn, 13},
    {"protection_depth", &Segment::Dp, 14},
    {"d50", &Segment::D50, 15},
    {kRowIndex, nullptr, 17},
    {"log", &Segment::log, 10},
}};

struct AssumptionMember {
    std::string_view name;
    double QuantityAssumptions::*value;
};
inline constexpr std::array<AssumptionMember, 4> kAssumptionMembers = {{
    {"tp3_riprap_thickness_ft", &QuantityAssumptions::tp3ThicknessFt},
    {"tp1_riprap_thickness_ft", &QuantityAssumptions::tp1ThicknessFt},
    {"riprap_tons_per_cy", &QuantityAssumptions::riprapTonsPerCy},
    {"concrete_thickness_ft", &QuantityAssumptions::concreteThicknessFt},
}};

}  // namespace tessary::tessary_layout
