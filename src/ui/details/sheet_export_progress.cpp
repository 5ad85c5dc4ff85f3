#include "ui/details/sheet_export_progress.h"

namespace tessary::ui {

SheetExportProgress::SheetExportProgress(QWidget* parent) : QProgressDialog(parent) {
    setObjectName(QStringLiteral("sheetExportProgress"));
    setWindowTitle(QStringLiteral("Export Design Sheets"));
    setLabelText(QStringLiteral("Writing design sheets..."));
    setCancelButtonText(QStringLiteral("Cancel"));
    setWindowModality(Qt::WindowModal);
    setMinimumDuration(500);
    setAutoReset(false);
    setAutoClose(false);
}

ExportProgress SheetExportProgress::callback() {
    return [this](int done, int total) {
        if (maximum() != total) {
            setMaximum(total);
        }
        setLabelText(QStringLiteral("Sheet %1 of %2").arg(done).arg(total));
        // Once shown, the modal dialog lets events through here: it repaints
        // and hears Cancel while the window stays blocked.
        setValue(done);
        return !wasCanceled();
    };
}

}  // namespace tessary::ui
