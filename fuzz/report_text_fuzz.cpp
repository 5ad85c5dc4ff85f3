// Whatever project file the reader accepts gives a report, whole or in part,
// and its printed pages, each with the report's title.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "files/project_file.h"
#include "report/report_pages.h"
#include "report/report_text.h"

namespace {

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    tessary::ProjectLoad loaded = tessary::ReadProjectFile(bytes);
    if (!loaded) {
        return 0;
    }
    const tessary::SegmentTable& table = loaded->table;
    const int count = table.SegmentCount();
    // The whole report, as View Report shows it, and a part of it.
    for (const int first : {0, count / 2}) {
        int last = count - 1;
        const std::string report = tessary::BuildReportText(loaded->header, table, first, last);
        Require(report.find("DITCH DESIGN") != std::string::npos);
        Require(report.ends_with("\r\n"));
        Require(last <= count - 1);
    }
    const std::vector<std::string> pages = tessary::BuildPrintPages(loaded->header, table);
    for (const std::string& page : pages) {
        Require(page.find("DITCH DESIGN") != std::string::npos);
    }
    return 0;
}
