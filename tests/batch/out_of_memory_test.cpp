// Memory that runs out, as a low `ulimit -v` makes it: every allocation of
// a given size or more fails while a command runs. (Under the sanitizers a
// real limit on address space stops the program before main, so the failure
// is made here.) The command ends with its message and status 3, and every
// earlier file stays as it was.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "support/batch_outcome.h"
#include "support/temp_folder.h"

namespace {

constexpr std::size_t kNoneRefused = SIZE_MAX;
std::atomic<std::size_t> gRefusedBytes = kNoneRefused;
// Refused only on the threads that design or compare the rows, not on the
// one that reads them.
std::atomic<bool> gOnlyOnWorkers = false;
const std::thread::id gMainThread = std::this_thread::get_id();

}  // namespace

void* operator new(std::size_t size) {
    if (size >= gRefusedBytes && (!gOnlyOnWorkers || std::this_thread::get_id() != gMainThread)) {
        throw std::bad_alloc();
    }
    if (void* block = std::malloc(size == 0 ? 1 : size)) {
        return block;
    }
    throw std::bad_alloc();
}

// The blocks come from malloc above: freeing them is no mismatch, which an
// optimiser inlining these into a `new` of its own would otherwise claim.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
#pragma GCC diagnostic pop

namespace tessary {
namespace {

constexpr const char* kHeaderLine =
    "start_station,end_station,location,drainage_area,discharge,slope,erosion_index,"
    "bottom_width,left_side_slope,right_side_slope,lining\r\n";
constexpr const char* kOutOfMemory =
    "Out of memory: the command stopped, and no file was written or replaced.\n";

class OutOfMemory : public test::TempFolder {
  protected:
    // A row of a side two megabytes long: as a 2 MB CSV did under `ulimit -v 200000`.
    std::string Csv() {
        std::string rows = kHeaderLine;
        for (int i = 0; i < 40; ++i) {
            rows += "10+00,12+50,RT,4.2,12.5,0.012,3,2,3,3,\r\n";
        }
        rows += "12+50,15+00,\"" + std::string(std::size_t{2} << 20, 'L') +
                "\",4.2,12.5,0.012,3,2,3,3,\r\n";
        return Write("segments.csv", rows).string();
    }

    static test::Outcome RunShort(std::vector<std::string> arguments, std::size_t refusedBytes) {
        gRefusedBytes = refusedBytes;
        test::Outcome outcome = test::Batch(std::move(arguments));
        gRefusedBytes = kNoneRefused;
        return outcome;
    }
};

TEST_F(OutOfMemory, EndsTheCommandWithItsMessageAndReplacesNothing) {
    const std::string csv = Csv();
    const std::vector<std::vector<std::string>> commands = {
        {"design", csv, "-o", Path("p.tsy").string(), "--report", Path("r.txt").string()},
        {"design", csv, "-o", Path("p.tsy").string(), "--jobs", "4"},
        {"design", csv, "--results", Path("results.csv").string(), "--jobs", "1"},
        {"design", csv, "--results", Path("results.csv").string(), "--jobs", "4"},
        {"compare", csv, "--jobs", "4"},
    };
    for (const std::vector<std::string>& command : commands) {
        SCOPED_TRACE(command[0] + " " + command[2] + " " + command.back());
        Write("p.tsy", "earlier project");
        Write("r.txt", "earlier report");
        Write("results.csv", "earlier results");
        const test::Outcome outcome = RunShort(command, std::size_t{3} << 19);  // 1.5 MB
        EXPECT_EQ(outcome.status, 3);
        EXPECT_TRUE(outcome.err.ends_with(kOutOfMemory)) << outcome.err;
        EXPECT_EQ(Read(Path("p.tsy")), "earlier project");
        EXPECT_EQ(Read(Path("r.txt")), "earlier report");
        EXPECT_EQ(Read(Path("results.csv")), "earlier results");
        EXPECT_EQ(FolderContents(),
                  (std::vector<std::string>{"p.tsy", "r.txt", "results.csv", "segments.csv"}));
    }
    // With memory enough, the same command runs.
    EXPECT_EQ(test::Batch(commands[1]).status, 0);
}

// The lines of a batch of rows outgrow what memory gives on the thread that
// compares them: the comparison stops as a whole, rather than printing what fitted.
TEST_F(OutOfMemory, ComparisonLinesAreNeverCutShort) {
    std::string rows = kHeaderLine;
    for (int i = 0; i < 500; ++i) {
        rows += "10+00,12+50,RT,4.2,12.5,0.012,3,2,3,3,\r\n";
    }
    const std::string csv = Write("rows.csv", rows).string();
    gOnlyOnWorkers = true;
    const test::Outcome outcome =
        RunShort({"compare", csv, "--jobs", "4"}, std::size_t{1} << 16);  // 64 kB
    gOnlyOnWorkers = false;
    EXPECT_EQ(outcome.status, 3);
    EXPECT_TRUE(outcome.err.ends_with(kOutOfMemory)) << outcome.err;
    EXPECT_TRUE(outcome.out.empty()) << outcome.out.size() << " bytes";
}

}  // namespace
}  // namespace tessary
