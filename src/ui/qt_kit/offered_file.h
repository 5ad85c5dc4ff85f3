#pragma once

#include <string>
#include <string_view>

namespace tessary::ui {

inline constexpr std::string_view kPdfFilter = "PDF files (*.pdf)";

// The file an export offers beside the project file: "R-2291-design-sheets.pdf"
// for the project "R-2291.tsy", `what` "design-sheets" and `extension` ".pdf".
[[nodiscard]] std::string OfferedFileBeside(const std::string& projectFile, const std::string& what,
                                            std::string_view extension);

// The name with `extension` added, unless it ends in it already, in capitals or not.
[[nodiscard]] std::string WithExtension(std::string path, std::string_view extension);

}  // namespace tessary::ui
