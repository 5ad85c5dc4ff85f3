/*
 * Runs SaveFileAtomically against real files in a temporary folder and checks that the target ends
 * up with either its earlier content or the whole new one. Nearly every test also lists the
 * folder, since a temporary file left behind counts as a failure too. SaveOperations holds the
 * single steps as replaceable functions; tests swap one of them to force an error, a half-written
 * file or the route through a named temporary file. Refusals are checked by the step that failed
 * and by the reason given. Write protection and signals need another process or user, so those
 * tests judge the outcome from outside.
 */
#include "files/safe_save.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "support/ordinary_user.h"
#include "support/temp_folder.h"

namespace tessary {
namespace {

namespace fs = std::filesystem;

// Content of the file before a save; the tests compare it in full to show that a failed save
// changed nothing.
const std::string kEarlier = "\"P\",\"C\",\"L\",\"U\",\"D\",1,\"E\"\r\n" + std::string(18, ',');

// Replaces createUnnamed to force the named route. The error code matters: "not supported" makes
// the save fall back, while a full disk at the same step ends it.
CreatedFile NoUnnamedFiles(const fs::path&) {
    return {-1, std::make_error_code(std::errc::operation_not_supported)};
}

class SafeSaveTest : public test::TempFolder {
  protected:
    // Only names the file; a test that needs an earlier one writes it first.
    [[nodiscard]] fs::path Target() const { return Path("ditch.prj"); }
};

TEST_F(SafeSaveTest, CreatesANewFile) {
    const SaveResult result = SaveFileAtomically(Target(), "abc\r\n");
    ASSERT_TRUE(result.Ok());
    EXPECT_EQ(Read(Target()), "abc\r\n");
    EXPECT_EQ(FolderContents(), std::vector<std::string>{"ditch.prj"});
}

TEST_F(SafeSaveTest, ReplacesAnExistingFileKeepingItsMode) {
    // Far longer than the new content, so any remainder of the old file would show.
    Write("ditch.prj", std::string(10000, 'o'));
    ASSERT_EQ(::chmod(Target().c_str(), 0640), 0);
    ASSERT_TRUE(SaveFileAtomically(Target(), "new").Ok());
    EXPECT_EQ(Read(Target()), "new");
    struct stat status {};
    ASSERT_EQ(::stat(Target().c_str(), &status), 0);
    // The mask drops the file type bits of st_mode and keeps the permissions with setuid, setgid
    // and sticky.
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(FolderContents(), std::vector<std::string>{"ditch.prj"});
}

TEST_F(SafeSaveTest, SavesThroughASymbolicLink) {
    const fs::path real = Write("real.prj", "old");
    const fs::path link = Path("link.prj");
    fs::create_symlink(real, link);
    ASSERT_TRUE(SaveFileAtomically(link, "new").Ok());
    // A rename onto the link's own path would have turned the link into a regular file and left
    // real.prj old.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Read(real), "new");
}

// Where the file system has no unnamed files, or cannot name one, the save
// goes through a named temporary file instead.
TEST_F(SafeSaveTest, FallsBackToANamedTemporaryFile) {
    SaveOperations noUnnamed;
    noUnnamed.createUnnamed = NoUnnamedFiles;
    SaveOperations cannotName;
    cannotName.name = [](int, const fs::path&) {
        return std::make_error_code(std::errc::no_such_file_or_directory);  // no /proc
    };
    for (const SaveOperations& operations : {noUnnamed, cannotName}) {
        // Written anew in each round, because the round before has replaced it.
        Write("ditch.prj", kEarlier);
        ASSERT_TRUE(SaveFileAtomically(Target(), "new", operations).Ok());
        EXPECT_EQ(Read(Target()), "new");
        EXPECT_EQ(FolderContents(), std::vector<std::string>{"ditch.prj"});
    }
}

TEST_F(SafeSaveTest, FailureAtAnyStepLeavesTheEarlierFile) {
    const std::error_code full = std::make_error_code(std::errc::no_space_on_device);
    struct Case {
        SaveStep step;
        std::string reason;
        SaveOperations operations;
    };
    std::vector<Case> cases(5);
    // The default create is left in place and would succeed, so this also shows that a full disk
    // does not lead to the named route.
    cases[0] = {SaveStep::CreateTemporary, "creating a file in its folder failed: ", {}};
    cases[0].operations.createUnnamed = [&](const fs::path&) { return CreatedFile{-1, full}; };
    cases[1] = {SaveStep::CreateTemporary, "creating a file in its folder failed: ", {}};
    // Here the fallback is taken, and it is the named file that cannot be created.
    cases[1].operations.createUnnamed = NoUnnamedFiles;
    cases[1].operations.create = [&](const fs::path&) { return CreatedFile{-1, full}; };
    cases[2] = {SaveStep::Write, "writing failed: ", {}};
    // Half of the bytes really reach the temporary file before the error, 50000 of the 100000
    // below, so the save has partial content to clean up.
    cases[2].operations.write = [&](int fd, std::string_view bytes) {
        EXPECT_FALSE(WriteAllBytes(fd, bytes.substr(0, bytes.size() / 2)));
        return full;
    };
    cases[3] = {SaveStep::Flush, "writing to disk failed: ", {}};
    cases[3].operations.flush = [&](int) { return full; };
    cases[4] = {SaveStep::Replace, "replacing the earlier file failed: ", {}};
    cases[4].operations.replace = [&](const fs::path&, const fs::path&) { return full; };

    Write("ditch.prj", kEarlier);
    for (bool named : {false, true}) {
        // A copy, as the named round changes the operations.
        for (Case c : cases) {
            SCOPED_TRACE(c.reason + (named ? " (named)" : ""));
            // The two creation cases bring their own createUnnamed. Overriding it in the first
            // would remove its failure, and the save would succeed.
            if (named && c.step != SaveStep::CreateTemporary) {
                c.operations.createUnnamed = NoUnnamedFiles;
            }
            const SaveResult result =
                SaveFileAtomically(Target(), std::string(100000, 'n'), c.operations);
            ASSERT_FALSE(result.Ok());
            EXPECT_EQ(result.failure->step, c.step);
            EXPECT_EQ(result.failure->error, full);
            // The reason is the step's own words followed by the system's message, starting in
            // lower case.
            EXPECT_EQ(result.failure->reason, c.reason + "no space left on device");
            EXPECT_EQ(Read(Target()), kEarlier);
            EXPECT_EQ(FolderContents(), std::vector<std::string>{"ditch.prj"});
        }
    }
}

TEST_F(SafeSaveTest, MissingFolderFailsAtCreate) {
    // No operation is replaced: the error comes from the file system, and the save must not create
    // the folder.
    const SaveResult result = SaveFileAtomically(Path("none") / "ditch.prj", "x");
    ASSERT_FALSE(result.Ok());
    EXPECT_EQ(result.failure->step, SaveStep::CreateTemporary);
    EXPECT_EQ(result.failure->reason,
              "creating a file in its folder failed: no such file or directory");
    EXPECT_EQ(FolderContents(), std::vector<std::string>{});
}

// Renaming over a pipe or a device would put a file in its place (as root,
// over /dev/null); a folder cannot be replaced by a file at all.
TEST_F(SafeSaveTest, RefusesWhatIsNotARegularFile) {
    const fs::path pipe = Path("pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    fs::create_symlink(pipe, Path("link-to-pipe"));
    fs::create_directory(Path("folder"));
    struct Case {
        const char* name;
        std::string reason;
    };
    // The link is judged by what it points to, so it gets the same reason as the pipe itself.
    for (const Case& c : {Case{"pipe", "is a named pipe, not a regular file"},
                          Case{"link-to-pipe", "is a named pipe, not a regular file"},
                          Case{"folder", "is a folder, not a regular file"}}) {
        const SaveResult result = SaveFileAtomically(Path(c.name), "x");
        ASSERT_FALSE(result.Ok()) << c.name;
        EXPECT_EQ(result.failure->step, SaveStep::CheckTarget) << c.name;
        EXPECT_EQ(result.failure->reason, c.reason) << c.name;
    }
    EXPECT_EQ(fs::status(pipe).type(), fs::file_type::fifo);
    EXPECT_EQ(FolderContents(), (std::vector<std::string>{"folder", "link-to-pipe", "pipe"}));
}

// In a folder the user may write, a file the user may not write is still not replaced.
TEST_F(SafeSaveTest, RefusesAWriteProtectedFile) {
    Write("ditch.prj", kEarlier);
    ASSERT_EQ(::chmod(Target().c_str(), 0444), 0);
    // With the folder open to everyone, creating and renaming files in it would work, so only the
    // file's own mode can cause the refusal.
    ASSERT_EQ(::chmod(folder_.c_str(), 0777), 0);
    enum Outcome { Refused = 0, Saved = 1, OtherFailure = 2 };
    // Root passes over permission bits, so the save has to run as an ordinary user. The body
    // returns a number for the test to check, which also tells a wrong refusal from a save that
    // went through.
    const int outcome = test::AsOrdinaryUser([this] {
        const SaveResult result = SaveFileAtomically(Target(), "new");
        if (result.Ok()) {
            return Saved;
        }
        return result.failure->step == SaveStep::CheckTarget &&
                       result.failure->reason == "is write-protected"
                   ? Refused
                   : OtherFailure;
    });
    EXPECT_EQ(outcome, Refused);
    EXPECT_EQ(Read(Target()), kEarlier);
    EXPECT_EQ(FolderContents(), std::vector<std::string>{"ditch.prj"});
}

// A temporary file left by a program that was killed goes with the next save
// of the same file, once it is too old to belong to a save still running.
TEST_F(SafeSaveTest, RemovesItsOwnLeftoversOlderThanTenMinutes) {
    const auto age = [this](const std::string& name, std::chrono::minutes minutes) {
        fs::last_write_time(Write(name, "left"), fs::file_time_type::clock::now() - minutes);
    };
    // Only this one goes: it has the target's name, a suffix of eight hex digits and is 11 minutes
    // old. The others fail one condition each: 2 minutes is too young, other.prj is another file,
    // and "notmine1" has eight characters that are not all hex digits.
    age(".ditch.prj.save-0123abcd", std::chrono::minutes(11));
    age(".ditch.prj.save-4567ef01", std::chrono::minutes(2));
    age(".other.prj.save-89abcdef", std::chrono::minutes(60));
    age(".ditch.prj.save-notmine1", std::chrono::minutes(60));
    ASSERT_TRUE(SaveFileAtomically(Target(), "new").Ok());
    EXPECT_EQ(FolderContents(),
              (std::vector<std::string>{".ditch.prj.save-4567ef01", ".ditch.prj.save-notmine1",
                                        ".other.prj.save-89abcdef", "ditch.prj"}));
}

// A signal that ends the program in the middle of a save leaves the earlier
// file and no temporary file; one the program ignores lets the save finish.
TEST_F(SafeSaveTest, SignalDuringASaveLeavesNoTemporaryFile) {
    struct Case {
        int signal;
        bool namedFile;
        bool ignored;
    };
    // SIGKILL cannot be caught, so it is paired only with the unnamed file, which vanishes when
    // its descriptor closes. With a named file, the save itself has to remove it when the signal
    // arrives.
    const Case cases[] = {{SIGINT, true, false},   {SIGTERM, true, false},  {SIGHUP, true, false},
                          {SIGKILL, false, false}, {SIGTERM, false, false}, {SIGHUP, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(strsignal(c.signal)) + (c.namedFile ? ", named" : "") +
                     (c.ignored ? ", ignored" : ""));
        Write("ditch.prj", kEarlier);
        // The save runs in a child, so the signal ends that process and not the test program.
        const pid_t child = ::fork();
        if (child == 0) {
            if (c.ignored) {
                // Must come before the save, which has to find the signal already ignored.
                std::signal(c.signal, SIG_IGN);
            }
            SaveOperations operations;
            if (c.namedFile) {
                operations.createUnnamed = NoUnnamedFiles;
            }
            // Writes "new c", 5 of the 11 bytes, then raises the signal in the middle of the save.
            // The rest is written only if raise returns, as it does for the ignored signal.
            operations.write = [&c](int fd, std::string_view bytes) {
                const std::error_code error = WriteAllBytes(fd, bytes.substr(0, bytes.size() / 2));
                ::raise(c.signal);
                return error ? error : WriteAllBytes(fd, bytes.substr(bytes.size() / 2));
            };
            ::_exit(SaveFileAtomically(Target(), "new content", operations).Ok() ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        if (c.ignored) {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
            EXPECT_EQ(Read(Target()), "new content");
        } else {
            // The child must die of the signal itself; cleaning up and then leaving with an exit
            // code would hide the cause from its parent.
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal);
            EXPECT_EQ(Read(Target()), kEarlier);
        }
        EXPECT_EQ(FolderContents(), std::vector<std::string>{"ditch.prj"});
    }
}

}  // namespace
}  // namespace tessary
