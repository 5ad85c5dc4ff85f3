#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tessary {

// The twelve input fields of a segment that a design run reads, in the order
// in which the empty-field check visits them.
enum class InputField { ilsl, iusl, da, q, s, ei, b, z1, z2, cg, side, lining };

inline constexpr std::array<InputField, 12> kInputFieldOrder = {
    InputField::ilsl, InputField::iusl, InputField::da,   InputField::q,
    InputField::s,    InputField::ei,   InputField::b,    InputField::z1,
    InputField::z2,   InputField::cg,   InputField::side, InputField::lining};

// The caption of each field's label, which the empty-field message quotes.
std::string_view FieldCaption(InputField field);

// The texts of a segment's input fields as the window holds them; a fresh
// segment starts with the window's initial texts.
struct SegmentFields {
    std::string ilsl;
    std::string iusl;
    std::string da;
    std::string q;
    std::string s;
    std::string ei;
    std::string b;
    std::string z1;
    std::string z2;
    std::string cg = "Trapezoidal";
    std::string side = "RT";
    std::string lining = "GRASS";

    [[nodiscard]] const std::string& Text(InputField field) const;
    [[nodiscard]] std::string& Text(InputField field);

    friend bool operator==(const SegmentFields&, const SegmentFields&) = default;
};

}  // namespace tessary
