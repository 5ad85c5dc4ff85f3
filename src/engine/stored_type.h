#pragma once

#include <optional>
#include <string_view>

#include "engine/lining_comparison.h"

namespace tessary {

// How the lining of a stored row came to be chosen.
enum class TypeSource {
    None,           // no Type, or a text that names no lining
    TrialSequence,  // the first stable lining: "Grass", "BTGFM", ... "CONC"
    GrassAssumed,   // "*Grass": the grass computation failed and grass was assumed
    Designer,       // "**" and the lining field's text: the designer's accepted lining
};

// A stored Type read once: every reader of a project's rows (the results
// CSV, the segment details, the list, the quantities) asks this value rather
// than the text.
struct StoredType {
    TypeSource source = TypeSource::None;
    // The lining the Type names: the trial's lining, grass where it was
    // assumed, the designer's lining when the text is one of the codes
    // exactly. None for every other text.
    std::optional<Lining> lining;
    // The designer's text after "**", as the lining field held it.
    std::string_view designerText;

    // The lining whose rule designed the row: a designer's text that is no
    // lining code was designed with concrete's rule. None for no Type.
    [[nodiscard]] std::optional<Lining> DesignedWith() const;
    // The lining whose shear figures belong to the row: none where grass was
    // only assumed (no depth was found) or the designer's text is no code.
    [[nodiscard]] std::optional<Lining> JudgedLining() const;
    [[nodiscard]] bool IsDesigners() const { return source == TypeSource::Designer; }

    friend bool operator==(const StoredType&, const StoredType&) = default;
};

// The lining whose rule designs a designer's text: its code's lining, and
// concrete's for any other text.
[[nodiscard]] Lining DesignersDesignedLining(std::string_view designerText);

// The views of the value point into `type`, which must outlive it.
[[nodiscard]] StoredType DecodeStoredType(std::string_view type,
                                          LiningCatalogue catalogue = Linings());

}  // namespace tessary
