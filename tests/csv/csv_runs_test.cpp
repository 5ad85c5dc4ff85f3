#include "csv/csv_runs.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "csv/csv_records.h"

namespace tessary {
namespace {

struct Records {
    std::vector<CsvRecord> records;
    std::optional<CsvError> error;
};

// Reads bytes that begin at `firstLine` into their records, up to a fault.
bool ReadInto(Records& read, std::string_view bytes, std::int64_t firstLine) {
    CsvRecordReader reader(
        std::size_t{1} << 20,
        [&read](CsvRecord& record) {
            read.records.push_back(record);
            return std::optional<CsvError>();
        },
        firstLine);
    if (!reader.Feed(bytes) || !reader.Finish()) {
        read.error = reader.Error();
        return false;
    }
    return true;
}

// The runs cut from the text fed in pieces of `pieceSize`, each run full at
// `perRun` records; with `waits`, the whole records go on after every piece,
// as while a pipe has nothing more yet.
std::vector<CsvRun> Runs(std::string_view text, std::size_t pieceSize, std::int64_t perRun,
                         bool waits) {
    CsvRunCutter cutter([perRun](std::int64_t records, std::size_t) { return records >= perRun; });
    std::vector<CsvRun> runs;
    for (std::size_t i = 0; i < text.size(); i += pieceSize) {
        cutter.Feed(text.substr(i, pieceSize));
        while (std::optional<CsvRun> run = cutter.TakeRun()) {
            runs.push_back(std::move(*run));
        }
        while (std::optional<CsvRun> run = waits ? cutter.TakeWholeRecords() : std::nullopt) {
            runs.push_back(std::move(*run));
        }
    }
    while (std::optional<CsvRun> run = cutter.TakeRest()) {
        runs.push_back(std::move(*run));
    }
    return runs;
}

// The runs read each on its own from its first line, up to the first fault;
// `counted` sums the records the runs say they hold.
Records ReadRuns(const std::vector<CsvRun>& runs, std::int64_t& counted) {
    Records read;
    counted = 0;
    for (const CsvRun& run : runs) {
        const std::size_t before = read.records.size();
        if (!ReadInto(read, run.bytes, run.firstLine)) {
            break;
        }
        EXPECT_EQ(static_cast<std::int64_t>(read.records.size() - before), run.records);
        counted += run.records;
    }
    return read;
}

// Each run read on its own gives the records, their lines and the first
// fault of the text read whole, however the text comes and wherever it is
// cut: quoted fields with line breaks, doubled quotes, CR LF, CR and LF line
// ends, blank lines, a last line without its end, and faults that a run
// must find as the reader of the whole text does.
TEST(CsvRunCutter, RunsReadOnTheirOwnGiveTheRecordsOfTheWholeText) {
    const std::vector<std::string> texts = {
        "a,b\n1,2\n3,4\n",
        "a,b\r\n1,2\r\n\r\n3,4",
        "a\r1\r\r2\r",
        "h\n\"x\ny\",1\n\"q\"\"\r\nz\"\n\"\"\n2\n",
        "\n\r\nh\n\n1\n \n",
        "h,i\r\n\"a\r\n\r\nb\",\"c,\"\"d\"\"\"\r\n3,\"\r\"\r\n",
        "h\n1\n\"unclosed\n2\n3\n",
        "h\n1\n2,a\"b\n\"c\n3\n",
        "h\n1\n\"q\"x\n4\n",
    };
    for (const std::string& text : texts) {
        Records whole;
        ReadInto(whole, text, 1);
        for (const std::size_t pieceSize :
             {std::size_t{1}, std::size_t{2}, std::size_t{5}, text.size()}) {
            for (const std::int64_t perRun : {1, 2, 3}) {
                for (const bool waits : {false, true}) {
                    SCOPED_TRACE(testing::Message()
                                 << testing::PrintToString(text) << " in pieces of " << pieceSize
                                 << ", " << perRun << " a run" << (waits ? ", waiting" : ""));
                    std::int64_t counted = 0;
                    const Records cut = ReadRuns(Runs(text, pieceSize, perRun, waits), counted);
                    EXPECT_EQ(cut.records, whole.records);
                    EXPECT_EQ(cut.error, whole.error);
                    if (!whole.error) {
                        EXPECT_EQ(counted, static_cast<std::int64_t>(whole.records.size()));
                    }
                }
            }
        }
    }
}

// A run is cut once it is full, and holds only whole records.
TEST(CsvRunCutter, RunsGoWhenFullAndHoldWholeRecords) {
    CsvRunCutter cutter([](std::int64_t records, std::size_t) { return records >= 2; });
    cutter.Feed("h\n\"a\n");
    EXPECT_FALSE(cutter.TakeRun());
    EXPECT_EQ(cutter.TakeWholeRecords()->bytes, "h\n");
    cutter.Feed("b\"\n2\n3");
    const std::optional<CsvRun> run = cutter.TakeRun();
    ASSERT_TRUE(run);
    EXPECT_EQ(run->bytes, "\"a\nb\"\n2\n");
    EXPECT_EQ(run->firstLine, 2);
    EXPECT_EQ(run->records, 2);
    EXPECT_EQ(cutter.UnendedBytes(), 1u);
    EXPECT_FALSE(cutter.TakeRun());
    EXPECT_FALSE(cutter.TakeWholeRecords());
    const std::optional<CsvRun> rest = cutter.TakeRest();
    ASSERT_TRUE(rest);
    EXPECT_EQ(rest->bytes, "3");
    EXPECT_EQ(rest->firstLine, 5);
    EXPECT_FALSE(cutter.TakeRest());
}

}  // namespace
}  // namespace tessary
