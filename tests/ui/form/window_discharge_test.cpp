// A segment's discharge from its C, Tc and D.A. under the project's
// rainfall: Compute beside the discharge, its undo, what is missing, and the
// details that show it and check a typed Q against it.
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <cmath>

#include "files/project_rainfall.h"
#include "hydrology/rainfall_fixture.h"
#include "model/number_text.h"
#include "support/window_fixture.h"
#include "ui/details/input_check_list.h"
#include "ui/details/segment_details_panel.h"

namespace tessary::ui::testing {
namespace {

// A test types the givens, calls Compute, then reads the Q box, the document or the prompts.
// UseEquations has to come before a Compute that is meant to give a number, since without rainfall
// the answer is kNoProjectRainfall.
class DischargeTest : public WindowTest {
  protected:
    // The assertion returns from this helper before the dereference, so a refused reading is never
    // moved into the document.
    void UseEquations() {
        Refusable<ProjectRainfall> rainfall =
            ReadProjectRainfall(RainfallForm::IdfEquation, test::kIdfEquations, {"county.csv", {}});
        ASSERT_TRUE(rainfall);
        window->document().setRainfall(std::move(*rainfall));
        Settle();
    }
    void Compute() {
        QTest::mouseClick(Find<QPushButton>("computeQ"), Qt::LeftButton);
        Settle();
    }
    // The newest message stays here after a later Compute that says nothing, so a test for silence
    // has to compare the count of messages instead. The empty case is handled apart because back()
    // needs a non-empty vector.
    std::string LastMessage() const {
        return prompts.messages.empty() ? std::string() : prompts.messages.back().text;
    }
    // The panel is updated first so that the lines match what was typed last.
    QStringList Checks() {
        auto* panel = Find<SegmentDetailsPanel>("segmentDetailsPanel");
        panel->updateNow();
        QStringList lines;
        for (int i = 0; i < panel->checkList()->count(); ++i) {
            lines << panel->checkList()->item(i)->text();
        }
        return lines;
    }
};

// The fixture's 25-year equation, i = 75 / (Tc + 12)^0.8, and HEC-22's Cf of 1.1.
const double kQ = 0.5 * 1.1 * 75 / std::pow(10 + 12, 0.8) * 5;

// Each Compute meets the next obstacle: no rainfall, an empty C, then a return period the rainfall
// lacks. Q keeps its typed 3 until the givens are complete. With C 0.5, Cf 1.1, Tc 10 and D.A. 5,
// i = 75 / 22^0.8 = 6.326 and Q = 0.5 · 1.1 · 6.326 · 5 = 17.40.
TEST_F(DischargeTest, ComputeFillsQAsTypingWouldAndTellsWhatIsMissing) {
    StartProject();
    TypeInto("da", QStringLiteral("5"));
    TypeInto("tc", QStringLiteral("10"));
    TypeInto("q", QStringLiteral("3"));
    Compute();
    EXPECT_EQ(LastMessage(), kNoProjectRainfall);

    UseEquations();
    Compute();
    EXPECT_EQ(LastMessage(),
              "The discharge cannot be computed: the runoff coefficient C is empty.");
    TypeInto("drp", QStringLiteral("15"));
    TypeInto("c", QStringLiteral("0.5"));
    Compute();
    EXPECT_EQ(LastMessage(),
              "The discharge cannot be computed: the return period \"15\" is not one of the "
              "rainfall's: 10 and 25 years.");
    EXPECT_EQ(Text("q"), QStringLiteral("3"));

    TypeInto("drp", QStringLiteral("25"));
    const std::size_t told = prompts.messages.size();
    Compute();
    EXPECT_EQ(prompts.messages.size(), told);
    EXPECT_EQ(Text("q"), QString::fromStdString(FormatFixedNumber(kQ, 2).text));
    // The document has to follow the box at once, before any Calculate.
    EXPECT_EQ(window->document().fieldsOnScreen().q, FormatFixedNumber(kQ, 2).text);
    // The box's own undo takes it back, as it would a typed text.
    Ctrl(Qt::Key_Z);
    EXPECT_EQ(Text("q"), QStringLiteral("3"));

    // Calculate keeps C and Tc with the segment.
    Compute();
    TypeInto("ilsl", QStringLiteral("10+00"));
    TypeInto("iusl", QStringLiteral("12+00"));
    for (const auto& [field, text] :
         {std::pair{"s", "0.02"}, {"ei", "1"}, {"b", "2"}, {"z1", "3"}, {"z2", "3"}}) {
        TypeInto(field, QString::fromLatin1(text));
    }
    Click("OKCmd");
    const Segment& stored = window->document().table().Row(0);
    EXPECT_EQ(stored.q, FormatFixedNumber(kQ, 2).text);
    EXPECT_EQ(stored.c, "0.5");
    EXPECT_EQ(stored.tc, "10");

    // The list ends with C, Tc and the intensity of Tc, which follows the return period.
    auto* list = Find<QTableView>("segmentList");
    // Counts columns back from the end, 1 being the last, and reads the model afresh on each call,
    // so it also sees what a header change does to the cell.
    const auto last = [list](int back) {
        const QAbstractItemModel* model = list->model();
        return model->index(0, model->columnCount() - back).data().toString();
    };
    EXPECT_EQ(last(3), QStringLiteral("0.5"));
    EXPECT_EQ(last(2), QStringLiteral("10"));
    EXPECT_EQ(last(1), QString::fromStdString(FormatFixed(75 / std::pow(22, 0.8), 3)));
    // Only the return period changes, with no new Calculate, so the intensity shown has to follow
    // the header: 75 / 22^0.8 = 6.326 becomes 62.5 / 21.2^0.82 = 5.108.
    Project header = window->document().header();
    header.drp = "10";
    window->document().editHeader(header);
    EXPECT_EQ(last(1), QString::fromStdString(FormatFixed(62.5 / std::pow(10 + 11.2, 0.82), 3)));
}

TEST_F(DischargeTest, ATypedQFarFromTheComputedOneIsAnInputCheckAndTheDetailsShowIt) {
    Press(Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);  // the details dock
    StartProject();
    UseEquations();
    TypeInto("da", QStringLiteral("5"));
    TypeInto("c", QStringLiteral("0.5"));
    TypeInto("tc", QStringLiteral("10"));
    TypeInto("q", QStringLiteral("12.5"));
    // Built from kQ: (17.396 - 12.5) / 17.396 = 0.281 gives 28 %, and one decimal gives 17.4 cfs.
    const QString far = QStringLiteral("Q 12.5 cfs is %1 % below C·Cf·i·A = %2 cfs")
                            .arg(std::lround((kQ - 12.5) / kQ * 100))
                            .arg(QString::fromStdString(FormatFixedNumber(kQ, 1).text));
    EXPECT_TRUE(Checks().contains(QStringLiteral("Warning: ") + far))
        << Checks().join(QStringLiteral(" | ")).toStdString();
    const QString hydrology = Label("segmentHydrology")->text();
    EXPECT_TRUE(hydrology.contains(QStringLiteral("C 0.50, Cf 1.10, Tc 10.0 min, i ")));
    EXPECT_TRUE(hydrology.contains(QStringLiteral("IDF equations")));
    EXPECT_TRUE(hydrology.contains(QStringLiteral("Q designed 12.5 cfs")));

    // This text is kQ rounded to two decimals, so the check has to tolerate a small difference
    // rather than demand equality.
    TypeInto("q", QString::fromStdString(FormatFixedNumber(kQ, 2).text));
    EXPECT_FALSE(Checks().join(QString()).contains(QStringLiteral("C·Cf·i·A")));
}

}  // namespace
}  // namespace tessary::ui::testing
