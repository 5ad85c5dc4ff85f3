#pragma once

#include "quantities/quantity_assumptions.h"

namespace tessary::test {

// Assumptions other than the defaults in every value.
inline QuantityAssumptions Custom() {
    QuantityAssumptions custom;
    custom.tp3ThicknessFt = 1;
    custom.tp1ThicknessFt = 2;
    custom.riprapTonsPerCy = 1.8;
    custom.concreteThicknessFt = 0.5;
    custom.filterFabric = false;
    return custom;
}

}  // namespace tessary::test
