#include "ui/details/sheet_export_progress.h"

#include <limits>

namespace tessary::ui {

SheetExportProgress::SheetExportProgress(Clock& clock, QWidget* parent)
    : QProgressDialog(parent), clock_(clock) {
    setObjectName(QStringLiteral("sheetExportProgress"));
    setWindowTitle(QStringLiteral("Export Design Sheets"));
    setLabelText(QStringLiteral("Writing design sheets..."));
    setCancelButtonText(QStringLiteral("Cancel"));
    setWindowModality(Qt::WindowModal);
    // The clock decides when it appears, not the dialog's own timer.
    setMinimumDuration(std::numeric_limits<int>::max());
    setAutoReset(false);
    setAutoClose(false);
}

ExportProgress SheetExportProgress::callback() {
    const double start = clock_.Now();
    return [this, start](int done, int total) {
        if (maximum() != total) {
            setMaximum(total);
        }
        setLabelText(QStringLiteral("Sheet %1 of %2").arg(done).arg(total));
        const double elapsed = clock_.Now() - start;
        if (isHidden() && done < total && elapsed >= kShowAfterSeconds) {
            forceShow();
        }
        // Once shown, the modal dialog lets events through here: it repaints
        // and hears Cancel while the window stays blocked.
        setValue(done);
        return !wasCanceled();
    };
}

}  // namespace tessary::ui
