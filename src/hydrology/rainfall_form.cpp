/*
 * Finds out from the first line which of three forms a rainfall text has, and hands the whole text
 * to the reader of that form. That reader starts again from the beginning, so nothing parsed here
 * is passed on.
 */
#include <string>

#include "hydrology/rainfall_reader.h"
#include "hydrology/rainfall_text.h"
#include "model/number_text.h"

namespace tessary {

Refusable<Rainfall> ReadRainfall(std::string_view text, std::string_view fileName) {
    const Refusable<std::vector<RainfallLine>> lines = FilledRainfallLines(text);
    if (!lines) {
        return lines.Refused();
    }
    const RainfallLine& first = lines->front();
    // Tested on the raw line before it is cut into cells, as the NOAA title is a sentence and not
    // a row of column names.
    if (StartsWithNoCase(TrimBlanks(first.text), "Point precipitation frequency estimates")) {
        return ReadNoaaRainfall(text, fileName);
    }
    const Refusable<std::vector<std::string>> cells = ReadCells(first, CellDelimiterOf(first.text));
    if (!cells) {
        return cells.Refused();
    }
    if (IsIdfEquationHeader(*cells)) {
        return ReadIdfEquationCsv(text, fileName);
    }
    if (IsIntensityTableHeader(*cells)) {
        return ReadIntensityTable(text, fileName);
    }
    return Refusal{first.number,
                   "not a rainfall: neither an NOAA Atlas 14 table (\"Point precipitation "
                   "frequency estimates ...\"), nor IDF equations (\"return_period,B,D,E\"), "
                   "nor a table of intensities (\"minutes,2,10,25\")"};
}

}  // namespace tessary
