#pragma once

#include <optional>
#include <string>

#include "engine/segment_fields.h"
#include "engine/stored_type.h"
#include "model/segment.h"

namespace tessary::ui {

// The results of a design run as the segment table holds them.
struct StoredResult {
    std::string Type;
    std::string n;
    // The figures as the row keeps them, each read once.
    Cell v;
    Cell Dn;
    Cell Dp;
    Cell D50;

    friend bool operator==(const StoredResult&, const StoredResult&) = default;
};

// The segment on screen as the details panel and the design sheets see it:
// what the window tells them, and all they need to judge the linings.
struct SegmentView {
    int number = 0;                             // the segment number shown; 0 when none
    SegmentFields fields;                       // the texts of the input fields
    std::optional<StoredResult> stored;         // the stored row's results, once calculated
    std::optional<std::string> designerLining;  // the lining box's text in designer mode
    bool differsFromStored = false;             // the fields are not the stored row's

    // The fields show something that Calculate has not stored: new fields,
    // or designer mode with a lining other than the stored one.
    [[nodiscard]] bool isPreview() const {
        return !stored || differsFromStored ||
               (designerLining && !isDesignersLining(stored->Type, *designerLining));
    }

    friend bool operator==(const SegmentView&, const SegmentView&) = default;

  private:
    static bool isDesignersLining(std::string_view type, std::string_view lining) {
        const StoredType stored = DecodeStoredType(type);
        return stored.IsDesigners() && stored.designerText == lining;
    }
};

// A stored row as it is shown after navigating to it. `number` is the
// segment number (the row's index + 1). A row with no Type was never
// calculated.
[[nodiscard]] SegmentView StoredSegmentView(const Segment& row, int number);

// The segment the window shows: the fields as they stand, judged against the
// stored row at the same place. `designerLining` is the lining box's text in
// designer mode, none outside it.
[[nodiscard]] SegmentView SegmentOnScreen(const Segment& row, int number,
                                          const SegmentFields& fields,
                                          std::optional<std::string> designerLining);

}  // namespace tessary::ui
