// The cross-section: which picture a segment gets, and how a section is
// fitted into a drawing area.
#include "ui/details/cross_section.h"

#include <gtest/gtest.h>

#include <cmath>

#include "details_segments.h"

namespace tessary::ui {
namespace {

using test::Typed;

// The origin is off zero on purpose of the checks below: x runs from 10 to 410 and y from 20 to
// 320, so a fit that ignored the area's left and top would put corners outside it.
const QRectF kArea(10, 20, 400, 300);

SectionDimensions Section(double b, double z1, double z2, double d) {
    return {b, z1, z2, d, d + 0.5};
}

// The four corners of the drawn trapezoid.
std::array<QPointF, 4> Corners(const SectionDimensions& s, const SectionFit& fit) {
    const double H = s.drawnHeight();
    // Section coordinates start at the left bottom corner, with heights counted upwards and slopes
    // given as run per unit of rise. With b = 4, slopes 2 and 3 and H = 1, the top runs from x =
    // -2 to x = 7. Callers unpack or index the result by position, so the order top left, bottom
    // left, bottom right, top right must stay.
    return {fit.map(-s.leftSlope * H, H), fit.map(0, 0), fit.map(s.bottomWidth, 0),
            fit.map(s.bottomWidth + s.rightSlope * H, H)};
}

// A section that fills the area has corners exactly on its edge, where rounding could push them
// out; the 1e-9 absorbs that.
bool Inside(const QPointF& p, const QRectF& area) {
    return p.x() >= area.left() - 1e-9 && p.x() <= area.right() + 1e-9 &&
           p.y() >= area.top() - 1e-9 && p.y() <= area.bottom() + 1e-9;
}

// True for 1, 2 or 5 times a power of ten; the factor must be positive. 20 has decade 10 and step
// 2 and passes, 30 has step 3 and fails. The 1e-9 inside floor keeps a factor a rounding error
// below 10 from landing in the decade of 1 with a step of almost 10.
bool IsRoundStretch(double factor) {
    const double decade = std::pow(10, std::floor(std::log10(factor) + 1e-9));
    const double step = factor / decade;
    return std::abs(step - 1) < 1e-9 || std::abs(step - 2) < 1e-9 || std::abs(step - 5) < 1e-9;
}

TEST(FitSection, ATypicalDitchIsDrawnToScaleAndFillsTheAreaOneWay) {
    const SectionDimensions s = Section(4, 2, 3, 1.2);
    const SectionFit fit = FitSection(s, kArea);
    EXPECT_DOUBLE_EQ(fit.exaggeration(), 1);
    const auto [topLeft, bottomLeft, bottomRight, topRight] = Corners(s, fit);
    // Feet become the same length either way: the slopes keep their ratios.
    EXPECT_NEAR(bottomRight.x() - bottomLeft.x(), 4 * fit.horizontalScale, 1e-9);
    // Drawing y grows downwards, so bottom minus top is the positive rise, and run over rise must
    // give back the slope.
    EXPECT_NEAR((bottomLeft.x() - topLeft.x()) / (bottomLeft.y() - topLeft.y()), 2, 1e-9);
    EXPECT_NEAR((topRight.x() - bottomRight.x()) / (bottomRight.y() - topRight.y()), 3, 1e-9);
    for (const QPointF& corner : Corners(s, fit)) {
        EXPECT_TRUE(Inside(corner, kArea));
    }
    // With one scale for both directions, only the tighter one can be relied on to reach the
    // edges, so either will do.
    const bool fillsWidth = std::abs((topRight.x() - topLeft.x()) - kArea.width()) < 1e-6;
    const bool fillsHeight = std::abs((bottomLeft.y() - topLeft.y()) - kArea.height()) < 1e-6;
    EXPECT_TRUE(fillsWidth || fillsHeight);
    // Centred in the area.
    EXPECT_NEAR((topLeft.x() + topRight.x()) / 2, kArea.center().x(), 1e-6);
}

TEST(FitSection, VeryWideOrVeryDeepSectionsAreStretchedByARoundFactorAndStillFit) {
    const struct {
        const char* name;
        SectionDimensions section;
        bool vertical;  // which way is stretched
    } cases[] = {
        {"wide", Section(80, 4, 4, 0.97), true},
        {"very wide", Section(5000, 2, 2, 0.3), true},
        {"deep slot", Section(0.5, 0, 0, 20), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SectionFit fit = FitSection(c.section, kArea);
        // Exaggeration is above 1 when heights are stretched and below 1 when widths are, so the
        // slot's value is inverted first: 0.2 would count as a stretch of 5.
        const double stretch = c.vertical ? fit.exaggeration() : 1 / fit.exaggeration();
        EXPECT_GT(stretch, 1);
        EXPECT_TRUE(IsRoundStretch(stretch)) << stretch;
        const auto corners = Corners(c.section, fit);
        for (const QPointF& corner : corners) {
            EXPECT_TRUE(Inside(corner, kArea));
        }
        // The stretched way takes at least a quarter of the area.
        const double drawn =
            c.vertical ? corners[1].y() - corners[0].y() : corners[3].x() - corners[0].x();
        // That is 75 of the 300 height for the wide sections, and 100 of the 400 width for the
        // slot.
        EXPECT_GE(drawn, (c.vertical ? kArea.height() : kArea.width()) / 4);
    }
}

// With both slopes 0 the top and bottom corners share their section x, so the mapped x must not
// depend on height.
TEST(FitSection, VerticalWallsStandOverTheBottomCorners) {
    const SectionDimensions s = Section(3, 0, 0, 2.9);
    const auto [topLeft, bottomLeft, bottomRight, topRight] = Corners(s, FitSection(s, kArea));
    EXPECT_DOUBLE_EQ(topLeft.x(), bottomLeft.x());
    EXPECT_DOUBLE_EQ(topRight.x(), bottomRight.x());
}

// Runs the real ExamineSegment on the typed fields. The number 4 reappears in the expected title,
// and leaving out the designer's lining lets the comparison pick the one to preview.
SegmentDetails Details(SegmentFields fields, std::optional<std::string> designer = {}) {
    SegmentView view;
    view.number = 4;
    view.fields = std::move(fields);
    view.designerLining = std::move(designer);
    return ExamineSegment(view);
}

TEST(DescribeCrossSection, TheChosenLiningsFlowInTheTypedTrapezoid) {
    const SegmentDetails details = Details(Typed("18.0", "0.035", "5", "2", "4", "3.5"));
    const CrossSectionPicture picture = DescribeCrossSection(details);
    ASSERT_TRUE(picture.section);
    const LiningAssessment& mat = details.comparison.Of(Lining::GlassFiberMat);
    EXPECT_EQ(picture.lining, Lining::GlassFiberMat);
    // The depths are taken from the mat's own assessment rather than written out, so this checks
    // that the picture uses the chosen lining's depths, not what the hydraulics compute.
    EXPECT_EQ(*picture.section, (SectionDimensions{2, 4, 3.5, mat.normalDepth->value(),
                                                   mat.protectionDepth->value()}));
    EXPECT_EQ(picture.title, "Segment 4: Sta. 10+00 to 12+50, LT");
    EXPECT_EQ(picture.caption, "Preview: BTGFM, the first stable lining");
}

TEST(DescribeCrossSection, AVDitchIsDrawnAsAV) {
    const SegmentDetails details = Details(Typed("150", "0.08", "5", "0", "4", "2"));
    const CrossSectionPicture picture = DescribeCrossSection(details);
    ASSERT_TRUE(picture.section);
    const LiningAssessment& conc = details.comparison.Of(Lining::Concrete);
    EXPECT_EQ(picture.lining, Lining::Concrete);
    EXPECT_EQ(*picture.section, (SectionDimensions{0, 4, 2, conc.normalDepth->value(),
                                                   conc.protectionDepth->value()}));
    // Both bottom corners are the one vertex, and the section fits its area.
    const SectionFit fit = FitSection(*picture.section, kArea);
    // A bottom width of 0 sends both bottom corners through the same point, which is why the loop
    // below checks only three.
    const auto [topLeft, bottomLeft, bottomRight, topRight] = Corners(*picture.section, fit);
    EXPECT_EQ(bottomLeft, bottomRight);
    for (const QPointF& corner : {topLeft, bottomLeft, topRight}) {
        EXPECT_TRUE(Inside(corner, kArea));
    }
    // The left run is 4H and the right run 2H. Height and horizontal scale cancel, so the ratio is
    // 2 whatever the stretch.
    EXPECT_NEAR((bottomLeft.x() - topLeft.x()) / (topRight.x() - bottomLeft.x()), 2, 1e-9);
}

// Each case must leave the section empty and give its exact text. Zero bottom width is refused
// only because both slopes are zero too; the V ditch above is drawn. The last cases have usable
// dimensions but lack a lining or a flow depth.
TEST(DescribeCrossSection, SaysWhyThereIsNothingToDraw) {
    const struct {
        const char* name;
        SegmentDetails details;
        const char* text;
    } cases[] = {
        {"nothing typed", Details(SegmentFields{}), "No cross-section: Bottom Width is empty."},
        {"zero bottom width and no side slopes", Details(Typed("8.6", "0.021", "3", "0", "0", "0")),
         "No cross-section: with no Bottom Width the side slopes must give the ditch its width."},
        {"negative bottom width", Details(Typed("8.6", "0.021", "3", "-2", "4", "4")),
         "No cross-section: Bottom Width must not be negative."},
        {"negative side slope", Details(Typed("8.6", "0.021", "3", "2", "4", "-1")),
         "No cross-section: Right Side Slope must not be negative."},
        {"side slope no number", Details(Typed("8.6", "0.021", "3", "2", "x", "4")),
         "No cross-section: Left Side Slope is not a number."},
        {"failed grass", Details(Typed("8.6", "0", "3", "2", "4", "4")),
         "The grass computation failed, so grass is assumed without a flow depth."},
        {"station empty", Details([] {
             // The trapezoid here is valid; emptying one station field is enough to stop a lining
             // from being chosen.
             SegmentFields f = Typed("8.6", "0.021", "3", "2", "4", "4");
             f.ilsl = "";
             return f;
         }()),
         "No cross-section until a lining can be chosen."},
        {"designer's riprap on a slope of 0.2",
         Details(Typed("20", "0.2", "5", "2", "4", "4"), "RRTP3"),
         "RRTP3 is not used on slopes of 0.2 and more: there is no flow to draw."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CrossSectionPicture picture = DescribeCrossSection(c.details);
        EXPECT_FALSE(picture.section);
        EXPECT_EQ(picture.emptyText, c.text);
    }
}

}  // namespace
}  // namespace tessary::ui
