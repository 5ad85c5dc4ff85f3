#pragma once

#include <QDialog>
#include <optional>
#include <string>
#include <vector>

#include "files/project_rainfall.h"
#include "model/cell.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QTabWidget;

namespace tessary::ui {

class IntensityCurvesView;
class Prompts;
class WorkAside;

// Options > Project Rainfall...: the rainfall the project's discharges are
// computed from, imported from an NOAA Atlas 14 CSV, given as IDF equations
// per return period or as a table of intensities typed or pasted. It shows
// where the rainfall comes from and its intensity-duration curves, the
// project's return period strongest. A rainfall that its reader refuses is
// said with the line and the reason, and the one shown stays; OK takes the
// one shown.
class ProjectRainfallDialog final : public QDialog {
    Q_OBJECT

  public:
    // An NOAA table imported is read by `aside`.
    ProjectRainfallDialog(Prompts& prompts, WorkAside& aside,
                          std::optional<ProjectRainfall> current, Cell projectReturnPeriod,
                          QWidget* parent = nullptr);

    // The rainfall shown, which OK accepts.
    [[nodiscard]] const std::optional<ProjectRainfall>& rainfall() const { return shown_; }

    // The file dialog, then the file it names.
    void importNoaaTable();
    void importNoaaTableFrom(const std::string& path);
    void useEquations();
    void useTable();
    void removeRainfall();

  private:
    void buildForms(QTabWidget* forms);
    void fillFrom(const ProjectRainfall& rainfall);
    void showRainfall(std::optional<ProjectRainfall> rainfall);
    void showSource();
    void refuse(const QString& why);
    // The equations' rows as the text their reader reads, and the row of
    // each of its lines (none for the header).
    [[nodiscard]] std::string equationsText(std::vector<int>& rowOfLine) const;
    void growEquationRows();

    Prompts& prompts_;
    WorkAside& aside_;
    Cell projectReturnPeriod_;
    std::optional<ProjectRainfall> shown_;
    QTabWidget* forms_;
    QTableWidget* equations_;
    QPlainTextEdit* table_;
    QLabel* refusal_;
    QLabel* kind_;
    QLabel* series_;
    QLabel* location_;
    QLabel* file_;
    QLabel* periods_;
    IntensityCurvesView* curves_;
    QPushButton* remove_;
};

}  // namespace tessary::ui
