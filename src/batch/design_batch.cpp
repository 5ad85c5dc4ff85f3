#include "batch/design_batch.h"

#include <algorithm>

#include "batch/collecting_host.h"
#include "engine/design_run.h"
#include "model/line_ends.h"

namespace tessary {
namespace {

// The verdict a rejected designer check leaves in the log, on one line.
std::string LogOnOneLine(const std::string& log) {
    std::string line;
    for (const std::string_view part : SplitLines(log)) {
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

RowOutcome DesignRow(const SegmentInput& input, int number, SegmentTable& table, int& stored) {
    CollectingHost host;
    DesignRequest request;
    request.fields = input.fields;
    request.designerMode = input.designerMode;
    request.currentSN = stored;
    DesignRunResult run = RunDesign(request, host);

    RowOutcome outcome{number, input.fields.ilsl, input.fields.iusl, std::nullopt,
                       host.TakeTexts()};
    if (run.outcome == DesignOutcome::Stored && run.row) {
        outcome.type = run.row->Type.text();
        if (stored > 0) {
            table.ResizePreserving(stored + 1);
        }
        table.StoreRow(stored, std::move(*run.row));
        ++stored;
    } else if (outcome.notes.empty() && !run.log.empty()) {
        outcome.notes.push_back(LogOnOneLine(run.log));
    }
    return outcome;
}

}  // namespace

bool DesignedSegments::AllStored() const {
    return std::all_of(rows.begin(), rows.end(),
                       [](const RowOutcome& row) { return row.type.has_value(); });
}

DesignedSegments DesignSegments(const std::vector<SegmentInput>& inputs) {
    DesignedSegments designed;
    int stored = 0;
    int number = 0;
    for (const SegmentInput& input : inputs) {
        designed.rows.push_back(DesignRow(input, ++number, designed.table, stored));
    }
    return designed;
}

}  // namespace tessary
