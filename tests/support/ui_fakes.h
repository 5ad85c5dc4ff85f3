/*
 * Answers for the user, the printer, the program search and the clock, so that code which needs
 * them runs without a screen, paper or waiting. A test sets the public fields first, runs the code
 * under test, then reads what the fakes kept. The print device and its jobs share one list, and
 * the clock runs a delayed call at once instead of waiting for it. Two helpers below build a
 * segment table and split CR LF text into lines.
 */
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../report/report_fixture.h"
#include "model/segment_table.h"
#include "ui/base/clock.h"
#include "ui/base/prompts.h"
#include "ui/help/program_starter.h"
#include "ui/printing/print_device.h"

namespace tessary::test {

// Answers questions from a script (OK when the script runs out) and keeps
// what was asked.
class ScriptedPrompts final : public ui::Prompts {
  public:
    // Taken from the front, one for each message shown, even one that has only an OK button, so a
    // script must count those too.
    std::deque<ui::MessageAnswer> answers;
    // A scripted nullopt is a cancelled dialog, which is also what an empty script gives.
    std::deque<std::optional<std::string>> files;
    std::vector<ui::Message> messages;
    std::vector<ui::FileDialogRequest> dialogs;

    ui::MessageAnswer ShowMessage(const ui::Message& message) override {
        messages.push_back(message);
        if (answers.empty()) {
            return ui::MessageAnswer::Ok;
        }
        const ui::MessageAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::optional<std::string> ChooseFile(const ui::FileDialogRequest& request) override {
        dialogs.push_back(request);
        if (files.empty()) {
            return std::nullopt;
        }
        std::optional<std::string> file = files.front();
        files.pop_front();
        return file;
    }
    // No dialog here asks these.
    std::optional<std::size_t> AskChoice(const ui::ChoiceQuestion&) override {
        return std::nullopt;
    }
    std::optional<std::string> AskText(const ui::TextQuestion&) override { return std::nullopt; }
};

// Keeps every job instead of printing it. A job is kept when it starts;
// `finished` tells whether it went out.
class RecordingPrintDevice final : public ui::PrintDevice {
  public:
    struct Job {
        std::vector<std::string> texts;
        std::optional<std::string> pdfPath;  // none: the printer
        ui::SheetFit fit = ui::SheetFit::RunOn;
        int pagesPainted = 0;
        bool finished = false;
    };
    bool hasPrinter = true;
    bool succeeds = true;
    std::vector<Job> jobs;
    std::function<void(int page)> onPage;  // runs as each page (from 1) is painted

    bool hasDefaultPrinter() override { return hasPrinter; }

  protected:
    ui::StartedJob startPrinterJob(std::vector<std::string> texts, ui::SheetFit fit) override {
        return {Start(std::move(texts), std::nullopt, fit), {}};
    }
    ui::StartedJob startPdfJob(std::vector<std::string> texts, const std::string& path,
                               ui::SheetFit fit) override {
        return {Start(std::move(texts), path, fit), {}};
    }

  private:
    class RecordingJob final : public ui::SheetJob {
      public:
        // The job is held by its index, not by a pointer, because starting another job may move
        // the vector's elements. The device must outlive its jobs, and `jobs` must not be cleared
        // while one runs.
        RecordingJob(RecordingPrintDevice& device, size_t job) : device_(device), job_(job) {}
        [[nodiscard]] int pageCount() const override {
            return static_cast<int>(device_.jobs[job_].texts.size());
        }
        [[nodiscard]] int pagesDone() const override { return device_.jobs[job_].pagesPainted; }
        bool paintNextPage() override {
            // Counted before the hook runs, so that onPage(1) already finds pagesPainted at 1.
            const int page = ++device_.jobs[job_].pagesPainted;
            if (device_.onPage) {
                device_.onPage(page);
            }
            return true;
        }
        bool finish() override {
            // With `succeeds` false the job stays in the list unfinished, and the caller is told
            // of the failure.
            device_.jobs[job_].finished = device_.succeeds;
            return device_.succeeds;
        }

      private:
        RecordingPrintDevice& device_;
        size_t job_;
    };

    std::unique_ptr<ui::SheetJob> Start(std::vector<std::string> texts,
                                        std::optional<std::string> path, ui::SheetFit fit) {
        jobs.push_back({std::move(texts), std::move(path), fit});
        // The index is taken after the push: with two jobs kept before, the new one is at 2.
        return std::make_unique<RecordingJob>(*this, jobs.size() - 1);
    }
};

// Finds just the names listed in `installed`, by exact match, and runs nothing: start() notes the
// call and returns `starts`.
class FakeStarter final : public ui::ProgramStarter {
  public:
    std::vector<std::string> installed;  // programs found on the PATH
    bool starts = true;
    std::vector<std::pair<std::string, std::vector<std::string>>> started;

    std::optional<std::string> findProgram(const std::string& name) override {
        for (const std::string& program : installed) {
            if (program == name) {
                return "/usr/bin/" + name;
            }
        }
        return std::nullopt;
    }
    bool start(const std::string& program, const std::vector<std::string>& arguments) override {
        // Noted before the outcome is given, so a start that fails is in the list as well.
        started.emplace_back(program, arguments);
        return starts;
    }
};

class DrivenClock final : public ui::Clock {
  public:
    double now = 1000.0;
    double stepPerReading = 0;  // a clock that moves on by itself each time it is read
    double Now() override {
        // The step takes effect after the reading: from 1000 with a step of 0.5, the readings are
        // 1000, 1000.5 and 1001.
        const double reading = now;
        now += stepPerReading;
        return reading;
    }
    std::unique_ptr<ui::ClockTimer> After(double seconds, std::function<void()> then) override {
        now += seconds;
        // Runs before the caller has the returned timer, so letting that timer go cannot stop the
        // call.
        then();
        return std::make_unique<ui::ClockTimer>();
    }
};

// A project of `count` segments; all calculated unless the last one was only
// added.
inline SegmentTable TableOf(int count, bool lastCalculated = true) {
    // The second argument has to be an int: a bool would choose this same overload again and
    // recurse without end. A count of 3 with the last not calculated asks for TableOf(3, 2).
    return TableOf(count, lastCalculated ? count : count - 1);
}

// The lines of a CR LF text; a line end after the last line starts none.
inline std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    // "a\r\n\r\nb\r\n" gives "a", "" and "b": after the last line end, start equals the size and
    // the loop stops. An empty text gives no lines.
    while (start < text.size()) {
        const size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

}  // namespace tessary::test
