/*
 * Turns a row's Type text into a StoredType, testing for the designer's mark, the assumed grass
 * and then the catalogue's stored types; a text that matches none leaves the defaults.
 * DesignedWith and JudgedLining answer from the decoded source and lining, and part ways for
 * assumed grass and for a designer's text that is no code.
 */
#include "engine/stored_type.h"

#include "engine/designer_check.h"

namespace tessary {
namespace {

constexpr std::string_view kGrassAssumedType = "*Grass";

std::optional<Lining> LiningOfStoredType(std::string_view type, LiningCatalogue catalogue) {
    for (const LiningDescriptor& d : catalogue) {
        if (d.storedType == type) {
            return d.lining;
        }
    }
    return std::nullopt;
}

}  // namespace

StoredType DecodeStoredType(std::string_view type, LiningCatalogue catalogue) {
    StoredType stored;
    if (type.starts_with(kDesignersMark)) {
        stored.source = TypeSource::Designer;
        stored.designerText = type.substr(kDesignersMark.size());
        // A text that is no code leaves the lining empty here. Concrete is put in only by
        // DesignedWith, so that JudgedLining can still tell such a text from a real concrete code.
        stored.lining = LiningOfCode(stored.designerText, catalogue);
    } else if (type == kGrassAssumedType) {
        stored.source = TypeSource::GrassAssumed;
        stored.lining = Lining::Grass;
    } else if (const std::optional<Lining> lining = LiningOfStoredType(type, catalogue)) {
        stored.source = TypeSource::TrialSequence;
        stored.lining = lining;
    }
    return stored;
}

Lining DesignersDesignedLining(std::string_view designerText) {
    return LiningOfCode(designerText).value_or(Lining::Concrete);
}

std::optional<Lining> StoredType::DesignedWith() const {
    if (source == TypeSource::Designer) {
        return lining.value_or(Lining::Concrete);
    }
    return lining;
}

std::optional<Lining> StoredType::JudgedLining() const {
    return source == TypeSource::GrassAssumed ? std::nullopt : lining;
}

}  // namespace tessary
