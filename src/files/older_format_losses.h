#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/project_rainfall.h"
#include "model/later_items.h"
#include "model/project.h"
#include "model/project_settings.h"
#include "model/segment_table.h"

namespace tessary {

// What the older project file cannot keep of a project that a Tessary
// project file keeps.
enum class OlderFormatLoss {
    ReturnPeriod,         // other than the default 25
    QuantityAssumptions,  // other than the defaults
    ReposeAngle,          // other than 42 degrees
    Rainfall,             // any
    RunoffInputs,         // a segment's runoff coefficient or time of concentration
    DoubleQuotes,         // the older file holds them as apostrophes
    LaterItems,           // what a later version of the Tessary file added
};

struct NotKeptInOlderFormat {
    OlderFormatLoss loss;
    // In the designer's words: "the return period 50", "the quantity assumptions".
    std::string words;

    friend bool operator==(const NotKeptInOlderFormat&, const NotKeptInOlderFormat&) = default;
};

// Empty when an older project file keeps the whole project.
[[nodiscard]] std::vector<NotKeptInOlderFormat> WhatTheOlderFormatCannotKeep(
    const Project& header, const SegmentTable& table, const ProjectSettings& settings,
    const std::optional<ProjectRainfall>& rainfall, const LaterItems& later);

inline constexpr std::string_view kOlderFormatCannotKeep =
    "This project holds what the older project format cannot keep: ";

// "This project holds what the older project format cannot keep: the return
// period 50, the quantity assumptions." Empty when nothing is lost.
[[nodiscard]] std::string OlderFormatCannotKeepText(
    const std::vector<NotKeptInOlderFormat>& notKept);

}  // namespace tessary
