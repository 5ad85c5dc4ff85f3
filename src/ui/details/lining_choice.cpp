/*
 * Decides which lining a segment shows and puts the decision into words. ChooseLining decodes the
 * stored Type or, for a preview, goes through the checks of AsCalculateWould; both build the
 * result with the small helpers at the top. ChoiceSentence and ChoiceMark only read that result,
 * and depend on the helpers having filled the members that belong to its source or reason.
 */
#include "ui/details/lining_choice.h"

#include <utility>

#include "engine/designer_check.h"
#include "engine/refused_numbers.h"
#include "engine/stored_type.h"

namespace tessary::ui {
namespace {

// Leaves the source at None and the lining empty. For EmptyField and RefusedNumber the caller must
// also set refusedField, which ChoiceSentence dereferences unchecked.
LiningChoice NoChoice(NoChoiceReason reason) {
    LiningChoice choice;
    choice.reason = reason;
    return choice;
}

LiningChoice Chosen(ChoiceSource source, Lining lining) {
    LiningChoice choice;
    choice.source = source;
    choice.lining = lining;
    return choice;
}

LiningChoice DesignersChoice(std::string text) {
    // The lining is worked out before the text is moved away; the other way round it would be
    // judged from a moved-from string.
    LiningChoice choice = Chosen(ChoiceSource::Designer, DesignersDesignedLining(text));
    choice.designerText = std::move(text);
    return choice;
}

LiningChoice FromStoredType(std::string_view text) {
    const StoredType type = DecodeStoredType(text);
    switch (type.source) {
        case TypeSource::Designer:
            return DesignersChoice(std::string(type.designerText));
        case TypeSource::GrassAssumed:
            return Chosen(ChoiceSource::GrassAssumed, Lining::Grass);
        case TypeSource::TrialSequence:
            return Chosen(ChoiceSource::TrialSequence, *type.lining);
        case TypeSource::None:
            break;
    }
    return NoChoice(NoChoiceReason::UnknownType);
}

// What Calculate would do with the fields on screen.
LiningChoice AsCalculateWould(const SegmentView& view, const LiningComparison& comparison) {
    // Works on a copy, in which the designer's lining replaces the field's own, so the checks
    // below see the text that counts in designer mode.
    SegmentFields fields = view.fields;
    if (view.designerLining) {
        fields.lining = *view.designerLining;
    }
    // Empty fields are looked for before refused numbers. With one field empty and another
    // refused, the empty one is reported, even if the refused one stands earlier. Among several
    // empty fields, the first in kInputFields wins.
    for (const InputFieldEntry& entry : kInputFields) {
        const InputField field = entry.field;
        if (fields.Text(field).empty()) {
            LiningChoice choice = NoChoice(NoChoiceReason::EmptyField);
            choice.refusedField = field;
            return choice;
        }
    }
    if (std::optional<RefusedNumber> refused = FirstRefusedNumber(fields)) {
        LiningChoice choice = NoChoice(NoChoiceReason::RefusedNumber);
        choice.refusedField = refused->field;
        choice.refusal = std::move(refused->reason);
        return choice;
    }
    // In designer mode the comparison is not consulted: the typed text either names a lining or
    // ends in UnknownLining. On a match, designerText receives the lining's code instead of what
    // was typed.
    if (view.designerLining) {
        if (const std::optional<Lining> lining = LiningOfTypedCode(*view.designerLining)) {
            return DesignersChoice(std::string(LiningCode(*lining)));
        }
        LiningChoice choice = NoChoice(NoChoiceReason::UnknownLining);
        choice.designerText = *view.designerLining;
        return choice;
    }
    // Comes before RunChoice, so a failed grass computation gives grass even if RunChoice would
    // return another lining.
    if (comparison.Of(Lining::Grass).verdict == LiningVerdict::Failed) {
        return Chosen(ChoiceSource::GrassAssumed, Lining::Grass);
    }
    if (const std::optional<Lining> lining = comparison.RunChoice()) {
        return Chosen(ChoiceSource::TrialSequence, *lining);
    }
    return NoChoice(NoChoiceReason::NothingComputed);
}

}  // namespace

// The stored segment is dereferenced only when isPreview() is false, so a view with nothing stored
// must count as a preview. The flag is set last because neither path sets it.
LiningChoice ChooseLining(const SegmentView& view, const LiningComparison& comparison) {
    LiningChoice choice =
        view.isPreview() ? AsCalculateWould(view, comparison) : FromStoredType(view.stored->Type);
    choice.preview = view.isPreview();
    return choice;
}

std::string ChoiceSentence(const LiningChoice& choice) {
    switch (choice.source) {
        case ChoiceSource::TrialSequence:
            return std::string(LiningCode(*choice.lining)) + ", the first stable lining";
        case ChoiceSource::GrassAssumed:
            return "Grass assumed: the grass computation failed";
        case ChoiceSource::Designer:
            if (LiningOfCode(choice.designerText)) {
                return choice.designerText + ", the designer's choice";
            }
            return "\"" + choice.designerText +
                   "\", the designer's choice, computed as concrete (CONC)";
        case ChoiceSource::None:
            break;
    }
    // A choice with neither source nor reason, such as a default-built one, is treated as
    // UnknownType and gets the closing sentence.
    switch (choice.reason.value_or(NoChoiceReason::UnknownType)) {
        case NoChoiceReason::EmptyField:
            return "No lining yet: " + FieldName(*choice.refusedField) + " is empty";
        case NoChoiceReason::RefusedNumber:
            return "No lining yet: " + FieldName(*choice.refusedField) + " " + choice.refusal;
        case NoChoiceReason::NothingComputed:
            return "No lining: not even concrete could be computed";
        case NoChoiceReason::UnknownLining:
            return UnknownLiningMessage(choice.designerText);
        case NoChoiceReason::UnknownType:
            break;
    }
    return "No lining: the stored lining type is not known";
}

std::string_view ChoiceMark(const LiningChoice& choice, Lining lining) {
    // An empty optional is unequal to any lining, so no row is marked when nothing was chosen.
    if (choice.lining != lining) {
        return "";
    }
    switch (choice.source) {
        case ChoiceSource::TrialSequence:
            return "chosen";
        case ChoiceSource::GrassAssumed:
            return "assumed";
        case ChoiceSource::Designer:
            return "designer";
        case ChoiceSource::None:
            break;
    }
    return "";
}

}  // namespace tessary::ui
