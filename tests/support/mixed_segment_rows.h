#pragma once

namespace tessary::test {

// The data rows of a segment CSV (after its header line) with one row of
// each way a row can end; rows 2, 5 and 6 are left out.
inline constexpr const char* kMixedRows =
    "10+00,12+50,RT,4.2,12.5,0.012,3,2,3,3,\r\n"         // grass holds
    "12+50,15+00,LT,1,,0.02,3,2,3,3,\r\n"                // discharge left empty
    "15+00,17+50,RT,3.1,8.6,0.021,3,0,0,0,\r\n"          // no width at all: grass is assumed
    "17+50,20+00,LT,7.0,20.0,0.05,5,2,4,4,RRTP3\r\n"     // designer's riprap accepted
    "20+00,22+50,LT,17.5,50.0,0.05,5,2,3,3,RRTP3\r\n"    // designer's riprap rejected
    "22+50,25+00,MED,3.1,8.6,0.021,3,0,0,0,GRASS\r\n"    // designer's grass fails
    "25+00,27+50,MED,52.5,149.9,0.0769,2,4.5,2,3,\r\n";  // concrete

}  // namespace tessary::test
