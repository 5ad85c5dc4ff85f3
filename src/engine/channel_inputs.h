#pragma once

#include <optional>

#include "engine/checked_math.h"
#include "engine/segment_fields.h"

namespace tessary {

// A field's number. Taking it fails at the moment a step needs it, so that a
// text that is no number, or a number too large, stops the computation where
// the value enters.
class NumberInput {
  public:
    template <class Number>
    explicit NumberInput(const Entered<Number>& entered) {
        if (entered.IsNumber()) {
            value_ = ValueOf(entered.Number());
        }
    }
    [[nodiscard]] double Value() const {
        if (!value_) {
            throw ComputationFailed();
        }
        return checked::Finite(*value_);
    }
    // The number as read, for a step that decides without failing.
    [[nodiscard]] const std::optional<double>& Read() const { return value_; }

  private:
    static double ValueOf(double number) { return number; }
    template <class Q>
    static double ValueOf(const Q& quantity) {
        return quantity.value();
    }

    std::optional<double> value_;
};

// The numbers of a segment that the hydraulics use.
struct ChannelInputs {
    NumberInput Q;   // design discharge, cfs
    NumberInput S;   // longitudinal slope, ft/ft
    NumberInput b;   // bottom width, ft
    NumberInput z1;  // left side slope
    NumberInput z2;  // right side slope
    NumberInput EI;  // erosion index

    static ChannelInputs Of(const SegmentInputs& in) {
        return ChannelInputs{NumberInput(in.discharge),      NumberInput(in.slope),
                             NumberInput(in.bottomWidth),    NumberInput(in.leftSideSlope),
                             NumberInput(in.rightSideSlope), NumberInput(in.erosionIndex)};
    }
    static ChannelInputs FromFields(const SegmentFields& f) { return Of(f.Inputs()); }
};

}  // namespace tessary
