/*
 * Ties three commands to handlers that change the segment table at the document's current segment.
 * Each handler checks that a project is open, asks the document for the change and then has it
 * show that change. Insert and duplicate can be declined by the document, and then end with a
 * message instead.
 */
#include "ui/segment_list/segment_edits.h"

#include <QAction>
#include <QMainWindow>
#include <utility>

#include "ui/common/questions.h"
#include "ui/document/project_document.h"
#include "ui/qt_kit/command_table.h"

namespace tessary::ui {
SegmentEdits::SegmentEdits(const FeatureContext& context)
    : QObject(&context.window), context_(context) {
    // The order here becomes the order of actions(), and so of the entries in the list's context
    // menu.
    const std::pair<Command, void (SegmentEdits::*)()> handlers[] = {
        {commands::InsertSegment, &SegmentEdits::insertSegmentBefore},
        {commands::DuplicateSegment, &SegmentEdits::duplicateSegment},
        {commands::DeleteSegment, &SegmentEdits::deleteSegment},
    };
    for (const auto& [command, handler] : handlers) {
        QAction* action = context.commands[command];
        connect(action, &QAction::triggered, this, handler);
        actions_.push_back(action);
    }
}

bool SegmentEdits::mayEdit() const {
    return context_.document.state() == WindowState::Open;
}

void SegmentEdits::deleteSegment() {
    if (!mayEdit()) {
        return;
    }
    context_.document.deleteSegment(context_.document.currentSN());
    context_.document.showLastChange();
}

void SegmentEdits::insertSegmentBefore() {
    if (!mayEdit()) {
        return;
    }
    // False is taken as a full table, and the return keeps showLastChange() from running when
    // there is no new change.
    if (!context_.document.insertSegmentBefore(context_.document.currentSN())) {
        tellTableFull();
        return;
    }
    context_.document.showLastChange();
}

void SegmentEdits::duplicateSegment() {
    if (!mayEdit()) {
        return;
    }
    if (!context_.document.duplicateSegment(context_.document.currentSN())) {
        tellTableFull();
        return;
    }
    context_.document.showLastChange();
}

void SegmentEdits::tellTableFull() {
    Tell(context_.prompts, SegmentTable::kTableFullMessage, MessageIcon::Information);
}

}  // namespace tessary::ui
