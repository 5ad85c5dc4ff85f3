#pragma once

#include <QUndoCommand>
#include <optional>
#include <vector>

#include "model/segment_table.h"

namespace tessary::ui {

class ProjectDocument;

// A change of the segment table as a command on the document's undo stack:
// redo makes it, undo takes it back, and each says what it changed. The
// segment on screen is left where it is unless its row went.
class TableCommand : public QUndoCommand {
  protected:
    TableCommand(ProjectDocument& document, const QString& text);

    [[nodiscard]] SegmentTable& table();
    void announceRowChanged(int index);
    void announceRowsInserted(int first, int last);
    void announceRowsRemoved(int first, int last);

  private:
    ProjectDocument& document_;
};

// Calculate stores the row of the segment on screen.
class StoreSegmentCommand final : public TableCommand {
  public:
    StoreSegmentCommand(ProjectDocument& document, int index, Segment row);
    void redo() override;
    void undo() override;

  private:
    void swapRows();

    int index_;
    Segment other_;  // the row the table does not hold at the moment
};

// New Record adds an empty row after the last segment.
class AddSegmentCommand final : public TableCommand {
  public:
    explicit AddSegmentCommand(ProjectDocument& document);
    void redo() override;
    void undo() override;
};

// An import stores its rows from `first` on: over the last segment when it
// was never stored, else after it.
class AppendSegmentsCommand final : public TableCommand {
  public:
    AppendSegmentsCommand(ProjectDocument& document, int first, std::vector<Segment> rows);
    void redo() override;
    void undo() override;

  private:
    int first_;
    std::vector<Segment> rows_;  // the rows while undone, their shells while done
    int countBefore_ = 0;
    std::optional<Segment> replaced_;  // the never-stored row the first one took
    Segment spare_;                    // the spare row after the last segment before
};

}  // namespace tessary::ui
