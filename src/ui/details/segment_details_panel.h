#pragma once

#include <QTimer>
#include <QWidget>
#include <optional>
#include <string>

#include "ui/details/segment_details.h"

class QLabel;
class QTableView;

namespace tessary::ui {

class ComparisonTableModel;
class CrossSectionView;
class Prompts;
class InputCheckList;

// Why this lining: the segment on screen with its cross-section, every
// lining's figures and the remarks on its inputs. It follows the fields
// while the designer types and never stores anything; the window puts it
// in a dock.
class SegmentDetailsPanel final : public QWidget {
    Q_OBJECT

  public:
    // How long the panel waits after the last change before it catches up,
    // so that typing never waits for it.
    static constexpr int kSettleMilliseconds = 150;

    explicit SegmentDetailsPanel(Prompts& prompts, QWidget* parent = nullptr);

    // The segment on screen has changed; the panel catches up shortly.
    void showSegment(SegmentView view);
    // Catches up at once.
    void updateNow();
    // The project's design return period, which the checks note when it is
    // no whole number of years.
    void showReturnPeriod(std::string returnPeriod);
    // The assumptions of the side-slope checks; the segment is judged again.
    void setComparisonSettings(const ComparisonSettings& settings);
    // The figures, stations and headings in these units.
    void setUnits(UnitSystem units);
    // The project's rainfall and return period, from which the segment's C
    // and Tc give its discharge; the segment is judged again.
    void setProjectHydrology(ProjectHydrology hydrology);

    [[nodiscard]] const SegmentDetails& details() const { return details_; }
    [[nodiscard]] bool isPreviewShown() const;
    [[nodiscard]] CrossSectionView* crossSection() const { return picture_; }
    [[nodiscard]] QTableView* comparisonTable() const { return table_; }
    [[nodiscard]] InputCheckList* checkList() const { return checks_; }
    [[nodiscard]] QLabel* hydrologyText() const { return hydrology_; }

    // Wide enough for every column of the comparison with its figures.
    [[nodiscard]] QSize sizeHint() const override;

  signals:
    // The designer activated an input check: the window focuses its field.
    void fieldChosen(tessary::InputField field);

  private:
    void showDetails();
    void showChecks();

    SegmentView pending_;
    SegmentDetails details_;
    ComparisonSettings settings_;
    UnitSystem units_ = UnitSystem::UsCustomary;
    ProjectHydrology projectHydrology_;
    // Unknown until the project's is told: a panel on its own notes nothing.
    std::optional<std::string> returnPeriod_;
    QTimer settle_;
    QLabel* title_;
    QLabel* choice_;
    QLabel* preview_;
    QLabel* hydrology_;
    CrossSectionView* picture_;
    ComparisonTableModel* model_;
    QTableView* table_;
    InputCheckList* checks_;
};

}  // namespace tessary::ui
