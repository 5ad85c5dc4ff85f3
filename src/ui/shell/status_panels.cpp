/*
 * Builds the status bar's three labels and connects two of them to the document's signals. The
 * date is written once, while the file panel stays blank until the first fileChanged. The bar owns
 * the labels and is also the context of both connections, so no handler outlives it.
 */
#include "ui/shell/status_panels.h"

#include <QStatusBar>
#include <array>

#include "files/project_file.h"
#include "ui/document/project_document.h"
#include "ui/qt_kit/elided_label.h"

namespace tessary::ui {

StatusPanels BuildStatusPanels(QStatusBar& bar, const ProjectDocument& document) {
    bar.setObjectName(QStringLiteral("StatusBar2"));
    bar.setSizeGripEnabled(true);
    // Shares of the width: of 600 pixels the file panel gets about 400, the others 100 each.
    const std::array<int, 3> stretch = {4, 1, 1};
    std::array<QLabel*, 3> panels{};
    for (size_t i = 0; i < panels.size(); ++i) {
        // A long file name is cut in its middle, so that the name itself shows.
        panels[i] = new ElidedLabel(i == 0 ? Qt::ElideMiddle : Qt::ElideRight, &bar);
        panels[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i + 1));
        panels[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        bar.addWidget(panels[i], stretch[i]);
    }
    const StatusPanels status{panels[0], panels[1], panels[2]};
    status.date->setText(QString::fromStdString(TodayShortDate()));
    // Indexes start at zero, so index 0 reads "SN: 1". The label pointers are captured by copy
    // because the local struct ends with this function.
    const auto showSegmentNumber = [status](int index) {
        status.segmentNumber->setText(QStringLiteral("SN: %1").arg(index + 1));
    };
    showSegmentNumber(document.currentSN());
    QObject::connect(&document, &ProjectDocument::currentSegmentChanged, &bar, showSegmentNumber);
    // A save that failed leaves the file named as it was.
    QObject::connect(&document, &ProjectDocument::fileChanged, &bar, [status, &document] {
        status.activeFile->setText(QStringLiteral("Active File: ") +
                                   QString::fromStdString(document.programState().activeFile));
    });
    return status;
}

}  // namespace tessary::ui
