#pragma once

#include <QString>
#include <functional>

#include "ui/common/clock.h"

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

// Every step at once, with nothing shown.
WorkEnd RunAllSteps(int steps, const std::function<bool(int step)>& step);

// Runs `step` for 0 to steps - 1 from the event loop, a few steps a slice as
// the clock measures them, so that every window keeps painting; a step that
// returns false fails the work. Work that outlasts its first slice shows its
// progress in a dialog over `window` whose Cancel stops it between two steps;
// the dialog keeps the windows from taking commands meanwhile.
WorkEnd RunInSlices(int steps, const std::function<bool(int step)>& step, Clock& clock,
                    QWidget* window, const SlicedWorkTexts& texts);

}  // namespace tessary::ui
