#include "engine/segment_fields.h"

#include <utility>

namespace tessary {

std::string_view FieldCaption(InputField field) {
    switch (field) {
        case InputField::ilsl:
            return "Segment Starting From:";
        case InputField::iusl:
            return "Segment Ending At:";
        case InputField::da:
            return "Discharge Area (acres):";
        case InputField::q:
            return "Discharge (cfs):";
        case InputField::s:
            return "Slope (ft/ft):";
        case InputField::ei:
            return "Erosion Index:";
        case InputField::b:
            return "Bottom Width:";
        case InputField::z1:
            return "Left Side Slope:";
        case InputField::z2:
            return "Right Side Slope:";
        case InputField::cg:
            return "Channel Geometry:";
        case InputField::side:
            return "Channel Location:";
        case InputField::lining:
            return "Lining Types:";
    }
    return "";
}

const std::string& SegmentFields::Text(InputField field) const {
    switch (field) {
        case InputField::ilsl:
            return ilsl;
        case InputField::iusl:
            return iusl;
        case InputField::da:
            return da;
        case InputField::q:
            return q;
        case InputField::s:
            return s;
        case InputField::ei:
            return ei;
        case InputField::b:
            return b;
        case InputField::z1:
            return z1;
        case InputField::z2:
            return z2;
        case InputField::cg:
            return cg;
        case InputField::side:
            return side;
        case InputField::lining:
            return lining;
    }
    return lining;
}

std::string& SegmentFields::Text(InputField field) {
    return const_cast<std::string&>(std::as_const(*this).Text(field));
}

}  // namespace tessary
