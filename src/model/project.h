#pragma once

#include <string>
#include <string_view>

namespace tessary {

// The return period of a project that says none.
inline constexpr std::string_view kDefaultReturnPeriod = "25";

// The project header as the designer typed it. The segment count lives with
// the rows in SegmentTable.
struct Project {
    std::string pn;  // project number
    std::string co;  // county
    // Design return period, years. The Tessary project file keeps it; the
    // older project file does not, and a load of one leaves it to the caller.
    std::string drp = std::string(kDefaultReturnPeriod);
    std::string lsl;            // lower station limit
    std::string usl;            // upper station limit
    std::string ProjectDesc;    // description, CR LF between lines
    std::string entryDateText;  // the entry-date item of the last file read

    friend bool operator==(const Project&, const Project&) = default;
};

}  // namespace tessary
