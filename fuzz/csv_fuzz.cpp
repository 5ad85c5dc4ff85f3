// Any bytes give either rows or an error on a line of the input; the first
// rows are then designed and the project they make must read back whole.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "csv/row_design.h"
#include "csv/segment_csv.h"
#include "files/cp1252.h"
#include "files/project_file.h"

namespace {

// Rows beyond these add nothing the first ones do not already reach.
constexpr size_t kRowsDesigned = 16;

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

int LineCount(std::string_view bytes) {
    int lines = 1;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (tessary::EndsLine(bytes, i)) {
            ++lines;
        }
    }
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const tessary::SegmentCsv csv = tessary::ReadSegmentCsv(bytes);
    const int lines = LineCount(bytes);
    if (csv.error) {
        Require(csv.rows.empty());
        Require(csv.error->line >= 1 && csv.error->line <= lines);
        return 0;
    }
    for (size_t i = 0; i < csv.rows.size(); ++i) {
        Require(csv.rows[i].line >= 2 && csv.rows[i].line <= lines);
        Require(i == 0 || csv.rows[i].line > csv.rows[i - 1].line);
    }

    const std::vector<tessary::SegmentInput> first(
        csv.rows.begin(), csv.rows.begin() + std::min(csv.rows.size(), kRowsDesigned));
    const tessary::DesignedSegments designed = tessary::DesignSegments(first);
    const auto stored = std::count_if(designed.rows.begin(), designed.rows.end(),
                                      [](const auto& row) { return row.type.has_value(); });
    Require(designed.table.segmentCount() == std::max<int>(1, static_cast<int>(stored)));

    const tessary::ProjectLoad reread = tessary::ReadProjectFile(
        tessary::WriteProjectFile(tessary::Project{}, designed.table, "12/5/2026"));
    Require(reread.has_value());
    Require(reread->table.segmentCount() == designed.table.segmentCount());
    for (int i = 0; i < static_cast<int>(stored); ++i) {
        Require(reread->table.Row(i).SN == i);
        // The file's code page lacks most characters; those come back as "?".
        const std::string& type = designed.table.Row(i).Type.text();
        Require(reread->table.Row(i).Type.text() ==
                tessary::Cp1252ToUtf8(tessary::Utf8ToCp1252(type)));
    }
    return 0;
}
