#pragma once

#include <optional>
#include <string_view>

#include "engine/checked_math.h"
#include "engine/segment_fields.h"
#include "model/number_text.h"

namespace tessary {

// A field's text read as a number. Reading it fails at the moment a step
// needs it, so that a bad text stops the computation where the value enters.
class NumberInput {
  public:
    explicit NumberInput(std::string_view text) : value_(ParseNumber(text)) {}
    [[nodiscard]] double Value() const {
        if (!value_) {
            throw ComputationFailed();
        }
        return checked::Finite(*value_);
    }
    // The number as read, for a step that decides without failing.
    [[nodiscard]] const std::optional<double>& Read() const { return value_; }

  private:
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

    static ChannelInputs FromFields(const SegmentFields& f) {
        return ChannelInputs{NumberInput(f.q),  NumberInput(f.s),  NumberInput(f.b),
                             NumberInput(f.z1), NumberInput(f.z2), NumberInput(f.ei)};
    }
};

}  // namespace tessary
