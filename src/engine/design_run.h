#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/design_host.h"
#include "engine/segment_fields.h"
#include "model/design_result.h"
#include "model/segment.h"

namespace tessary {

// What Calculate starts from: the segment's fields and the state of the
// designer's work at that moment.
struct DesignRequest {
    SegmentFields fields;
    bool designerMode = false;
    std::string log;      // the result log as it stands
    int currentSN = 0;    // the row that a stored result goes to
    DesignResult result;  // the working result left by the run before
};

enum class DesignOutcome {
    EmptyField,        // a field was empty: its message was shown, nothing else changed
    RefusedNumber,     // a number field's text cannot be designed: its message was
                       // shown, nothing else changed
    Stored,            // a lining was found or accepted: show and store the row
    DesignerRejected,  // the designer's lining failed its check: verdict in the log
    NoLining,          // concrete could not be computed: nothing stored
    UnknownLining,     // the designer's text names no lining: its message was shown,
                       // nothing else changed
};

// The cells of a row that a design run fills from its result: the formatted
// numbers and the outcome's Type.
struct ResultCells {
    Cell n;
    Cell v;
    Cell Dn;
    Cell Dp;
    Cell D50;
    Cell Type;

    friend bool operator==(const ResultCells&, const ResultCells&) = default;
};

// The result cells of a stored row, in the order above.
[[nodiscard]] std::array<const Cell*, 6> ResultCellsOf(const Segment& row);
[[nodiscard]] std::array<const Cell*, 6> ResultCellsOf(const ResultCells& results);

struct DesignRunResult {
    DesignOutcome outcome = DesignOutcome::EmptyField;
    std::optional<InputField> refusedField;  // the field refused by EmptyField or
                                             // RefusedNumber
    SegmentFields fields;                    // the input texts, reformatted when stored
    DesignResult result;                     // the working result after the run
    std::string log;                         // the result log after the run
    std::optional<ResultCells> results;      // set when stored
    std::optional<Segment> row;              // the row to store at currentSN, when asked for
    bool fieldOk = false;
};

// The empty-field check of one field: shows "Field <caption> is empty!" and
// returns false when the text is exactly "".
bool CheckEmptyField(std::string_view text, std::string_view caption, DesignHost& host);

// The empty-field check of the twelve fields in their order: the first empty
// one is reported and returned; nullopt when none is empty.
std::optional<InputField> FirstEmptyField(const SegmentFields& fields, DesignHost& host);

// What Calculate refuses before it designs anything: the empty-field check,
// then the number fields' texts in the same order (FirstRefusedNumber). The
// first field refused is reported and returned; nullopt when none is.
std::optional<InputField> FirstRefusedField(const SegmentFields& fields, DesignHost& host);

// Calculate: the empty-field check, then the trial sequence (or the designer's
// check in designer mode), formatting and the row to store.
DesignRunResult RunDesign(const DesignRequest& request, DesignHost& host);

// What a run on fields the caller keeps makes of a segment it stores.
enum class RunKeeps {
    Row,          // the row to store, its log included: a project takes it
    ResultsOnly,  // the result cells alone, and no log of the trials: for a row
                  // whose results are only written out
};

// The same run for a fresh segment with an empty log, on fields the caller
// keeps: the result has the row to store (or only its result cells) but not
// the reformatted fields, so that the texts are copied once, into the row.
DesignRunResult RunDesignOnFields(const SegmentFields& fields, bool designerMode, DesignHost& host,
                                  RunKeeps keeps = RunKeeps::Row);

}  // namespace tessary
