#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "model/segment.h"
#include "model/segment_inputs.h"

namespace tessary {

// The twelve input fields of a segment that a design run reads, in the order
// in which the empty-field check visits them, then the runoff fields: what
// the rational method takes beyond the D.A., which a design never reads and
// a segment may leave empty.
enum class InputField { ilsl, iusl, da, q, s, ei, b, z1, z2, cg, side, lining, c, tc };

inline constexpr std::size_t kInputFieldCount = 12;
inline constexpr std::size_t kRunoffFieldCount = 2;

[[nodiscard]] constexpr std::size_t IndexOf(InputField field) {
    return static_cast<std::size_t>(field);
}

// The fields that hold numbers; the others hold texts: stations, the
// geometry, the location and the lining.
[[nodiscard]] constexpr bool IsNumberField(InputField field) {
    switch (field) {
        case InputField::da:
        case InputField::q:
        case InputField::s:
        case InputField::ei:
        case InputField::b:
        case InputField::z1:
        case InputField::z2:
        case InputField::c:
        case InputField::tc:
            return true;
        default:
            return false;
    }
}

// The entries of the lists the geometry and location are chosen from. A
// segment keeps whatever text it was given; the input checks warn of one
// that is none of these.
inline constexpr std::array<std::string_view, 1> kChannelGeometries = {"Trapezoidal"};
inline constexpr std::array<std::string_view, 3> kChannelLocations = {"RT", "LT", "MED"};

// The texts of a segment's input fields as the designer typed them, each
// read as it is set (Cell); a fresh segment starts with the fields' initial
// texts.
struct SegmentFields {
    Cell ilsl;
    Cell iusl;
    Cell da;
    Cell q;
    Cell s;
    Cell ei;
    Cell b;
    Cell z1;
    Cell z2;
    Cell cg = "Trapezoidal";
    Cell side = "RT";
    Cell lining = "GRASS";
    Cell c{};
    Cell tc{};

    [[nodiscard]] const std::string& Text(InputField field) const;
    void SetText(InputField field, std::string text);
    // The numbers of the fields, as they read them.
    [[nodiscard]] SegmentInputs Inputs() const { return InputsOf(*this); }

    friend bool operator==(const SegmentFields&, const SegmentFields&) = default;
};

// One input field: the cell of the fields that holds its text, the cell of
// the stored row that keeps it, and the caption of its label, which the
// empty-field message quotes.
struct InputFieldEntry {
    InputField field;
    Cell SegmentFields::*entered;
    Cell Segment::*cell;  // none for the lining: a row keeps it only in its Type
    std::string_view caption;
};

// Every input field, in the order of InputField.
inline constexpr std::array<InputFieldEntry, kInputFieldCount> kInputFields = {{
    {InputField::ilsl, &SegmentFields::ilsl, &Segment::ilsl, "Segment Starting From:"},
    {InputField::iusl, &SegmentFields::iusl, &Segment::iusl, "Segment Ending At:"},
    {InputField::da, &SegmentFields::da, &Segment::da, "Discharge Area (acres):"},
    {InputField::q, &SegmentFields::q, &Segment::q, "Discharge (cfs):"},
    {InputField::s, &SegmentFields::s, &Segment::s, "Slope (ft/ft):"},
    {InputField::ei, &SegmentFields::ei, &Segment::ei, "Erosion Index:"},
    {InputField::b, &SegmentFields::b, &Segment::b, "Bottom Width:"},
    {InputField::z1, &SegmentFields::z1, &Segment::z1, "Left Side Slope:"},
    {InputField::z2, &SegmentFields::z2, &Segment::z2, "Right Side Slope:"},
    {InputField::cg, &SegmentFields::cg, &Segment::cg, "Channel Geometry:"},
    {InputField::side, &SegmentFields::side, &Segment::side, "Channel Location:"},
    {InputField::lining, &SegmentFields::lining, nullptr, "Lining Types:"},
}};

// The runoff fields, in the order of InputField; a stored row keeps them as typed.
inline constexpr std::array<InputFieldEntry, kRunoffFieldCount> kRunoffFields = {{
    {InputField::c, &SegmentFields::c, &Segment::c, "Runoff Coefficient C:"},
    {InputField::tc, &SegmentFields::tc, &Segment::tc, "Tc (min):"},
}};

inline constexpr std::size_t kEnteredFieldCount = kInputFieldCount + kRunoffFieldCount;

// Every field a segment is entered in, in the order of InputField: the
// design's, then the runoff fields.
inline constexpr std::array<InputFieldEntry, kEnteredFieldCount> kEnteredFields = [] {
    std::array<InputFieldEntry, kEnteredFieldCount> all{};
    for (std::size_t i = 0; i < kInputFieldCount; ++i) {
        all[i] = kInputFields[i];
    }
    for (std::size_t i = 0; i < kRunoffFieldCount; ++i) {
        all[kInputFieldCount + i] = kRunoffFields[i];
    }
    return all;
}();

[[nodiscard]] constexpr const InputFieldEntry& EntryOf(InputField field) {
    const std::size_t index = IndexOf(field);
    return index < kInputFieldCount ? kInputFields[index] : kRunoffFields[index - kInputFieldCount];
}

[[nodiscard]] constexpr std::string_view FieldCaption(InputField field) {
    return EntryOf(field).caption;
}

// How a stored row keeps a reformatted number: in a fixed format of these
// decimals, which the report prints in a cell of this width.
struct StoredNumberFormat {
    int decimals;
    int reportCellWidth;
};

// The format of a field that a stored row keeps reformatted (drainage area,
// discharge, slope, erosion index); none for one it keeps as typed.
[[nodiscard]] std::optional<StoredNumberFormat> StoredFormat(InputField field);

// The caption as a designer reads it in a sentence, without its colon.
[[nodiscard]] std::string FieldName(InputField field);

// The field texts a stored row keeps: all but the lining, which a row keeps
// only in a designer's Type, the runoff fields included.
[[nodiscard]] SegmentFields StoredFields(const Segment& row);

// Whether every field a row keeps holds the row's text, the runoff fields included.
[[nodiscard]] bool FieldsMatchRow(const SegmentFields& fields, const Segment& row);

}  // namespace tessary
