/*
 * Designs the rows of a segment CSV one after another and gathers the stored ones in a segment
 * table fit for a project file. DesignSegments keeps two counters: number counts each input row,
 * while stored is both the count of stored rows and the next free table index. DesignRow runs the
 * engine with a fresh host per row, so messages do not carry over, and then checks that the result
 * fits the file.
 */
#include "batch/design_batch.h"

#include <algorithm>

#include "batch/collecting_host.h"
#include "engine/design_run.h"
#include "files/cp1252.h"
#include "files/posix_file.h"
#include "files/project_file.h"
#include "model/line_ends.h"

namespace tessary {
namespace {

// The verdict a rejected designer check leaves in the log, on one line.
std::string LogOnOneLine(const std::string& log) {
    std::string line;
    for (const std::string_view part : SplitLines(log)) {
        // Empty lines are dropped, so "a", "" and "b" become "a b" with a single blank.
        if (part.empty()) {
            continue;
        }
        if (!line.empty()) {
            line += ' ';
        }
        line += part;
    }
    return line;
}

std::string ColumnNote(const CsvColumn& column, std::string_view what) {
    return "column \"" + std::string(column.name) + "\" " + std::string(what);
}

// Notes what a project file would make of the row's texts; false when one is
// too long for the file to hold, as Load would refuse the whole file then.
bool FitsProjectFile(const Segment& row, std::vector<std::string>& notes) {
    // Notes on replaced characters are held back until every column is measured: they speak of
    // what the file holds, which means nothing for a row that is too long to be stored.
    std::vector<std::string> lost;
    bool fits = true;
    for (const CsvColumn& column : kCsvColumns) {
        const Cp1252Measure measure = MeasureAsCp1252((row.*column.stored).text());
        if (measure.length > kMaxProjectItemBytes) {
            notes.push_back(ColumnNote(column, "is longer than " + Megabytes(kMaxProjectItemBytes) +
                                                   ", more than a project file holds in one item; "
                                                   "the row is not stored"));
            fits = false;
        } else if (!measure.lossless) {
            lost.push_back(ColumnNote(
                column,
                "has characters outside Windows-1252; the project file holds them as \"?\""));
        }
    }
    if (fits) {
        notes.insert(notes.end(), lost.begin(), lost.end());
    }
    return fits;
}

RowOutcome DesignRow(const SegmentInput& input, int number, SegmentTable& table, int& stored) {
    CollectingHost host;
    DesignRequest request;
    request.fields = input.fields;
    request.designerMode = input.designerMode;
    // The row is designed for the index it would take if stored.
    request.currentSN = stored;
    DesignRunResult run = RunDesign(request, host);

    RowOutcome outcome{number, input.fields.ilsl, input.fields.iusl, std::nullopt,
                       host.TakeTexts()};
    if (run.outcome == DesignOutcome::Stored && run.row &&
        FitsProjectFile(*run.row, outcome.notes)) {
        // Type is copied before the row is moved into the table below.
        outcome.type = run.row->Type.text();
        // The table starts with one empty row, which the first stored row fills; from the second
        // on it must grow by one first.
        if (stored > 0) {
            table.ResizePreserving(stored + 1);
        }
        table.StoreRow(stored, std::move(*run.row));
        ++stored;
    } else if (outcome.notes.empty() && !run.log.empty()) {
        // The log speaks for a left-out row just when neither a message box nor a length note has
        // explained it.
        outcome.notes.push_back(LogOnOneLine(run.log));
    }
    return outcome;
}

}  // namespace

bool DesignedSegments::AllStored() const {
    // With no rows at all this is true, and so is NoneStored; callers that need a difference must
    // look at rows.
    return std::all_of(rows.begin(), rows.end(),
                       [](const RowOutcome& row) { return row.type.has_value(); });
}

bool DesignedSegments::NoneStored() const {
    return std::none_of(rows.begin(), rows.end(),
                        [](const RowOutcome& row) { return row.type.has_value(); });
}

DesignedSegments DesignSegments(const std::vector<SegmentInput>& inputs) {
    DesignedSegments designed;
    int stored = 0;
    int number = 0;
    for (const SegmentInput& input : inputs) {
        // If the second of three rows is rejected, the rows are numbered 1, 2 and 3, but the first
        // and third take table indices 0 and 1.
        designed.rows.push_back(DesignRow(input, ++number, designed.table, stored));
    }
    return designed;
}

}  // namespace tessary
