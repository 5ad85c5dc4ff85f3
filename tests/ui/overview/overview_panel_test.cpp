/*
 * Builds a ProjectOverviewPanel over a small sample project and reads back what it shows: the
 * totals, the two lists and the road picture. The fixture owns the project data and the panel, so
 * each test starts from the same project. Its helpers find the panel's widgets by object name and
 * turn their cells into plain values to compare. Mouse events go into the widgets, and a signal
 * spy catches the segment number that comes out.
 */
#include "ui/overview/project_overview_panel.h"

#include <gtest/gtest.h>

#include <QHelpEvent>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QToolTip>

#include "ui/overview/along_road_view.h"
#include "ui/overview/model/overview_project.h"

namespace tessary::ui {
namespace {

class OverviewPanel : public testing::Test {
  protected:
    // The window has to be on screen before a test asks for cell rectangles or points on the road,
    // since both depend on a finished layout. The check is an EXPECT because gtest's ASSERT macros
    // cannot be used in a constructor.
    OverviewPanel() : panel_(header_, table_, assumptions_, comparison_) {
        panel_.resize(1100, 760);
        panel_.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&panel_));
    }

    // Looks a line up by item and unit together, because one item can have a line for each unit:
    // Riprap has one in CY and one in TON. The cells returned start at column 2, after those two
    // keys.
    [[nodiscard]] QStringList TotalsLine(const QString& item, const QString& unit) const {
        const auto* totals = panel_.findChild<QTableWidget*>(QStringLiteral("quantityTotals"));
        for (int row = 0; row < totals->rowCount(); ++row) {
            if (totals->item(row, 0)->text() == item && totals->item(row, 1)->text() == unit) {
                QStringList cells;
                for (int column = 2; column < totals->columnCount(); ++column) {
                    cells << totals->item(row, column)->text();
                }
                return cells;
            }
        }
        // A missing line gives no cells at all, which differs from a line whose cells are empty,
        // so a comparison tells the two apart.
        return {};
    }

    [[nodiscard]] QTableView* List(const char* name) const {
        return panel_.findChild<QTableView*>(QString::fromLatin1(name));
    }

    // Column 0 holds the segment number. The rows are read from the top, so a comparison checks
    // the order of the list as well as its contents.
    [[nodiscard]] std::vector<int> Segments(const char* list) const {
        std::vector<int> segments;
        const QAbstractItemModel* model = List(list)->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            segments.push_back(model->index(row, 0).data().toInt());
        }
        return segments;
    }

    [[nodiscard]] AlongRoadView* Road() const { return panel_.alongRoad(); }

    Project header_ = test::OverviewHeader();
    SegmentTable table_ = test::OverviewProject();
    QuantityAssumptions assumptions_;
    ComparisonSettings comparison_;
    // Declared last, so it is built after the four objects it is given and destroyed before them.
    // It reads table_ again on refresh, so the table must outlive it.
    ProjectOverviewPanel panel_;
};

// The total is not the sum of the rounded cells: for Seeding, 450.0 + 133.4 + 170.0 would make
// 753.4, while the total cell shows 753.3. A side without the item stays empty instead of showing
// zero.
TEST_F(OverviewPanel, TotalsEachPayItemBySideRoundedForReading) {
    // LT, RT, MED, other, total.
    EXPECT_EQ(TotalsLine("Seeding", "SY"), (QStringList{"450.0", "133.4", "", "170.0", "753.3"}));
    EXPECT_EQ(TotalsLine("Riprap", "CY"), (QStringList{"86.0", "", "", "", "86.0"}));
    EXPECT_EQ(TotalsLine("Riprap", "TON"), (QStringList{"128.9", "", "", "", "128.9"}));
    EXPECT_EQ(TotalsLine("Filter fabric", "SY"), (QStringList{"300.0", "", "", "", "300.0"}));
    EXPECT_EQ(TotalsLine("Concrete ditch paving", "CY"), (QStringList{"", "", "11.1", "", "11.1"}));
    EXPECT_EQ(TotalsLine("Ditch length", "ft"),
              (QStringList{"750.00", "133.38", "100.00", "100.00", "1,083.38"}));
}

TEST_F(OverviewPanel, ListsTheStationChecksAndTheSegmentsWithoutQuantities) {
    EXPECT_EQ(Segments("stationChecks"), (std::vector<int>{7, 2, 4}));
    // The overlap names two segments, but its line carries only one number in column 0, here 2.
    // That is also the number a double-click on this line sends.
    EXPECT_EQ(List("stationChecks")->model()->index(1, 1).data().toString(),
              QStringLiteral("LT: segments 7 and 2 overlap from 13+00.00 to 14+00.00 (100.00 ft)"));
    EXPECT_EQ(Segments("segmentsWithoutQuantities"), (std::vector<int>{5, 6}));
    EXPECT_EQ(List("segmentsWithoutQuantities")->model()->index(1, 1).data().toString(),
              QStringLiteral("start station \"STA 5\" is not a station"));
}

TEST_F(OverviewPanel, ADoubleClickOnALineAsksForItsSegment) {
    QSignalSpy activated(&panel_, &ProjectOverviewPanel::segmentActivated);
    for (const auto& [list, row, segment] :
         {std::tuple{"stationChecks", 1, 2}, std::tuple{"segmentsWithoutQuantities", 0, 5}}) {
        QTableView* view = List(list);
        // The two lists are pages of one tab widget, so the page must be brought to the front
        // before its cells can be clicked.
        panel_.findChild<QTabWidget*>(QStringLiteral("overviewLists"))->setCurrentWidget(view);
        const QRect cell = view->visualRect(view->model()->index(row, 1));
        // As the platform tells it: a click, then the double-click.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cell.center());
        // One signal for the click and the double-click together, so the single click must not
        // send its own. Taking it out below leaves the spy empty for the next list.
        ASSERT_EQ(activated.size(), 1) << list;
        EXPECT_EQ(activated.takeFirst().at(0).toInt(), segment);
    }
}

TEST_F(OverviewPanel, RefreshReadsTheProjectAsItIsNow) {
    // Rows count from 0 and segments from 1, so row 4 is segment 5. The row is changed in a copy
    // and stored back before the refresh.
    Segment calculated = table_.Row(4);
    calculated.Type = "Grass";
    table_.StoreRow(4, calculated);
    panel_.refresh();
    // The first cell is LT. It rises from 450.0 to 550.0 by the 100.0 SY that the tooltip of
    // segment 5 now gives.
    EXPECT_EQ(TotalsLine("Seeding", "SY").front(), QStringLiteral("550.0"));
    EXPECT_EQ(Segments("segmentsWithoutQuantities"), (std::vector<int>{6}));
    EXPECT_TRUE(Road()->toolTipAt(*Road()->pointOfSegment(5)).contains("Seeding 100.0 SY"));
}

TEST_F(OverviewPanel, HoveringOverASegmentTellsWhatItIs) {
    const QPoint riprap = *Road()->pointOfSegment(2);
    QHelpEvent hover(QEvent::ToolTip, riprap, Road()->mapToGlobal(riprap));
    // Sent straight to the view, without waiting for a hover delay; sendEvent returns after the
    // event is handled, so the tooltip can be read at once. In the expected text, 300 ft by 9 ft
    // is 2700 square feet, or 300 SY.
    QApplication::sendEvent(Road(), &hover);
    // The row keeps no flow to judge its lining by.
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Segment 2, LT\n"
                                               "Sta. 13+00.00 to 16+00.00\n"
                                               "RRTP3\n"
                                               "Safety factor: none could be computed\n"
                                               "L 300.00 ft, P 9.00 ft, A 300.0 SY\n"
                                               "Riprap 86.0 CY; Riprap 128.9 tons; "
                                               "Filter fabric 300.0 SY"));

    const QString steep = Road()->toolTipAt(*Road()->pointOfSegment(8));
    EXPECT_TRUE(steep.startsWith(QStringLiteral("Segment 8, ramp\n")));
    EXPECT_TRUE(steep.contains(QStringLiteral("GRASS, the designer's choice: does not hold\n")));
    EXPECT_TRUE(steep.contains(QStringLiteral(", below 1.0\n")));

    EXPECT_TRUE(Road()
                    ->toolTipAt(*Road()->pointOfSegment(5))
                    .contains(QStringLiteral("No quantities: *Grass: grass was assumed")));
    // A row whose start is no station is not on the road.
    EXPECT_EQ(Road()->pointOfSegment(6), std::nullopt);
    // Near the top right corner no segment is drawn, and the text is empty.
    EXPECT_EQ(Road()->toolTipAt(QPoint(Road()->width() - 2, 2)), QString());
}

TEST_F(OverviewPanel, AClickOnASegmentAsksForIt) {
    QSignalSpy activated(&panel_, &ProjectOverviewPanel::segmentActivated);
    QTest::mouseClick(Road(), Qt::LeftButton, {}, *Road()->pointOfSegment(7));
    ASSERT_EQ(activated.size(), 1);
    // Removes the signal, so the emptiness check at the end speaks of the second click alone.
    EXPECT_EQ(activated.takeFirst().at(0).toInt(), 7);
    // Where no segment lies, nothing is asked.
    QTest::mouseClick(Road(), Qt::LeftButton, {}, QPoint(Road()->width() - 2, 2));
    EXPECT_TRUE(activated.isEmpty());
}

}  // namespace
}  // namespace tessary::ui
