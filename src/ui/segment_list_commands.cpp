// The segment list and Go to Segment: both show a segment in the form as
// Previous and Next do. Nothing is stored; what was typed and not calculated
// is replaced by the segment shown.
#include <QAction>
#include <QLineEdit>
#include <cmath>
#include <string>

#include "engine/number_text.h"
#include "ui/main_window.h"
#include "ui/segment_list_dock.h"

namespace tessary::ui {
namespace {

constexpr const char* kGoToTitle = "Go to Segment";

// Blanks at either end of what was typed do not count.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

void MainWindow::createSegmentListDock() {
    list_ = new SegmentListDock(table_, *this);
    list_->takeToggle(actions_[Command::SegmentList]);
    connect(list_, &SegmentListDock::segmentChosen, this, [this](int index) {
        if (state_ == WindowState::Open && index >= 0 && index < table_.segmentCount()) {
            showSegmentAt(index);
        }
    });
}

void MainWindow::showSegmentAt(int index) {
    program_.currentSN = index;
    showSegment();
    segment_.field(InputField::ilsl)->setFocus();
    showSegmentNumber(index + 1);
}

void MainWindow::goToSegment() {
    if (state_ != WindowState::Open) {
        return;
    }
    const std::string last = std::to_string(table_.segmentCount());
    const std::optional<std::string> answer = prompts_.AskText(TextQuestion{
        "Segment number (1 to " + last + "):", kGoToTitle, std::to_string(program_.currentSN + 1)});
    if (!answer) {
        return;
    }
    const std::string typed = Trimmed(*answer);
    const std::optional<double> number = ParseNumber(typed);
    if (!number || !std::isfinite(*number) || *number != std::floor(*number)) {
        ask(Message{"\"" + typed + "\" is not a segment number: type a whole number from 1 to " +
                        last + ".",
                    kGoToTitle, MessageIcon::Warning});
        return;
    }
    if (*number < 1 || *number > table_.segmentCount()) {
        ask(Message{"There is no segment " + typed +
                        ": the segments of this project are numbered 1 to " + last + ".",
                    kGoToTitle, MessageIcon::Warning});
        return;
    }
    showSegmentAt(static_cast<int>(*number) - 1);
}

}  // namespace tessary::ui
