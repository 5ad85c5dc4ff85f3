#pragma once

#include <QString>
#include <functional>

#include "ui/base/clock.h"

class QWidget;

namespace tessary::ui {

// What the progress of sliced work shows: its title, its progress dialog's
// object name and the text of the steps done, "%1 of %2 rows designed".
struct SlicedWorkTexts {
    QString title;
    QString objectName;
    QString stepsDone;
};

// How long work ended: every step done, given up by the designer, or
// stopped by a step that failed.
enum class WorkEnd { Finished, Cancelled, Failed };

// Runs `step` for 0 to steps - 1, stopping at the first that returns false.
using StepRunner = std::function<WorkEnd(int steps, const std::function<bool(int step)>& step)>;

// The same, telling `ended` how the work ended: at once, or later from the
// event loop. The step is kept until then and let go before `ended` is told,
// so that what it holds goes first.
using SteppedWork = std::function<void(int steps, std::function<bool(int step)> step,
                                       std::function<void(WorkEnd)> ended)>;

// Every step at once, with nothing shown.
WorkEnd RunAllSteps(int steps, const std::function<bool(int step)>& step);

// A runner that does every step before it returns, as stepped work.
[[nodiscard]] SteppedWork AtOnce(StepRunner run);

// Runs `step` for 0 to steps - 1 from the event loop, a few steps a slice as
// the clock measures them, so that every window keeps painting; a step that
// returns false fails the work. Work done in its first slice ends before
// this returns. Work that outlasts it shows its progress in a dialog over
// `window` whose Cancel stops it between two steps, and ends from the event
// loop; the dialog keeps the windows from taking commands meanwhile. Work
// whose window goes first never ends: `ended` is dropped uncalled.
void RunInSlices(int steps, std::function<bool(int step)> step, Clock& clock, QWidget* window,
                 const SlicedWorkTexts& texts, std::function<void(WorkEnd)> ended);

// RunInSlices as stepped work; the clock and the window outlive it.
[[nodiscard]] SteppedWork InSlices(Clock& clock, QWidget* window, SlicedWorkTexts texts);

// Some sliced work of the program has steps to go or its end has not yet
// returned. The progress it shows holds every window, so there is one count
// for the program.
[[nodiscard]] bool SlicedWorkUnderWay();

}  // namespace tessary::ui
