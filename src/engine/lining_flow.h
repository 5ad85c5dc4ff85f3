#pragma once

#include <optional>

#include "engine/channel_inputs.h"
#include "engine/hydraulics.h"
#include "model/design_result.h"

namespace tessary {

struct ShearComparison {
    double shear;        // bottom shear at the normal depth, lb/ft^2
    double permissible;  // what the lining withstands, lb/ft^2
};

// The flow that a lining's trial computes for a segment, without its steps,
// log lines or outcome: the trials and the lining comparison share it.
struct LiningFlow {
    NormalDepth depth;                     // d, R, n and A of the last pass
    double v = 0;                          // velocity, ft/s
    double Dp = 0;                         // depth of protection, ft
    std::optional<ShearComparison> shear;  // grass and the mats judge by shear
    double D50 = 0;                        // riprap: the stone size of the last pass
};

// Each computes its lining's flow exactly as its trial does and keeps the
// trial's working numbers in `working` as they come: Dn and n in every pass
// (and D50 for riprap), then v and Dp. A computation that fails throws
// ComputationFailed and leaves `working` where it got to.
LiningFlow GrassFlow(const ChannelInputs& in, DesignResult& working);
LiningFlow GlassFiberMatFlow(const ChannelInputs& in, DesignResult& working);
LiningFlow SoilReinforcingMatFlow(const ChannelInputs& in, DesignResult& working);
LiningFlow RiprapFlow(const ChannelInputs& in, DesignResult& working);
LiningFlow ConcreteFlow(const ChannelInputs& in, DesignResult& working);

// Grass and the mats as the designer's check solves them: depth, velocity
// and depth of protection, with no shear to judge them by.
LiningFlow GrassDesignersFlow(const ChannelInputs& in, DesignResult& working);
LiningFlow GlassFiberMatDesignersFlow(const ChannelInputs& in, DesignResult& working);
LiningFlow SoilReinforcingMatDesignersFlow(const ChannelInputs& in, DesignResult& working);

// The grass roughness rule of one iteration, rule(d, R, nPrev): the slope's
// term is taken at the first pass, where the rule would take it, and kept for
// the others.
class GrassRule {
  public:
    explicit GrassRule(const ChannelInputs& in) : in_(in) {}
    double operator()(double d, double R, double nPrev);

  private:
    const ChannelInputs& in_;
    std::optional<double> slopeTerm_;
};

// Permissible shears, lb/ft^2, for an erosion index.
double GrassPermissibleShear(double EI);
double GlassFiberMatPermissibleShear(double EI);
double SoilReinforcingMatPermissibleShear(double EI);

}  // namespace tessary
