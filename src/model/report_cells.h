#pragma once

namespace tessary {

// The widths, in characters, of the report's cells that print a segment's
// reformatted inputs. The report lays its row lines out with them; Calculate
// refuses an input whose stored text would not fit, since a longer one runs
// into the next column.
inline constexpr int kDrainageAreaCellWidth = 7;
inline constexpr int kDischargeCellWidth = 8;
inline constexpr int kSlopeCellWidth = 8;
inline constexpr int kErosionIndexCellWidth = 6;

}  // namespace tessary
