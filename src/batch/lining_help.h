#pragma once

#include <string>
#include <string_view>

namespace tessary {

// A help text with the catalogue's lining codes put in its marks: "{codes}"
// as a designer's list gives them ("GRASS, BTGFM, PSRM, RRTP1, RRTP3, CONC"),
// "{trial order}" in the order of the trials and "{shear linings}" for those
// judged by shear ("GRASS, BTGFM and PSRM"). A line that grows past the help's
// width breaks at its last blank before it.
[[nodiscard]] std::string WithLiningCodes(std::string_view help);

}  // namespace tessary
