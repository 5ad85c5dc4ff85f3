/*
 * Joins the list dock and the Go to Segment command to the document's navigation, and the dock's
 * Delete key to the segment edits. A chosen row and a typed number both end in moveToSegment(),
 * but only the row passes a callback, since its answer may come later. The dock signals the choice
 * before the deletion; chosenShown_ and deleteOnceShown_ link the two, so that a deletion meets
 * the chosen segment.
 */
#include "ui/segment_list/segment_list.h"

#include <QAction>
#include <QMainWindow>
#include <cmath>
#include <string>

#include "model/number_text.h"
#include "ui/base/questions.h"
#include "ui/document/project_document.h"
#include "ui/document/window_settings.h"
#include "ui/segment_list/segment_edits.h"
#include "ui/segment_list/segment_list_dock.h"
#include "ui/support/command_table.h"

namespace tessary::ui {
namespace {

constexpr const char* kGoToTitle = "Go to Segment";

// Blanks at either end of what was typed do not count.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    // Text of blanks alone ends here, because substr() throws when it starts at npos.
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

// The dock takes the actions held by edits_, so edits_ must stay declared before dock_ in the
// class.
SegmentList::SegmentList(const FeatureContext& context)
    : QObject(&context.window),
      context_(context),
      edits_(new SegmentEdits(context)),
      dock_(new SegmentListDock(context.document, context.commands, context.window,
                                edits_->actions())) {
    dock_->setUnits(context.settings.units());
    connect(&context.settings, &WindowSettings::unitsChanged, dock_, &SegmentListDock::setUnits);
    connect(dock_, &SegmentListDock::segmentChosen, this, &SegmentList::showChosen);
    // The row chosen for deletion, unless the designer stayed on the segment on screen.
    connect(dock_, &SegmentListDock::deleteRequested, this, [this] {
        // No answer yet: the deletion is left to the callback in showChosen().
        if (!chosenShown_) {
            deleteOnceShown_ = true;
        } else if (*chosenShown_) {
            edits_->deleteSegment();
        }
    });
    connect(context.commands[commands::GoToSegment], &QAction::triggered, this,
            &SegmentList::goToSegment);
}

// A segment left with Calculate comes on screen once the run has ended.
void SegmentList::showChosen(int index) {
    ProjectDocument& document = context_.document;
    // A new choice drops a deletion still waiting on an earlier one.
    deleteOnceShown_ = false;
    const auto shown = [this](bool moved) {
        chosenShown_ = moved;
        if (!moved) {
            dock_->selectRowOnScreen();
        } else if (deleteOnceShown_) {
            edits_->deleteSegment();
        }
        deleteOnceShown_ = false;
    };
    if (document.state() != WindowState::Open || index < 0 ||
        index >= document.table().SegmentCount()) {
        shown(false);
        return;
    }
    // Cleared before the move, since the callback may run inside moveToSegment() and its answer
    // must not be wiped.
    chosenShown_.reset();
    document.moveToSegment(index, shown);
}

void SegmentList::goToSegment() {
    ProjectDocument& document = context_.document;
    if (document.state() != WindowState::Open) {
        return;
    }
    const std::string last = std::to_string(document.table().SegmentCount());
    const std::optional<std::string> answer =
        context_.prompts.AskText(TextQuestion{"Segment number (1 to " + last + "):", kGoToTitle,
                                              std::to_string(document.currentSN() + 1)});
    if (!answer) {
        return;
    }
    const std::string typed = Trimmed(*answer);
    const std::optional<double> number = ParseNumber(typed);
    // Infinity equals its own floor, so it needs its own test; 2.5 fails the last one.
    if (!number || !std::isfinite(*number) || *number != std::floor(*number)) {
        Ask(context_.prompts,
            Message{"\"" + typed + "\" is not a segment number: type a whole number from 1 to " +
                        last + ".",
                    kGoToTitle, MessageIcon::Warning});
        return;
    }
    // Compared as a double, so that a huge number is refused before the cast to int could
    // overflow.
    if (*number < 1 || *number > document.table().SegmentCount()) {
        Ask(context_.prompts,
            Message{"There is no segment " + typed +
                        ": the segments of this project are numbered 1 to " + last + ".",
                    kGoToTitle, MessageIcon::Warning});
        return;
    }
    document.moveToSegment(static_cast<int>(*number) - 1);
}

}  // namespace tessary::ui
