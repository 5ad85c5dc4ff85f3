// The window's first-run layout on the screen the test is run with (ctest
// runs it at 1280 x 800, 1920 x 1080 and 2560 x 1600 at 200 %): the segment
// list shows ten rows or more and the overview its whole totals table, each
// alone and with every dock open; View > Overview Layout puts the overview
// alone beside the form at the window's full height, the other docks tabbed
// behind it.
#include <QAction>
#include <QDockWidget>
#include <QHeaderView>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QTabBar>
#include <QTableView>
#include <QTableWidget>

#include "window_fixture.h"

namespace tessary::ui::testing {
namespace {

class LayoutTest : public WindowTest {
  protected:
    void SetUp() override {
        // The three screens of the test are 1280 wide or more, as the
        // designer sees them.
        ASSERT_GE(window->screen()->availableGeometry().width(), 1280);
        StartProject();
        prompts.files.push_back(TESSARY_SOURCE_DIR "/examples/segments.csv");
        Ctrl(Qt::Key_I);
        prompts.messages.clear();
        ASSERT_EQ(window->segmentTable().SegmentCount(), 12);
    }

    void Open(const char* toggle) {
        auto* command = Find<QAction>(toggle);
        if (!command->isChecked()) {
            command->trigger();
        }
        SettleLayouts();
    }

    QDockWidget* Dock(const char* name) { return Find<QDockWidget>(name); }

    // The whole rows the list has room for.
    int ListRows() {
        auto* list = Find<QTableView>("segmentList");
        EXPECT_TRUE(list->isVisible());
        return list->viewport()->height() / list->verticalHeader()->defaultSectionSize();
    }

    // Every cell of the totals and their headings in view, nothing of the
    // table scrolled away or cut by the dock.
    void ExpectWholeTotals(const char* when) {
        SCOPED_TRACE(when);
        auto* totals = Find<QTableWidget>("quantityTotals");
        ASSERT_TRUE(totals->isVisible());
        ASSERT_GT(totals->rowCount(), 0);
        const QRect shown = totals->viewport()->rect();
        for (int row = 0; row < totals->rowCount(); ++row) {
            for (int column = 0; column < totals->columnCount(); ++column) {
                EXPECT_TRUE(shown.contains(totals->visualRect(totals->model()->index(row, column))))
                    << "row " << row << ", column " << column;
            }
        }
        auto* overview = Find<QScrollArea>("overviewScroll");
        const QRect table(totals->mapTo(overview->viewport(), QPoint(0, 0)), totals->size());
        EXPECT_TRUE(overview->viewport()->rect().contains(table))
            << "the table at " << table.x() << ", " << table.y() << ", " << table.width() << " x "
            << table.height() << "; the dock shows " << overview->viewport()->width() << " x "
            << overview->viewport()->height();
    }
};

TEST_F(LayoutTest, TheListAloneShowsTenRows) {
    Open("segmentListCmd");
    EXPECT_GE(ListRows(), 10) << "window " << window->width() << " x " << window->height();
}

TEST_F(LayoutTest, TheOverviewAloneShowsItsWholeTotals) {
    Open("projectOverviewCmd");
    ExpectWholeTotals("the overview alone");
}

// The overview comes to the front of the docks beside the form.
TEST_F(LayoutTest, EveryDockOpenShowsTenListRowsAndTheWholeTotals) {
    Open("segmentDetailsCmd");
    Open("segmentListCmd");
    Open("projectOverviewCmd");
    EXPECT_GE(ListRows(), 10) << "window " << window->width() << " x " << window->height();
    ExpectWholeTotals("every dock open");
}

TEST_F(LayoutTest, OverviewLayoutPutsTheOverviewAloneBesideTheFormAtFullHeight) {
    Open("segmentListCmd");
    Trigger("overviewLayoutCmd");
    SettleLayouts();
    QDockWidget* overview = Dock("ProjectOverviewDock");
    EXPECT_TRUE(overview->isVisible());
    EXPECT_EQ(window->dockWidgetArea(overview), Qt::RightDockWidgetArea);
    const QList<QDockWidget*> behind = window->tabifiedDockWidgets(overview);
    for (const char* name : {"SegmentDetailsDock", "SegmentListDock"}) {
        QDockWidget* other = Dock(name);
        EXPECT_TRUE(behind.contains(other)) << name;
        EXPECT_FALSE(other->isHidden()) << name << " is a tab, not closed";
    }
    // The tabs stand below the docks they bring to the front.
    int tabs = 0;
    for (const QTabBar* bar : window->findChildren<QTabBar*>(Qt::FindDirectChildrenOnly)) {
        tabs = bar->isVisible() ? bar->height() : tabs;
    }
    const QRect form = window->centralWidget()->geometry();
    EXPECT_LE(overview->geometry().top(), form.top());
    EXPECT_GE(overview->geometry().bottom() + tabs, form.bottom());
    EXPECT_GE(overview->geometry().left(), form.right());
    ExpectWholeTotals("Overview Layout");

    // A tab brings its dock back to the front.
    Trigger("segmentListCmd");
    Trigger("segmentListCmd");
    SettleLayouts();
    EXPECT_GE(ListRows(), 10);
}

}  // namespace
}  // namespace tessary::ui::testing
