#include "report/report_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

#include "report/report_layout.h"

namespace tessary {

namespace {

using report_layout::CellAlignment;
using report_layout::kLineEnd;

// Stored texts are UTF-8; a cell's width counts characters, not bytes.
size_t CharacterCount(std::string_view text) {
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U;
    }));
}

// A value longer than its cell is printed whole: cutting it would misreport it.
void AppendRightAligned(std::string& out, std::string_view value, int width) {
    const size_t length = CharacterCount(value);
    const auto cellWidth = static_cast<size_t>(width);
    if (length < cellWidth) {
        out.append(cellWidth - length, ' ');
    }
    out.append(value);
}

// SN is the row index; users count segments from 1. A hand-edited file may
// hold a fractional SN, and a printed row without one counts as index 0.
std::string SerialNumberText(const std::optional<double>& sn) {
    // Adding +0.0 turns a rounded -0 into 0, so no "-0" is printed.
    const double shown = std::round(sn.value_or(0.0) + 1.0) + 0.0;
    std::array<char, 400> buffer{};  // room for the widest finite double
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), shown,
                                      std::chars_format::fixed, 0);
    return std::string(buffer.data(), result.ptr);
}

void AppendHeader(std::string& out, const Project& project) {
    namespace layout = report_layout;
    out.append(layout::kTitle).append(project.entryDateText.Text()).append(kLineEnd);
    out.append(layout::kRule).append(kLineEnd);
    out.append(layout::kReturnPeriodLabel).append(project.drp.Text());
    out.append(layout::kHeaderItemSeparator)
        .append(layout::kProjectNumberLabel)
        .append(project.pn.Text());
    out.append(layout::kHeaderItemSeparator).append(layout::kCountyLabel).append(project.co.Text());
    out.append(layout::kHeaderItemSeparator).append(layout::kFromLabel).append(project.lsl.Text());
    out.append(layout::kHeaderItemSeparator).append(layout::kToLabel).append(project.usl.Text());
    out.append(kLineEnd);
    // The description's own CR LF breaks continue it on further lines.
    out.append(layout::kDescriptionLabel).append(project.ProjectDesc.Text()).append(kLineEnd);
    out.append(layout::kRule).append(kLineEnd);
    out.append(layout::kColumnHeading).append(kLineEnd);
    out.append(layout::kUnderline).append(kLineEnd);
}

void AppendRow(std::string& out, const Segment& row) {
    for (const report_layout::TextCell& cell : report_layout::kTextCells) {
        const std::string& value = (row.*cell.field).Text();
        if (cell.alignment == CellAlignment::AfterThreeSpaces) {
            out.append(report_layout::kThreeSpaces).append(value);
        } else {
            AppendRightAligned(out, value, cell.width);
        }
    }
    const std::string serialNumber = SerialNumberText(row.SN);
    if (serialNumber.size() >= static_cast<size_t>(report_layout::kSerialNumberWidth)) {
        out.append(report_layout::kFullSerialNumberSeparator);
    }
    AppendRightAligned(out, serialNumber, report_layout::kSerialNumberWidth);
    out.append(kLineEnd);
    out.append(kLineEnd);  // every row is followed by an empty line
}

void AppendFootnotes(std::string& out) {
    out.append(report_layout::kFootnoteGrassAssumed).append(kLineEnd);
    out.append(report_layout::kFootnoteDesignerChanged).append(kLineEnd);
}

}  // namespace

std::string BuildReportText(const Project& project, const SegmentTable& table, int first,
                            int& last) {
    // Only the last counted row can be one that was added but never calculated.
    // An empty range (a project file that counts no segment) has no last row.
    if (last >= first && !table.Row(last).SN.has_value()) {
        --last;
    }

    constexpr size_t kHeaderAndFootnotesSize = 1024;
    constexpr size_t kRowSize = 160;
    std::string text;
    const int rowCount = std::max(0, last - first + 1);
    text.reserve(kHeaderAndFootnotesSize + project.ProjectDesc.Text().size() +
                 static_cast<size_t>(rowCount) * kRowSize);

    AppendHeader(text, project);
    for (int index = first; index <= last; ++index) {
        AppendRow(text, table.Row(index));
    }
    AppendFootnotes(text);
    return text;
}

}  // namespace tessary
