#pragma once

#include "engine/lining_flow.h"
#include "engine/trial_context.h"

namespace tessary {

// The trials of the design sequence, in the order the run tries them. Each
// resets the working numbers, appends its log lines and leaves its outcome in
// result.Type: its lining code when the lining holds, "" when it does not.

// Grass catches its own computation failures: it then shows a message and
// leaves "*Grass" (grass is assumed).
void GrassTrial(const TrialContext& ctx);

// A mat or riprap trial whose computation fails has not shown its lining to
// hold: it logs the failure and leaves "" so the sequence goes on.
void GlassFiberMatTrial(const TrialContext& ctx);
void SoilReinforcingMatTrial(const TrialContext& ctx);
void RiprapTrial(const TrialContext& ctx);

// Concrete always holds; only a failed computation leaves "" (after a
// warning), and the segment then gets no lining.
void ConcreteTrial(const TrialContext& ctx);

}  // namespace tessary
