#include "report/report_pages.h"

#include <algorithm>
#include <string>
#include <utility>

#include "report/report_layout.h"
#include "report/report_text.h"

namespace tessary {

using report_layout::kRowsPerPage;

namespace {

// Whether any counted row holds a design run's result (its S.N.).
bool HasCalculatedSegment(const SegmentTable& table) {
    for (int i = 0; i < table.SegmentCount(); ++i) {
        if (table.Row(i).SN.has_value()) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::vector<std::string> BuildPrintPages(const Project& project, const SegmentTable& table) {
    const int count = table.SegmentCount();
    std::vector<std::string> pages;
    if (!HasCalculatedSegment(table)) {
        return pages;
    }
    const int pageCount = (count + kRowsPerPage - 1) / kRowsPerPage;
    pages.reserve(static_cast<size_t>(pageCount));

    int first = 0;
    int pageLast = std::min(kRowsPerPage, count) - 1;
    for (int pageNumber = 1; pageNumber <= pageCount; ++pageNumber) {
        int last = pageLast;
        std::string text = BuildReportText(project, table, first, last);
        if (pageNumber == pageCount) {
            // Empty lines in place of the missing rows keep the page line where
            // it stands on a full page.
            for (int filler = 0; filler < kRowsPerPage - 1 - (last - first); ++filler) {
                text.append(report_layout::kMissingRowFiller);
            }
        }
        for (int lineEnd = 0; lineEnd < report_layout::kLineEndsBeforePageLine; ++lineEnd) {
            text.append(report_layout::kLineEnd);
        }
        text.append(report_layout::kPageLinePrefix).append(std::to_string(pageNumber));
        pages.push_back(std::move(text));

        // The next page follows the page's own range, not the lowered last row,
        // so that no row of the next page is skipped.
        first += kRowsPerPage;
        pageLast = std::min(pageLast + kRowsPerPage, count - 1);
    }
    return pages;
}

}  // namespace tessary
