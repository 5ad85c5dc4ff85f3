/*
 * Puts the steps that tests of the segment list and CSV import share into short calls. Segments
 * are typed into the window, the list is read through its model, and CSV files are written to the
 * test's folder and chosen in a scripted dialog. ShowList() has to come before clicks on rows,
 * which need the list laid out on screen.
 */
#pragma once

// The window with its segment list and a CSV to import, for the tests of the
// list and of the CSV exchange.
#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QTableView>
#include <fstream>
#include <iterator>
#include <string>

#include "support/window_fixture.h"

namespace tessary::ui::testing::table {

// Eleven columns: a row needs ten commas, so one without a lining ends in a comma.
inline constexpr char kHeader[] =
    "start_station,end_station,location,drainage_area,discharge,slope,erosion_index,"
    "bottom_width,left_side_slope,right_side_slope,lining\r\n";

class TableTest : public WindowTest {
  protected:
    QAction* Command(const char* name) { return Find<QAction>(name); }
    QTableView* List() { return Find<QTableView>("segmentList"); }
    std::string FileBytes(const std::string& name) const {
        std::ifstream in(PathIn(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    void ShowList() {
        // The command is a toggle, so triggering it with the list open would hide it.
        if (!Command("segmentListCmd")->isChecked()) {
            Command("segmentListCmd")->trigger();
        }
        // A failed ASSERT leaves this helper only; the test that called it goes on.
        ASSERT_TRUE(Find<QDockWidget>("SegmentListDock")->isVisible());
        QApplication::processEvents();
    }

    QString ListText(int row, int column) {
        return List()->model()->index(row, column).data().toString();
    }

    // Segments 1 to `count`, each calculated; the discharge grows with each.
    void CalculatedSegments(int count) {
        StartProject();
        for (int i = 0; i < count; ++i) {
            // The new project's empty row takes the first segment. The rounds give discharge 10
            // from 1+00 to 2+00, then 20 from 2+00 to 3+00.
            if (i > 0) {
                Click("NewChannel");
            }
            EnterSegment(Channel(std::to_string(10 * (i + 1)), "0.01", "2", "3", "5",
                                 std::to_string(i + 1) + "+00", std::to_string(i + 2) + "+00"));
        }
        ASSERT_EQ(window->segmentTable().SegmentCount(), count);
    }

    void DoubleClickRow(int row) {
        // visualRect() is in viewport coordinates, so a row scrolled out of sight could not be
        // clicked.
        List()->scrollTo(List()->model()->index(row, 1));
        const QRect cell = List()->visualRect(List()->model()->index(row, 1));
        ASSERT_TRUE(List()->viewport()->rect().contains(cell.center())) << row;
        // As the platform tells it: a click, then the double-click.
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(List()->viewport(), Qt::LeftButton, {}, cell.center());
    }

    void EnterOnRow(int row) {
        List()->setFocus();
        List()->setCurrentIndex(List()->model()->index(row, 0));
        QTest::keyClick(List(), Qt::Key_Return);
    }

    std::string WriteCsv(const std::string& name, const std::string& bytes) {
        // The stream closes at the end of the statement, so the import finds the whole file.
        std::ofstream(PathIn(name), std::ios::binary) << bytes;
        return PathIn(name);
    }

    void Import(const std::string& path) {
        // Queued before the key press, which opens the dialog and takes the answer at once.
        prompts.files.push_back(path);
        Ctrl(Qt::Key_I);
    }
};

}  // namespace tessary::ui::testing::table
