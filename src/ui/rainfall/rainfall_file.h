#pragma once

#include <string>

#include "files/project_rainfall.h"

namespace tessary::ui {

// A rainfall file the designer chose, read whole and by the reader of its
// form; its name without the folder and the day it was last changed go with
// it. A file that cannot be read is refused with why, a text its reader
// refuses with the line and the reason. Touches nothing of the window.
[[nodiscard]] Refusable<ProjectRainfall> ReadRainfallFile(RainfallForm form,
                                                          const std::string& path);

}  // namespace tessary::ui
