#pragma once

#include <string>
#include <string_view>

#include "model/cell.h"

namespace tessary {

// The return period of a project that says none.
inline constexpr std::string_view kDefaultReturnPeriod = "25";

// The project header as the designer typed it, each item a cell that reads
// its text as it is set: the station limits as stations, the return period
// as a number. The segment count lives with the rows in SegmentTable.
struct Project {
    Cell pn;  // project number
    Cell co;  // county
    // Design return period, years. The Tessary project file keeps it; the
    // older project file does not, and a load of one leaves it to the caller.
    Cell drp = std::string(kDefaultReturnPeriod);
    Cell lsl;            // lower station limit
    Cell usl;            // upper station limit
    Cell ProjectDesc;    // description, CR LF between lines
    Cell entryDateText;  // the entry-date item of the last file read

    friend bool operator==(const Project&, const Project&) = default;
};

}  // namespace tessary
