/*
 * Parses a CSV text with CsvRecordReader and turns each record after the first into a map keyed by
 * the first record's names.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "csv/csv_records.h"

namespace tessary::test {

// The lines of a CSV text, each as its cells by column name.
inline std::vector<std::map<std::string, std::string>> CsvLines(const std::string& csv) {
    std::vector<std::vector<std::string>> records;
    CsvRecordReader reader(std::size_t{1} << 20, [&records](CsvRecord& record) {
        records.push_back(record.fields);
        return std::optional<CsvError>();
    });
    // A failed parse fails the test but does not stop it; the records read so far are still
    // returned.
    EXPECT_TRUE(reader.Feed(csv) && reader.Finish());
    std::vector<std::map<std::string, std::string>> lines;
    for (std::size_t i = 1; i < records.size(); ++i) {
        std::map<std::string, std::string>& line = lines.emplace_back();
        for (std::size_t c = 0; c < records[0].size(); ++c) {
            // A record shorter than the header throws here.
            line[records[0][c]] = records[i].at(c);
        }
    }
    return lines;
}

}  // namespace tessary::test
