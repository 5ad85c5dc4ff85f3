#pragma once

#include <QUndoCommand>
#include <algorithm>
#include <optional>
#include <vector>

#include "engine/segment_fields.h"
#include "model/segment_table.h"

namespace tessary::ui {

class ProjectDocument;

// A change of the document as a command on its undo stack: redo makes it,
// undo takes it back.
class DocumentCommand : public QUndoCommand {
  public:
    // The segment the designer is shown once the change is undone or done
    // again from the Edit menu; none: the form stays as it is.
    [[nodiscard]] virtual std::optional<int> segmentToShow(bool undone) const = 0;
    // What the form then shows in place of the row's texts; none: the row's.
    [[nodiscard]] virtual std::optional<SegmentFields> fieldsToShow(bool /*undone*/) const {
        return std::nullopt;
    }

  protected:
    using QUndoCommand::QUndoCommand;
};

// A change of the segment table, each saying what it changed. The segment on
// screen is left where it is unless its row went; undone or done again from
// the Edit menu, the segment it changed is shown.
class TableCommand : public DocumentCommand {
  protected:
    TableCommand(ProjectDocument& document, const QString& text);

    [[nodiscard]] SegmentTable& table();
    void announceRowChanged(int index);
    void announceRowsInserted(int first, int last);
    void announceRowsRemoved(int first, int last);

  private:
    ProjectDocument& document_;
};

// Calculate stores the row of the segment on screen. Undone, the fields show
// what was typed before it, for the next Calculate.
class StoreSegmentCommand final : public TableCommand {
  public:
    StoreSegmentCommand(ProjectDocument& document, int index, Segment row, SegmentFields typed);
    void redo() override;
    void undo() override;
    [[nodiscard]] std::optional<int> segmentToShow(bool /*undone*/) const override {
        return index_;
    }
    [[nodiscard]] std::optional<SegmentFields> fieldsToShow(bool undone) const override;

  private:
    void swapRows();

    int index_;
    Segment other_;  // the row the table does not hold at the moment
    SegmentFields typed_;
};

// New Record adds an empty row after the last segment.
class AddSegmentCommand final : public TableCommand {
  public:
    explicit AddSegmentCommand(ProjectDocument& document);
    void redo() override;
    void undo() override;
    [[nodiscard]] std::optional<int> segmentToShow(bool undone) const override {
        return added_ - (undone ? 1 : 0);
    }

  private:
    int added_;
};

// An import stores its rows from `first` on: over the last segment when it
// was never stored, else after it.
class AppendSegmentsCommand final : public TableCommand {
  public:
    AppendSegmentsCommand(ProjectDocument& document, int first, std::vector<Segment> rows);
    void redo() override;
    void undo() override;
    [[nodiscard]] std::optional<int> segmentToShow(bool undone) const override {
        return undone ? std::min(first_, countBefore_ - 1) : first_;
    }

  private:
    int first_;
    std::vector<Segment> rows_;  // the rows while undone, their shells while done
    int countBefore_ = 0;
    std::optional<Segment> replaced_;  // the never-stored row the first one took
    Segment spare_;                    // the spare row after the last segment before
};

// Delete Segment: the segment's row goes and the rows after it move up.
// The only segment of a project is emptied instead: a project keeps one.
class DeleteSegmentCommand final : public TableCommand {
  public:
    DeleteSegmentCommand(ProjectDocument& document, int index);
    void redo() override;
    void undo() override;
    [[nodiscard]] std::optional<int> segmentToShow(bool /*undone*/) const override {
        return index_;
    }

  private:
    int index_;
    Segment deleted_;
    bool emptied_ = false;  // the only segment, emptied in place
};

// Insert Segment Before and Duplicate Segment: a row put in at `index`, the
// rows from there on moving down. Shown, an inserted empty row may show
// fields of its own: the geometry and location New Record keeps.
class InsertSegmentCommand final : public TableCommand {
  public:
    InsertSegmentCommand(ProjectDocument& document, int index, Segment row, const QString& text,
                         std::optional<SegmentFields> shown = std::nullopt);
    void redo() override;
    void undo() override;
    [[nodiscard]] std::optional<int> segmentToShow(bool /*undone*/) const override {
        return index_;
    }
    [[nodiscard]] std::optional<SegmentFields> fieldsToShow(bool undone) const override {
        return undone ? std::nullopt : shown_;
    }

  private:
    int index_;
    Segment row_;
    std::optional<SegmentFields> shown_;
};

}  // namespace tessary::ui
