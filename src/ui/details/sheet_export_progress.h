#pragma once

#include <QProgressDialog>

#include "ui/details/design_sheet_export.h"

namespace tessary::ui {

// The window's progress dialog for a long export of design sheets: "Sheet 12
// of 400" with Cancel. It appears only when an export takes a moment.
class SheetExportProgress final : public QProgressDialog {
    Q_OBJECT

  public:
    explicit SheetExportProgress(QWidget* parent = nullptr);

    // The progress callback for ExportDesignSheets: moves the bar, lets the
    // window repaint and answers false once Cancel was pressed.
    [[nodiscard]] ExportProgress callback();
};

}  // namespace tessary::ui
