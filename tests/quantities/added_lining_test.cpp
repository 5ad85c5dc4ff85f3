#include <gtest/gtest.h>

#include <vector>

#include "../engine/recording_host.h"
#include "engine/lining_comparison.h"
#include "quantities/segment_quantities.h"

namespace tessary {
namespace {

constexpr Lining kStrongMat{6};

// A mat that stands any shear of these ditches, tried after PSRM and paid
// as glass fiber mat: what adding a lining takes is its trial's flow and one
// catalogue entry.
double StrongMatPermissibleShear(double /*EI*/) {
    return 100;
}

LiningFlow StrongMatFlow(const ChannelInputs& in, DesignResult& working) {
    LiningFlow flow = SoilReinforcingMatFlow(in, working);
    flow.shear->permissible = StrongMatPermissibleShear(0);
    return flow;
}

std::vector<LiningDescriptor> WithStrongMat() {
    std::vector<LiningDescriptor> catalogue(Linings().begin(), Linings().end());
    LiningDescriptor mat = DescriptorOf(Lining::SoilReinforcingMat);
    mat.lining = kStrongMat;
    mat.code = "XMAT";
    mat.storedType = "XMAT";
    mat.name = "strong mat";
    mat.flow = StrongMatFlow;
    mat.permissibleShear = StrongMatPermissibleShear;
    mat.payItem = PayItem::GlassFiberMat;
    catalogue.insert(catalogue.begin() + 3, mat);
    return catalogue;
}

TEST(AddedLining, TheComparisonTriesItInItsPlace) {
    const std::vector<LiningDescriptor> catalogue = WithStrongMat();
    // The mats fail here and TP1 holds.
    const SegmentFields fields = testing::Channel("100", "0.05", "2", "3", "10");
    const LiningComparison real = CompareLinings(fields);
    const LiningComparison added = CompareLinings(fields, {}, catalogue);

    ASSERT_EQ(real.RunChoice(), Lining::RiprapTp1);
    ASSERT_EQ(added.linings.size(), real.linings.size() + 1);
    const LiningAssessment& mat = added.linings[3];
    EXPECT_EQ(mat.lining, kStrongMat);
    EXPECT_EQ(mat.verdict, LiningVerdict::Stable);
    EXPECT_EQ(mat.permissibleShear, Shear(100));
    // Its flow is PSRM's, judged by its own shear.
    EXPECT_EQ(mat.normalDepth, real.Of(Lining::SoilReinforcingMat).normalDepth);
    EXPECT_EQ(added.RunChoice(), kStrongMat);
    std::vector<LiningAssessment> others = added.linings;
    others.erase(others.begin() + 3);
    EXPECT_EQ(others, real.linings);
}

// b 4, both slopes 3:4 and Dp 2.0 from 10+00 to 13+00: 300 SY.
Segment PaidRow(std::string type) {
    Segment row;
    row.ilsl = "10+00";
    row.iusl = "13+00";
    row.side = "LT";
    row.b = "4";
    row.z1 = "0.75";
    row.z2 = "0.75";
    row.Dp = "2.0";
    row.Type = std::move(type);
    return row;
}

TEST(AddedLining, TheQuantitiesPayItInItsItem) {
    const std::vector<LiningDescriptor> catalogue = WithStrongMat();
    for (const char* type : {"XMAT", "**XMAT"}) {
        SCOPED_TRACE(type);
        const SegmentQuantities paid = QuantitiesOf(PaidRow(type), {}, catalogue);
        ASSERT_TRUE(paid.quantities) << paid.whyNone;
        EXPECT_EQ(paid.quantities->lining, kStrongMat);
        EXPECT_DOUBLE_EQ(paid.quantities->Of(PayItem::GlassFiberMat).value_or(0), 300);
        EXPECT_FALSE(paid.quantities->Of(PayItem::SoilReinforcingMat));
    }
    // The program's own catalogue knows no such lining.
    EXPECT_EQ(QuantitiesOf(PaidRow("XMAT"), {}).whyNone, "type \"XMAT\" names no lining");
    EXPECT_EQ(QuantitiesOf(PaidRow("**XMAT"), {}).quantities->lining, Lining::Concrete);
}

}  // namespace
}  // namespace tessary
