#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "ui/printing/print_device.h"
#include "ui/support/sliced_work.h"

class QWidget;

namespace tessary::ui {

inline constexpr char kPagesDoneText[] = "%1 of %2 pages done";

// Paints a job's pages in slices from the event loop, so that every window
// keeps painting while it prints. A job that outlasts its first slice shows
// its progress, pages done of pages, in a dialog over `window` whose Cancel
// gives the job up; the dialog keeps the windows from taking commands
// meanwhile. A cancelled or failed job is dropped unfinished. `ended` is told
// how it ended, once the job is finished.
void PaintInSlices(const std::shared_ptr<SheetJob>& job, QWidget* window, const QString& title,
                   std::function<void(WorkEnd)> ended);

}  // namespace tessary::ui
