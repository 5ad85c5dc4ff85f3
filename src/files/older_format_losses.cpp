/*
 * Compares a project with what the older file format can hold and puts each difference into words.
 * The helpers count the affected texts, segments and later members; WhatTheOlderFormatCannotKeep
 * runs its checks in a fixed order and adds at most one entry per kind of loss, and
 * OlderFormatCannotKeepText joins those entries into one sentence. The project is only read, never
 * changed.
 */
#include "files/older_format_losses.h"

#include <array>

#include "files/json_text.h"

namespace tessary {
namespace {

bool HasQuote(std::string_view text) {
    return text.find('"') != std::string_view::npos;
}

// The texts with a double quote, which the older file holds as apostrophes.
std::size_t TextsWithQuotes(const Project& header, const SegmentTable& table) {
    std::size_t count = 0;
    for (const Cell* text : {&header.pn, &header.co, &header.lsl, &header.usl, &header.ProjectDesc,
                             &header.entryDateText}) {
        // Counts texts, not marks: a text with two double quotes adds 1.
        count += HasQuote(text->Text()) ? 1 : 0;
    }
    for (int i = 0; i < table.SegmentCount(); ++i) {
        const Segment& row = table.Row(i);
        // These are the 18 cells that the older record writes as quoted text. SN is written as a
        // number, and c and tc are not written, so they are left out. A text cell added to that
        // record must be added here too, or its quotes would change unreported.
        for (const Cell* cell :
             {&row.ilsl, &row.iusl, &row.side, &row.da, &row.q, &row.s, &row.b, &row.z1, &row.z2,
              &row.ei, &row.n, &row.v, &row.Dn, &row.Dp, &row.D50, &row.Type, &row.log, &row.cg}) {
            count += HasQuote(cell->Text()) ? 1 : 0;
        }
    }
    return count;
}

std::size_t LaterMemberCount(const SegmentTable& table, const LaterItems& later) {
    std::size_t count = later.document.size() + later.header.size() + later.settings.size() +
                        later.quantityAssumptions.size();
    for (int i = 0; i < table.SegmentCount(); ++i) {
        count += table.Row(i).laterMembers.size();
    }
    return count;
}

std::string Counted(std::size_t count, std::string_view one, std::string_view many) {
    return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

std::size_t SegmentsWithRunoffInputs(const SegmentTable& table) {
    std::size_t count = 0;
    for (int i = 0; i < table.SegmentCount(); ++i) {
        const Segment& row = table.Row(i);
        // The || binds tighter than the ?:, so a segment with both inputs still counts once.
        count += !row.c.empty() || !row.tc.empty() ? 1 : 0;
    }
    return count;
}

}  // namespace

std::vector<NotKeptInOlderFormat> WhatTheOlderFormatCannotKeep(
    const Project& header, const SegmentTable& table, const ProjectSettings& settings,
    const std::optional<ProjectRainfall>& rainfall, const LaterItems& later) {
    std::vector<NotKeptInOlderFormat> notKept;
    if (header.drp != kDefaultReturnPeriod) {
        notKept.push_back(
            {OlderFormatLoss::ReturnPeriod, "the return period " + header.drp.Text()});
    }
    // Compared as a whole: one changed assumption or several give the same single entry.
    if (settings.quantities != QuantityAssumptions{}) {
        notKept.push_back({OlderFormatLoss::QuantityAssumptions, "the quantity assumptions"});
    }
    if (settings.stoneReposeDegrees != kDefaultStoneReposeDegrees) {
        notKept.push_back(
            {OlderFormatLoss::ReposeAngle,
             "the angle of repose " + JsonNumberText(settings.stoneReposeDegrees) + " degrees"});
    }
    if (rainfall) {
        const std::string& file = rainfall->rainfall.source.fileName;
        // One branch is a std::string, so the conditional yields one and the + joins texts;
        // without a file name the words are just "the rainfall".
        notKept.push_back(
            {OlderFormatLoss::Rainfall, "the rainfall" + (file.empty() ? "" : " from " + file)});
    }
    if (const std::size_t segments = SegmentsWithRunoffInputs(table); segments > 0) {
        notKept.push_back(
            {OlderFormatLoss::RunoffInputs, "the runoff coefficient and time of concentration of " +
                                                Counted(segments, "segment", "segments")});
    }
    if (const std::size_t quoted = TextsWithQuotes(header, table); quoted > 0) {
        notKept.push_back({OlderFormatLoss::DoubleQuotes, "the double quotes of " +
                                                              Counted(quoted, "text", "texts") +
                                                              " (kept as apostrophes)"});
    }
    if (const std::size_t members = LaterMemberCount(table, later); members > 0) {
        notKept.push_back({OlderFormatLoss::LaterItems,
                           Counted(members, "item", "items") + " of a later Tessary version"});
    }
    return notKept;
}

std::string OlderFormatCannotKeepText(const std::vector<NotKeptInOlderFormat>& notKept) {
    if (notKept.empty()) {
        return {};
    }
    std::string text(kOlderFormatCannotKeep);
    for (std::size_t i = 0; i < notKept.size(); ++i) {
        // The opening constant ends in a colon and a space, so only the second and later entries
        // get a comma before them.
        text += (i == 0 ? "" : ", ") + notKept[i].words;
    }
    return text + ".";
}

}  // namespace tessary
