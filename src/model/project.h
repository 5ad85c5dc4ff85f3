#pragma once

#include <string>

namespace tessary {

// The project header as the designer typed it. The segment count lives with
// the rows in SegmentTable.
struct Project {
    std::string pn;             // project number
    std::string co;             // county
    std::string drp = "25";     // design return period, years; never saved in the file
    std::string lsl;            // lower station limit
    std::string usl;            // upper station limit
    std::string ProjectDesc;    // description, CR LF between lines
    std::string entryDateText;  // the entry-date item of the last file read

    friend bool operator==(const Project&, const Project&) = default;
};

}  // namespace tessary
