#pragma once

class QLabel;
class QStatusBar;

namespace tessary::ui {

class ProjectDocument;

// The three panels of the status bar: the active file, the segment number
// shown and today's date. They follow the document.
struct StatusPanels {
    QLabel* activeFile = nullptr;
    QLabel* segmentNumber = nullptr;
    QLabel* date = nullptr;
};

StatusPanels BuildStatusPanels(QStatusBar& bar, const ProjectDocument& document);

}  // namespace tessary::ui
