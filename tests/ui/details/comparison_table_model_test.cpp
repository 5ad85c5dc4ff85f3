// The lining comparison table: the texts of its cells and the chosen row.
#include "ui/details/comparison_table_model.h"

#include <gtest/gtest.h>

#include <QBrush>
#include <QFont>

namespace tessary::ui {
namespace {

// The verdict's column comes second; the figures follow it from column 2, which the tests address
// by plain number.
constexpr int kLiningColumn = 0;
constexpr int kVerdictColumn = 1;

// Sets the lining and verdict and leaves the figures at their defaults, which the table must show
// as blank cells rather than as zeros.
LiningAssessment Assessed(Lining lining, LiningVerdict verdict) {
    LiningAssessment a;
    a.lining = lining;
    a.verdict = verdict;
    return a;
}

// One lining of each verdict, with figures only where they apply.
LiningComparison Comparison() {
    LiningComparison c;
    // The position in this list is the row in the table: the tests expect Grass at row 0 and the
    // mat at row 1, and the line that fills in the mat's figures finds it by index too. A
    // reordering here moves all of those.
    c.linings = {Assessed(Lining::Grass, LiningVerdict::Unstable),
                 Assessed(Lining::GlassFiberMat, LiningVerdict::Stable),
                 Assessed(Lining::SoilReinforcingMat, LiningVerdict::Failed),
                 Assessed(Lining::RiprapTp3, LiningVerdict::NotUsed),
                 Assessed(Lining::RiprapTp1, LiningVerdict::NotUsed),
                 Assessed(Lining::Concrete, LiningVerdict::Stable)};
    LiningAssessment& mat = c.linings[1];
    // Several figures sit on a rounding boundary on purpose of the format check: 0.0235 must show
    // as 0.024, 0.545 as 0.55 and 4.225 as 4.23. The double nearest 1.005 lies just below it, yet
    // 1.01 is expected, so the model has to round by the decimal value and not by the binary one.
    mat.n = 0.0235;
    mat.normalDepth = Length(1.005);
    mat.velocity = Velocity(4.1);
    mat.froude = 1.234;
    mat.bottomShear = Shear(0.545);
    mat.permissibleShear = Shear(2.0);
    mat.safetyFactor = 3.675;
    mat.sides[0].safetyFactor = 4.225;
    mat.sides[1].safetyFactor = 4.6;
    return c;
}

LiningChoice Chosen(ChoiceSource source, Lining lining) {
    LiningChoice choice;
    choice.source = source;
    choice.lining = lining;
    return choice;
}

// An invalid QVariant turns into an empty string, so a cell with no data and a cell with empty
// text both read as "".
QString Text(const ComparisonTableModel& model, int row, int column) {
    return model.data(model.index(row, column), Qt::DisplayRole).toString();
}

TEST(ComparisonTableModel, FiguresInFixedFormatsAndBlankWhereNoneApplies) {
    ComparisonTableModel model;
    model.setComparison(Comparison(), Chosen(ChoiceSource::TrialSequence, Lining::GlassFiberMat));
    ASSERT_EQ(model.rowCount(), 6);
    ASSERT_EQ(model.columnCount(), 12);
    QStringList mat;
    for (int column = 0; column < model.columnCount(); ++column) {
        mat << Text(model, 1, column);
    }
    // The last cell is empty because Comparison() gives the mat no figure for that column.
    EXPECT_EQ(mat, (QStringList{"BTGFM (chosen)", "stable", "0.024", "1.01", "4.10", "1.23", "0.55",
                                "2.00", "3.68", "4.23", "4.60", ""}));
    EXPECT_EQ(model.headerData(3, Qt::Horizontal, Qt::DisplayRole).toString(), "Depth\n(ft)");
    EXPECT_EQ(model.headerData(10, Qt::Horizontal, Qt::DisplayRole).toString(),
              "Right side\nfactor");
    EXPECT_EQ(model.headerData(6, Qt::Horizontal, Qt::DisplayRole).toString(),
              QString::fromUtf8("\u03c4\n(lb/ft\u00b2)"));
}

TEST(ComparisonTableModel, EachVerdictInWordsAndItsOwnColour) {
    ComparisonTableModel model;
    model.setComparison(Comparison(), Chosen(ChoiceSource::TrialSequence, Lining::GlassFiberMat));
    const struct {
        int row;
        const char* text;
    } verdicts[] = {{0, "unstable"}, {1, "stable"}, {2, "failed"}, {3, "not used"}};
    // The colours are gathered in the order of the verdicts above, so the index in this list
    // equals the row.
    QList<QColor> colours;
    for (const auto& v : verdicts) {
        EXPECT_EQ(Text(model, v.row, kVerdictColumn), v.text);
        colours << model.data(model.index(v.row, kVerdictColumn), Qt::ForegroundRole)
                       .value<QBrush>()
                       .color();
    }
    // A set drops duplicates, so its size is 4 only if the four colours differ pairwise. Two
    // verdicts without a brush would both read as the default brush's black and make it smaller.
    EXPECT_EQ(
        QSet<QRgb>({colours[0].rgb(), colours[1].rgb(), colours[2].rgb(), colours[3].rgb()}).size(),
        4);
}

TEST(ComparisonTableModel, HighlightsAndNamesTheChosenLiningWhateverItsVerdict) {
    const struct {
        LiningChoice choice;
        int row;
        const char* text;
    } cases[] = {
        {Chosen(ChoiceSource::TrialSequence, Lining::GlassFiberMat), 1, "BTGFM (chosen)"},
        {Chosen(ChoiceSource::Designer, Lining::Grass), 0, "GRASS (designer)"},
        {Chosen(ChoiceSource::GrassAssumed, Lining::Grass), 0, "GRASS (assumed)"},
    };
    for (const auto& c : cases) {
        // A new model for each case, so that no highlight can carry over from the case before.
        ComparisonTableModel model;
        model.setComparison(Comparison(), c.choice);
        for (int row = 0; row < model.rowCount(); ++row) {
            SCOPED_TRACE(row);
            const QModelIndex lining = model.index(row, kLiningColumn);
            // Each row is checked, not just the chosen one: background, bold font and the
            // bracketed word must appear together on that row and be missing on the other five. A
            // missing font reads as a default QFont, which is not bold.
            const bool chosen = row == c.row;
            EXPECT_EQ(model.data(lining, Qt::BackgroundRole).isValid(), chosen);
            EXPECT_EQ(model.data(lining, Qt::FontRole).value<QFont>().bold(), chosen);
            EXPECT_EQ(Text(model, row, kLiningColumn).contains('('), chosen);
        }
        EXPECT_EQ(Text(model, c.row, kLiningColumn), c.text);
    }
}

TEST(ComparisonTableModel, WithoutAComparisonOnlyTheLiningsAreNamed) {
    ComparisonTableModel model;
    // Grass is passed as the choice although there is nothing to compare: the rows keep their
    // plain names, and neither "(chosen)" nor the background may appear.
    model.setComparison(std::nullopt, Chosen(ChoiceSource::TrialSequence, Lining::Grass));
    EXPECT_EQ(Text(model, 5, kLiningColumn), "CONC");
    EXPECT_EQ(Text(model, 0, kLiningColumn), "GRASS");
    EXPECT_EQ(Text(model, 0, kVerdictColumn), "");
    EXPECT_FALSE(model.data(model.index(0, kLiningColumn), Qt::BackgroundRole).isValid());
}

}  // namespace
}  // namespace tessary::ui
