#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/lining_comparison.h"
#include "engine/segment_fields.h"
#include "ui/details/segment_view.h"

namespace tessary::ui {

// How the lining of a segment came to be chosen.
enum class ChoiceSource {
    None,           // nothing is chosen; `NoChoiceReason` says why
    TrialSequence,  // the first stable lining
    GrassAssumed,   // the grass computation failed and grass is assumed
    Designer,       // the designer named the lining
};

enum class NoChoiceReason {
    EmptyField,       // Calculate would stop at an empty field
    RefusedNumber,    // Calculate would refuse a number field's text
    NothingComputed,  // no lining could be computed, concrete included
    UnknownType,      // the stored Type names no lining
    UnknownLining,    // the designer's text names no lining: Calculate refuses it
};

struct LiningChoice {
    ChoiceSource source = ChoiceSource::None;
    // The lining whose flow is drawn and judged. A designer's text that is no
    // lining code is computed with concrete's roughness, as Calculate does.
    std::optional<Lining> lining;
    std::string designerText;  // the lining box's text of a designer's choice, or the one refused
    std::optional<NoChoiceReason> reason;
    std::optional<InputField> refusedField;  // with EmptyField and RefusedNumber
    std::string refusal;                     // with RefusedNumber: why Calculate refuses it
    bool preview = false;                    // what Calculate would give, not what it stored

    friend bool operator==(const LiningChoice&, const LiningChoice&) = default;
};

// The lining that a segment shows: the stored Type when the fields are the
// stored ones; otherwise, as Calculate would find it, the designer's lining
// in designer mode or the first stable lining of the comparison.
[[nodiscard]] LiningChoice ChooseLining(const SegmentView& view,
                                        const LiningComparison& comparison);

// The choice as a designer reads it: "BTGFM, the first stable lining".
[[nodiscard]] std::string ChoiceSentence(const LiningChoice& choice);

// The short mark of a lining's row in the comparison: "chosen",
// "designer", "assumed"; empty for the linings not chosen. Short, for a
// table cell; ChoiceSentence says it in full.
[[nodiscard]] std::string_view ChoiceMark(const LiningChoice& choice, Lining lining);

}  // namespace tessary::ui
