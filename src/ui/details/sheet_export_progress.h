#pragma once

#include <QProgressDialog>

#include "ui/base/clock.h"
#include "ui/details/design_sheet_export.h"

namespace tessary::ui {

// The window's progress dialog for a long export of design sheets: "Sheet 12
// of 400" with Cancel. It appears only once an export has taken a moment by
// the window's clock, so that a short export shows nothing.
class SheetExportProgress final : public QProgressDialog {
    Q_OBJECT

  public:
    static constexpr double kShowAfterSeconds = 0.5;

    explicit SheetExportProgress(Clock& clock, QWidget* parent = nullptr);

    // The progress callback for ExportDesignSheets: moves the bar, lets the
    // window repaint and answers false once Cancel was pressed. The export's
    // time counts from this call.
    [[nodiscard]] ExportProgress callback();

  private:
    Clock& clock_;
};

}  // namespace tessary::ui
