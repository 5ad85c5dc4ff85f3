// tessary-batch as scripts run it: a real process with its standard streams,
// and one killed in the middle of a save.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_folder.h"

extern char** environ;

namespace tessary {
namespace {

namespace fs = std::filesystem;

constexpr const char* kHeaderLine =
    "start_station,end_station,location,drainage_area,discharge,slope,erosion_index,"
    "bottom_width,left_side_slope,right_side_slope\n";
constexpr const char* kRowEnd = ",12+50,RT,4.2,12.5,0.012,3,2,3,3\n";

// Where a started program's standard streams lead.
struct Streams {
    fs::path input = "/dev/null";
    fs::path output = "/dev/null";
    int inputFd = -1;         // standard input from this descriptor instead
    int outputFd = -1;        // standard output to this descriptor instead
    std::vector<int> closed;  // descriptors the program starts without

    static Streams OutputTo(fs::path output) {
        return {"/dev/null", std::move(output), -1, -1, {}};
    }
    static Streams OutputToDescriptor(int fd) { return {"/dev/null", "/dev/null", -1, fd, {}}; }
    static Streams Closing(int fd, fs::path output = "/dev/null") {
        return {"/dev/null", std::move(output), -1, -1, {fd}};
    }
};

class ProgramTest : public test::TempFolder {
  protected:
    // Starts tessary-batch with standard error on a file, with the signal
    // dispositions a shell gives it.
    pid_t Start(const std::vector<std::string>& arguments, const Streams& streams) {
        std::vector<std::string> all = {TESSARY_BATCH};
        all.insert(all.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        argv.reserve(all.size() + 1);
        for (std::string& argument : all) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        if (streams.inputFd >= 0) {
            posix_spawn_file_actions_adddup2(&files, streams.inputFd, STDIN_FILENO);
        } else {
            posix_spawn_file_actions_addopen(&files, STDIN_FILENO, streams.input.c_str(), O_RDONLY,
                                             0);
        }
        if (streams.outputFd >= 0) {
            posix_spawn_file_actions_adddup2(&files, streams.outputFd, STDOUT_FILENO);
        } else {
            posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, streams.output.c_str(),
                                             O_WRONLY | O_CREAT | O_TRUNC, 0644);
        }
        const std::string errors = Path("stderr").string();
        posix_spawn_file_actions_addopen(&files, STDERR_FILENO, errors.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        for (const int fd : streams.closed) {
            posix_spawn_file_actions_addclose(&files, fd);
        }
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t defaults;
        sigemptyset(&defaults);
        sigaddset(&defaults, SIGPIPE);
        posix_spawnattr_setsigdefault(&attributes, &defaults);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
        pid_t pid = -1;
        EXPECT_EQ(posix_spawn(&pid, argv[0], &files, &attributes, argv.data(), environ), 0);
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&files);
        return pid;
    }
    pid_t Start(const std::vector<std::string>& arguments, const fs::path& input,
                const fs::path& output, int inputFd = -1) {
        return Start(arguments, Streams{input, output, inputFd, -1, {}});
    }

    // The wait status of a process.
    static int Wait(pid_t pid) {
        int status = 0;
        EXPECT_EQ(::waitpid(pid, &status, 0), pid);
        return status;
    }

    // The exit status of a whole run; -1 for a program ended by a signal.
    int Run(const std::vector<std::string>& arguments, const Streams& streams) {
        const int status = Wait(Start(arguments, streams));
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    int Run(const std::vector<std::string>& arguments, const fs::path& input,
            const fs::path& output) {
        return Run(arguments, Streams{input, output, -1, -1, {}});
    }

    // Whether the process has a file of this folder open other than `except`:
    // the file a save is writing, named or not.
    bool IsWritingHere(pid_t pid, const std::vector<std::string>& except) const {
        std::error_code error;
        for (fs::directory_iterator it("/proc/" + std::to_string(pid) + "/fd", error), end;
             !error && it != end; it.increment(error)) {
            std::error_code ignored;
            const std::string target = fs::read_symlink(it->path(), ignored).string();
            if (target.starts_with(folder_.string() + "/") &&
                std::none_of(except.begin(), except.end(), [&](const std::string& name) {
                    return target == Path(name).string();
                })) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(ProgramTest, DashReadsStandardInputAndWritesTheReportToStandardOutput) {
    const fs::path csv =
        Write("segments.csv", std::string(kHeaderLine) + "10+00" + kRowEnd + "12+50" + kRowEnd);
    EXPECT_EQ(
        Run({"design", "-", "-o", Path("p.tsy").string(), "--report", "-"}, csv, Path("stdout")), 0)
        << Read(Path("stderr"));
    const std::string report = Read(Path("stdout"));
    EXPECT_NE(report.find("DITCH DESIGN"), std::string::npos);
    EXPECT_EQ(report.find("1\t10+00"), std::string::npos);  // no row lines among the report
    EXPECT_EQ(Run({"check", Path("p.tsy").string()}, "/dev/null", Path("stdout")), 0);
    EXPECT_EQ(Read(Path("stdout")), "2\n");
    EXPECT_FALSE(fs::exists(Path("-")));
}

// Without a project the rows go from the CSV to the results as they come,
// and so do compare's lines: they appear while the CSV is still being
// written, which a program that read it all first could not give.
TEST_F(ProgramTest, ResultsStreamWhileTheCsvIsStillComing) {
    struct Case {
        std::vector<std::string> command;
        const char* rowsSoFar;  // the output once the rows written so far are through
        const char* lastRow;    // the output's end once the last row is through
    };
    const Case cases[] = {
        {{"design", "-", "--results", "-"},
         "\r\n1999,12+50,RT,4.2,12.5,0.012,3,2,3,3,stored,,Grass,",
         "\r\n2000,12+50,RT,4.2,12.5,0.012,3,2,3,3,stored,,Grass,0.083,1.61,1.3,1.8,0.000,"
         "0.9787899955619299,2.589023228,2.6451263700479735\r\n"},
        {{"compare", "-"}, "\n2000,CONC,stable,", "\n2001,CONC,stable,0.013,0.5419802968584689,"},
    };
    for (const Case& c : cases) {
        for (const char* jobs : {"1", "2"}) {
            SCOPED_TRACE(c.command.front() + " --jobs " + jobs);
            int pipe[2];
            ASSERT_EQ(::pipe2(pipe, O_CLOEXEC), 0);
            std::vector<std::string> arguments = c.command;
            arguments.insert(arguments.end(), {"--jobs", jobs});
            const pid_t pid = Start(arguments, "", Path("stdout"), pipe[0]);
            ::close(pipe[0]);
            std::string rows = kHeaderLine;
            for (int i = 0; i < 2000; ++i) {
                rows += std::to_string(i) + kRowEnd;
            }
            ASSERT_EQ(::write(pipe[1], rows.data(), rows.size()),
                      static_cast<ssize_t>(rows.size()));
            // The CSV is not over yet: the pipe stays open until its rows are seen.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
            while (Read(Path("stdout")).find(c.rowsSoFar) == std::string::npos &&
                   std::chrono::steady_clock::now() < deadline) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            const std::string before = Read(Path("stdout"));
            EXPECT_NE(before.find(c.rowsSoFar), std::string::npos);
            const std::string last = "2000" + std::string(kRowEnd);
            ASSERT_EQ(::write(pipe[1], last.data(), last.size()),
                      static_cast<ssize_t>(last.size()));
            ::close(pipe[1]);
            const int status = Wait(pid);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Read(Path("stderr"));
            const std::string after = Read(Path("stdout"));
            EXPECT_TRUE(after.starts_with(before));
            EXPECT_NE(after.find(c.lastRow, after.size() - 300), std::string::npos)
                << after.substr(after.size() - 300);
        }
    }
}

TEST_F(ProgramTest, FullStandardOutputHasItsOwnStatus) {
    const fs::path csv = Write("segments.csv", std::string(kHeaderLine) + "10+00" + kRowEnd);
    EXPECT_EQ(Run({"design", csv.string(), "-o", Path("p.tsy").string()}, "/dev/null", "/dev/full"),
              4);
    EXPECT_EQ(Read(Path("stderr")), "standard output could not be written\n");
    EXPECT_EQ(Run({"check", Path("p.tsy").string()}, "/dev/null", "/dev/full"), 4);
    EXPECT_EQ(Run({"report", Path("p.tsy").string()}, "/dev/null", "/dev/full"), 4);

    // A results file is whole all the same: its rows never wait on the row
    // lines of standard output, and an earlier file is never replaced by a
    // part of one.
    std::string rows = kHeaderLine;
    for (int i = 0; i < 2000; ++i) {
        rows += std::to_string(i) + kRowEnd;
    }
    const std::string many = Write("many.csv", rows).string();
    ASSERT_EQ(
        Run({"design", many, "--results", Path("whole.csv").string()}, "/dev/null", Path("lines")),
        0);
    for (const bool project : {false, true}) {
        SCOPED_TRACE(project ? "with a project" : "results only");
        Write("results.csv", "earlier results\r\n");
        std::vector<std::string> arguments = {"design", many, "--results",
                                              Path("results.csv").string()};
        if (project) {
            arguments.insert(arguments.end(), {"-o", Path("q.tsy").string()});
        }
        EXPECT_EQ(Run(arguments, "/dev/null", "/dev/full"), 4);
        EXPECT_TRUE(Read(Path("results.csv")) == Read(Path("whole.csv")));
    }
}

// Rows that hold, but for every hundredth, which has no discharge and gives
// a message.
std::string Survey(int rows) {
    std::string csv = kHeaderLine;
    for (int i = 0; i < rows; ++i) {
        csv += std::to_string(i) + (i % 100 == 1 ? ",12+50,RT,4.2,,0.012,3,2,3,3\n" : kRowEnd);
    }
    return csv;
}

// Standard input read as "-" is the file of an output however that is
// named: the CSV would be replaced by what it gave.
TEST_F(ProgramTest, StandardInputIsNeverReplacedByAnOutput) {
    const std::string csv = Survey(10);
    const fs::path survey = Write("survey.csv", csv);
    const std::vector<std::string> outputs[] = {
        {"--results", survey.string()},
        {"-o", survey.string()},
        {"--results", "/dev/stdin"},
        {"-o", Path("p.tsy").string(), "--report", survey.string()},
    };
    for (const std::vector<std::string>& output : outputs) {
        SCOPED_TRACE(output.front() + " " + output.back());
        std::vector<std::string> arguments = {"design", "-"};
        arguments.insert(arguments.end(), output.begin(), output.end());
        EXPECT_EQ(Run(arguments, survey, Path("stdout")), 2);
        EXPECT_NE(Read(Path("stderr")).find(" would replace the segments CSV\n"), std::string::npos)
            << Read(Path("stderr"));
        EXPECT_TRUE(Read(survey) == csv);
        EXPECT_EQ(FolderContents(), (std::vector<std::string>{"stderr", "stdout", "survey.csv"}));
    }
    EXPECT_EQ(Run({"design", "-", "--results", Path("r.csv").string()}, survey, Path("stdout")), 1);
    EXPECT_TRUE(Read(Path("r.csv")).starts_with("start_station,"));
}

// Started with a standard descriptor closed, the program writes no row line
// or message into a file it opens in its place: each stream fails as a
// closed one does, and the results are whole.
TEST_F(ProgramTest, ClosedStandardDescriptorsAreTakenByNoFile) {
    const std::string survey = Write("survey.csv", Survey(2000)).string();
    const std::string results = Path("results.csv").string();
    ASSERT_EQ(Run({"design", survey, "--results", results}, Streams::OutputTo(Path("lines"))), 1);
    const std::string whole = Read(Path(results));
    const std::string lines = Read(Path("lines"));
    ASSERT_NE(Read(Path("stderr")), "");
    fs::remove(results);

    EXPECT_EQ(Run({"design", survey, "--results", results}, Streams::Closing(STDOUT_FILENO)), 4);
    EXPECT_TRUE(Read(results) == whole);
    EXPECT_TRUE(Read(Path("stderr"))
                    .ends_with("row 1902: Field Discharge (cfs) is empty!\n"
                               "standard output could not be written\n"));
    fs::remove(results);

    EXPECT_EQ(Run({"design", survey, "--results", results},
                  Streams::Closing(STDERR_FILENO, Path("stdout"))),
              1);
    EXPECT_TRUE(Read(results) == whole);
    EXPECT_TRUE(Read(Path("stdout")) == lines);
    EXPECT_EQ(Read(Path("stderr")), "");

    Write("results.csv", "earlier results\r\n");
    EXPECT_EQ(
        Run({"design", "-", "--results", results}, Streams::Closing(STDIN_FILENO, Path("stdout"))),
        2);
    EXPECT_EQ(Read(Path("stderr")), "standard input: reading failed: bad file descriptor\n");
    EXPECT_EQ(Read(results), "earlier results\r\n");
}

// A reader that goes away (as "| head -1" does) ends neither the program nor
// its results file: standard output failed, and the status says so.
TEST_F(ProgramTest, ReaderClosingThePipeLeavesTheResultsWhole) {
    const std::string survey = Write("survey.csv", Survey(2000)).string();
    const std::string results = Path("results.csv").string();
    ASSERT_EQ(Run({"design", survey, "--results", results}, "/dev/null", "/dev/null"), 1);
    const std::string whole = Read(results);
    fs::remove(results);
    const std::vector<std::string> commands[] = {
        {"design", survey, "--results", results},
        {"design", survey, "--results", results, "--jobs", "2"},
        {"design", survey, "-o", Path("p.tsy").string(), "--results", results},
        {"compare", survey},
    };
    for (const std::vector<std::string>& command : commands) {
        SCOPED_TRACE(command.back());
        int pipe[2];
        ASSERT_EQ(::pipe2(pipe, O_CLOEXEC), 0);
        ::close(pipe[0]);
        EXPECT_EQ(Run(command, Streams::OutputToDescriptor(pipe[1])), 4);
        ::close(pipe[1]);
        EXPECT_TRUE(Read(Path("stderr")).ends_with("standard output could not be written\n"));
        if (command.front() == "design") {
            EXPECT_TRUE(Read(results) == whole);
            fs::remove(results);
        }
    }
}

// Killed at any moment of a large save, the program leaves the earlier file
// whole (or, once the new one is in place, the new one) and no temporary file.
TEST_F(ProgramTest, KilledDuringASaveLeavesTheEarlierFileAndNoTemporaryFile) {
    constexpr int kRows = 8;
    std::string csv = kHeaderLine;
    for (int i = 0; i < kRows; ++i) {
        csv += std::string(std::size_t{2} << 20, 'S') + std::to_string(i) + kRowEnd;
    }
    Write("segments.csv", csv);
    csv.clear();
    const std::string earlier = "an earlier project\r\n";
    struct Case {
        int signal;
        std::chrono::milliseconds delay;
    };
    using std::chrono::milliseconds;
    const Case cases[] = {{SIGKILL, milliseconds(0)},  {SIGKILL, milliseconds(20)},
                          {SIGKILL, milliseconds(60)}, {SIGTERM, milliseconds(0)},
                          {SIGTERM, milliseconds(30)}, {SIGHUP, milliseconds(10)},
                          {SIGINT, milliseconds(10)}};
    // Without unnamed files a program killed outright leaves its named
    // temporary file (a later save removes it once it is old).
    const int unnamed = ::open(folder_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    const bool unnamedFiles = unnamed >= 0;
    if (unnamedFiles) {
        ::close(unnamed);
    }
    for (const Case& c : cases) {
        if (c.signal == SIGKILL && !unnamedFiles) {
            continue;
        }
        SCOPED_TRACE(std::string(strsignal(c.signal)) + " after " +
                     std::to_string(c.delay.count()) + " ms");
        Write("p.tsy", earlier);
        const pid_t pid =
            Start({"design", Path("segments.csv").string(), "-o", Path("p.tsy").string()},
                  "/dev/null", "/dev/null");
        // On a loaded machine this thread may not run again before the
        // program has saved and ended: then there was nothing to kill, and
        // the file it left must be whole.
        int status = 0;
        bool endedUnseen = false;
        while (!IsWritingHere(pid, {"segments.csv", "stderr"})) {
            const pid_t ended = ::waitpid(pid, &status, WNOHANG);
            ASSERT_GE(ended, 0);
            if (ended == pid) {
                endedUnseen = true;
                break;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        if (!endedUnseen) {
            std::this_thread::sleep_for(c.delay);
            ::kill(pid, c.signal);
            status = Wait(pid);
        }

        EXPECT_EQ(FolderContents(), (std::vector<std::string>{"p.tsy", "segments.csv", "stderr"}));
        const std::string after = Read(Path("p.tsy"));
        if (endedUnseen) {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
            EXPECT_NE(after, earlier);
        }
        if (c.delay.count() == 0 && !endedUnseen) {
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal);
            EXPECT_EQ(after, earlier);
        } else if (after != earlier) {
            // The save had finished: the new file is whole.
            EXPECT_EQ(Run({"check", Path("p.tsy").string()}, "/dev/null", Path("stdout")), 0);
            EXPECT_EQ(Read(Path("stdout")), std::to_string(kRows) + "\n");
            fs::remove(Path("stdout"));
        }
    }
}

}  // namespace
}  // namespace tessary
