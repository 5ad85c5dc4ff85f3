// What a design sheet says of the segment's lining, read from the texts it
// paints.
#include "ui/details/design_sheet.h"

#include <gtest/gtest.h>

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QStringList>
#include <utility>
#include <vector>

#include "details_segments.h"
#include "support/sample_project.h"
#include "support/text_page.h"

namespace tessary::ui {
namespace {

using test::Calculated;
using test::TextPage;
using test::Typed;

void PaintSheet(TextPage& page, const SegmentView& view,
                UnitSystem units = UnitSystem::UsCustomary) {
    QPainter painter(&page);
    PaintDesignSheet(painter, QRectF(0, 0, page.width(), page.height()),
                     SheetHeader{test::SampleProject(), ProgramLine(), "2025-06-01", {}, {}, units},
                     ExamineSegment(view, {}, {}, units), {1, 1});
}

QStringList SheetTexts(const SegmentView& view, UnitSystem units = UnitSystem::UsCustomary) {
    TextPage page;
    PaintSheet(page, view, units);
    return page.Texts();
}

// A designer's grass that does not hold says so beside the choice and among
// the checks; a lining that holds carries no such mark.
TEST(DesignSheet, ADesignersLiningThatDoesNotHoldIsMarkedBesideTheChoice) {
    const QStringList texts =
        SheetTexts(Calculated(Typed("50", "0.02", "5", "2", "3", "3"), 2, "GRASS"));
    EXPECT_TRUE(texts.contains(QStringLiteral("DOES NOT HOLD"))) << texts.join('|').toStdString();
    EXPECT_TRUE(
        texts.filter(QStringLiteral("Warning: The designer's lining GRASS does not hold")).size() ==
        1)
        << texts.join('|').toStdString();
    const QStringList holding =
        SheetTexts(Calculated(Typed("12.5", "0.012", "3", "2", "3", "3"), 1));
    EXPECT_FALSE(holding.contains(QStringLiteral("DOES NOT HOLD")));
}

// A designer's riprap stores its class's stone: the result names it so, and
// the comparison's stone is the one the flow needs.
TEST(DesignSheet, ADesignersRiprapTellsTheClassStoneFromTheStoneNeeded) {
    const QStringList texts =
        SheetTexts(Calculated(Typed("20", "0.05", "5", "2", "4", "4"), 1, "RRTP3"));
    EXPECT_TRUE(texts.contains(QStringLiteral("D50 of the class")))
        << texts.join('|').toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("0.573")));
    EXPECT_FALSE(texts.contains(QStringLiteral("Median stone size D50")));
    EXPECT_FALSE(texts.filter(QStringLiteral("needed")).isEmpty());
    const QStringList trial = SheetTexts(Calculated(Typed("12.5", "0.012", "3", "2", "3", "3"), 1));
    EXPECT_TRUE(trial.contains(QStringLiteral("Median stone size D50")));
}

// In SI every figure and unit of the sheet is SI: the class stone of 0.573 ft
// is 0.1747 m, a discharge in m³/s, the comparison's stone in metres.
TEST(DesignSheet, InSiEveryFigureIsInSi) {
    const SegmentView riprap = Calculated(Typed("20", "0.05", "5", "2", "4", "4"), 1, "RRTP3");
    const QStringList texts = SheetTexts(riprap, UnitSystem::Si);
    const std::string all = texts.join('|').toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("0.1747"))) << all;
    EXPECT_FALSE(texts.contains(QStringLiteral("0.573"))) << all;
    EXPECT_TRUE(texts.contains(QStringLiteral("m\u00b3/s"))) << all;
    EXPECT_FALSE(texts.contains(QStringLiteral("cfs"))) << all;
    EXPECT_TRUE(texts.contains(QStringLiteral("(m)"))) << all;
    EXPECT_FALSE(texts.contains(QStringLiteral("(ft)"))) << all;
    EXPECT_FALSE(texts.filter(QStringLiteral("\u2264 0.1747 m (RRTP3)")).isEmpty()) << all;
}

// The comparison's headings stand whole above its first row: the three
// lines of "D50 needed (ft)" take a band as high as they are.
TEST(DesignSheet, TheComparisonsHeadingsStandWholeAboveItsRows) {
    TextPage page;
    PaintSheet(page, Calculated(Typed("20", "0.05", "5", "2", "4", "4"), 1, "RRTP3"));
    const QStringList& texts = page.Texts();
    const qsizetype title = texts.indexOf(QStringLiteral("Lining comparison"));
    ASSERT_GE(title, 0);
    const qsizetype heading = texts.indexOf(QStringLiteral("D50"), title);
    ASSERT_GT(heading, title) << texts.join('|').toStdString();
    ASSERT_EQ(texts.at(heading + 1), QStringLiteral("needed"));
    ASSERT_EQ(texts.at(heading + 2), QStringLiteral("(ft)"));
    const qsizetype firstRow = texts.indexOf(QStringLiteral("GRASS"), heading);
    ASSERT_GT(firstRow, heading);
    const auto& spans = page.Spans();
    EXPECT_GE(spans[static_cast<size_t>(heading)].first, spans[static_cast<size_t>(title)].second);
    EXPECT_LE(spans[static_cast<size_t>(heading + 2)].second,
              spans[static_cast<size_t>(firstRow)].first);
}

}  // namespace
}  // namespace tessary::ui
