/*
 * Checks the way from a stored segment row to the quantities it is paid by. QuantitiesOf turns one
 * row and a set of assumptions into either quantities or a text saying why there are none.
 * ComputeQuantities does this for a whole table and adds totals by pay item and side, and
 * TotalsShortfall words what those totals leave out. SetAssumption and AssumptionsRefusal keep the
 * assumptions within limits. The last tests hand a catalogue with one more lining to
 * CompareLinings and QuantitiesOf. Many expected figures come from one worked channel, 9 ft around
 * and 300 ft long.
 */
#include "quantities/segment_quantities.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "engine/lining_comparison.h"
#include "engine/recording_host.h"

namespace tessary {
namespace {

// b 4, both slopes 3:4 (sqrt(1 + 0.75^2) = 1.25) and Dp 2.0: P = 4 + 2.5 + 2.5
// = 9 ft; from 10+00 to 13+00, L = 300 ft and A = 9 x 300 / 9 = 300 SY.
Segment Worked(std::string type, std::string start = "10+00", std::string end = "13+00") {
    // With a perimeter of 9 ft and 9 square feet to the square yard, the area in SY equals the
    // length in feet: 87.5 ft gives 87.5 SY. Tests can change the type and stations and still know
    // the area at once.
    Segment row;
    row.ilsl = std::move(start);
    row.iusl = std::move(end);
    row.side = "LT";
    row.b = "4";
    row.z1 = "0.75";
    row.z2 = "0.75";
    row.Dp = "2.0";
    row.Type = std::move(type);
    return row;
}

struct WorkedCase {
    const char* name;
    Segment row;
    Lining lining;
    double length;
    // An item left out here must come back empty, which is not the same as a quantity of 0.
    std::map<PayItem, double> payItems;  // every other pay item is empty
};

TEST(SegmentQuantities, EachLiningIsPaidInItsItems) {
    // For the worked channel 9 x 300 / 27 is 100, so the volume in CY is 100 times the thickness
    // in feet.
    const double tp3 = 9 * 0.8595 * 300 / 27;  // 85.95 CY
    const double tp1 = 9 * 1.617 * 300 / 27;   // 161.7 CY
    const double conc = 9 * (4.0 / 12) * 300 / 27;
    Segment narrow = Worked("PSRM");
    narrow.b = "0";
    narrow.z1 = "0";
    // A depth of 0 is still a number and is accepted, whereas an empty depth gives no quantities.
    narrow.Dp = "0.0";
    // Tons are the riprap volume times the default 1.5 tons/CY: 161.7 CY gives 242.55 tons. Length
    // is the distance between the stations whichever comes first, so the reversed row also has 300
    // ft.
    const WorkedCase cases[] = {
        {"Grass", Worked("Grass"), Lining::Grass, 300, {{PayItem::Seeding, 300}}},
        {"Mat", Worked("BTGFM"), Lining::GlassFiberMat, 300, {{PayItem::GlassFiberMat, 300}}},
        {"Reinforcing",
         Worked("PSRM"),
         Lining::SoilReinforcingMat,
         300,
         {{PayItem::SoilReinforcingMat, 300}}},
        {"Tp3",
         Worked("RRTP3"),
         Lining::RiprapTp3,
         300,
         {{PayItem::RiprapCy, tp3},
          {PayItem::RiprapTons, tp3 * 1.5},
          {PayItem::FilterFabric, 300}}},
        {"Tp1",
         Worked("RRTP1"),
         Lining::RiprapTp1,
         300,
         {{PayItem::RiprapCy, tp1},
          {PayItem::RiprapTons, tp1 * 1.5},
          {PayItem::FilterFabric, 300}}},
        {"Concrete", Worked("CONC"), Lining::Concrete, 300, {{PayItem::ConcreteCy, conc}}},
        {"DesignersRiprap",
         Worked("**RRTP1"),
         Lining::RiprapTp1,
         300,
         {{PayItem::RiprapCy, tp1},
          {PayItem::RiprapTons, tp1 * 1.5},
          {PayItem::FilterFabric, 300}}},
        {"DesignersGrass", Worked("**GRASS"), Lining::Grass, 300, {{PayItem::Seeding, 300}}},
        // The check designs any other text with concrete's rule.
        {"DesignersOtherText",
         Worked("**Sod"),
         Lining::Concrete,
         300,
         {{PayItem::ConcreteCy, conc}}},
        {"StationsInFeet",
         Worked("Grass", " 1000", "1300 "),
         Lining::Grass,
         300,
         {{PayItem::Seeding, 300}}},
        {"MixedForms",
         Worked("Grass", "10+00.00", "1300"),
         Lining::Grass,
         300,
         {{PayItem::Seeding, 300}}},
        {"Reversed",
         Worked("Grass", "13+00", "10+00"),
         Lining::Grass,
         300,
         {{PayItem::Seeding, 300}}},
        {"Decimals",
         Worked("Grass", "10+12.50", "11+00"),
         Lining::Grass,
         87.5,
         {{PayItem::Seeding, 87.5}}},
        // P = 0 + 0 + 0 x 1.25: a lining of no width still has its line.
        {"NoWidth", narrow, Lining::SoilReinforcingMat, 300, {{PayItem::SoilReinforcingMat, 0}}},
    };
    for (const WorkedCase& c : cases) {
        SCOPED_TRACE(c.name);
        const SegmentQuantities got = QuantitiesOf(c.row, QuantityAssumptions{});
        // Stops the test here with the reason in the message, since the quantities are
        // dereferenced next.
        ASSERT_TRUE(got.quantities) << got.whyNone;
        EXPECT_EQ(got.whyNone, "");
        const LiningQuantities& q = *got.quantities;
        EXPECT_EQ(q.lining, c.lining);
        EXPECT_DOUBLE_EQ(q.length.value(), c.length);
        // Going through the whole list of pay items, and not just the expected ones, also catches
        // a lining paid in an item it should not have.
        for (const PayItemEntry& entry : kPayItems) {
            const auto expected = c.payItems.find(entry.item);
            if (expected == c.payItems.end()) {
                EXPECT_EQ(q.Of(entry.item), std::nullopt) << entry.name;
            } else {
                ASSERT_TRUE(q.Of(entry.item)) << entry.name;
                // The volumes may be multiplied in another order than above, so the last bits can
                // differ.
                EXPECT_NEAR(*q.Of(entry.item), expected->second, 1e-9) << entry.name;
            }
        }
    }
    // Copied out by value, because the result of QuantitiesOf is a temporary that ends with this
    // statement.
    const LiningQuantities q = *QuantitiesOf(Worked("Grass"), {}).quantities;
    EXPECT_DOUBLE_EQ(q.linedHeight.value(), 2);
    EXPECT_DOUBLE_EQ(q.linedPerimeter.value(), 9);
    EXPECT_DOUBLE_EQ(q.areaSy.value(), 300);
}

TEST(SegmentQuantities, AssumptionsChangeRiprapAndConcrete) {
    // Figures chosen to come out round at 100 CY per foot of thickness: 1.5 ft gives 150 CY and,
    // at 2 tons/CY, 300 tons, while 0.75 ft of concrete gives 75 CY. With the fabric switched off
    // its item is empty and not 0.
    QuantityAssumptions assumptions;
    assumptions.tp3ThicknessFt = 1.5;
    assumptions.riprapTonsPerCy = 2;
    assumptions.concreteThicknessFt = 0.75;
    assumptions.filterFabric = false;
    const LiningQuantities riprap = *QuantitiesOf(Worked("RRTP3"), assumptions).quantities;
    EXPECT_DOUBLE_EQ(*riprap.Of(PayItem::RiprapCy), 150);
    EXPECT_DOUBLE_EQ(*riprap.Of(PayItem::RiprapTons), 300);
    EXPECT_EQ(riprap.Of(PayItem::FilterFabric), std::nullopt);
    EXPECT_DOUBLE_EQ(*QuantitiesOf(Worked("CONC"), assumptions).quantities->Of(PayItem::ConcreteCy),
                     75);
}

TEST(SegmentQuantities, SegmentsWithoutQuantitiesSayWhy) {
    Segment negativeWidth = Worked("Grass");
    negativeWidth.b = "-1";
    Segment noDepth = Worked("BTGFM");
    noDepth.Dp = "";
    // Both slopes are at fault, and both reasons are expected, left before right, joined by a
    // semicolon.
    Segment slopes = Worked("CONC");
    slopes.z1 = "steep";
    slopes.z2 = "-0.5";
    // 1e308 is a finite number, so the width is accepted as such. The area, 1e308 x 300 / 9,
    // exceeds the largest double, and the refusal comes from the result.
    Segment huge = Worked("CONC");
    huge.b = "1e308";
    const std::pair<Segment, const char*> cases[] = {
        {Worked("*Grass"), "*Grass: grass was assumed, no depth was computed"},
        {Worked("Grass", "STA 10", "13+00"), "start station \"STA 10\" is not a station"},
        {Worked("Grass", "10+00", "12+100"), "end station \"12+100\" is not a station"},
        {Worked("Grass", "10+00", "1000"), "length is 0"},
        {negativeWidth, "bottom width \"-1\" is negative"},
        {noDepth, "depth of protection \"\" is not a number"},
        {slopes,
         "left side slope \"steep\" is not a number; right side slope \"-0.5\" is negative"},
        {Worked(""), "not calculated"},
        {Segment{}, "not calculated"},
        {Worked("Sod"), "type \"Sod\" names no lining"},
        {Worked("*Grass", "", "13+00"),
         "*Grass: grass was assumed, no depth was computed; start station \"\" is not a station"},
        {huge, "the quantities are too large to compute"},
    };
    // A reason about the type comes before one about a station. An empty type gives "not
    // calculated" alone, even for a wholly empty row whose stations could not be read either.
    // Unlike "**Sod", a plain "Sod" is not taken as concrete.
    for (const auto& [row, why] : cases) {
        const SegmentQuantities got = QuantitiesOf(row, {});
        EXPECT_EQ(got.quantities, std::nullopt) << why;
        EXPECT_EQ(got.whyNone, why);
    }
}

TEST(SegmentQuantities, TotalsByPayItemAndSide) {
    SegmentTable table;
    table.ResizePreserving(6);
    // The sides are those the designer may type: "ramp" is none of the three known ones and counts
    // under Other.
    const std::pair<const char*, const char*> rows[] = {
        {"Grass", "LT"},   {"Grass", "RT"},  {"RRTP3", "MED"},
        {"Grass", "ramp"}, {"*Grass", "LT"}, {"**CONC", "RT"},
    };
    for (int i = 0; i < 6; ++i) {
        Segment row = Worked(rows[i].first);
        row.side = rows[i].second;
        table.StoreRow(i, row);
    }
    QuantityAssumptions assumptions;
    assumptions.tp3ThicknessFt = 1.5;
    assumptions.concreteThicknessFt = 0.75;
    const ProjectQuantities project = ComputeQuantities(table, assumptions);
    ASSERT_EQ(project.segments.size(), 6u);
    // The row without quantities keeps its place in the list, so an index still matches its row in
    // the table.
    EXPECT_FALSE(project.segments[4].quantities);

    const QuantityTotals& totals = project.totals;
    EXPECT_EQ(totals.Of(PayItem::Seeding, SideGroup::LT), 300);  // *Grass adds nothing
    EXPECT_EQ(totals.Of(PayItem::Seeding, SideGroup::RT), 300);
    // A total with nothing to add is 0, where a single segment's item would be empty.
    EXPECT_EQ(totals.Of(PayItem::Seeding, SideGroup::MED), 0);
    EXPECT_EQ(totals.Of(PayItem::Seeding, SideGroup::Other), 300);
    EXPECT_EQ(totals.Total(PayItem::Seeding), 900);
    EXPECT_EQ(totals.Of(PayItem::RiprapCy, SideGroup::MED), 150);
    // The tons come from the default weight, which is not changed above: 150 CY x 1.5 = 225.
    EXPECT_EQ(totals.Of(PayItem::RiprapTons, SideGroup::MED), 225);
    EXPECT_EQ(totals.Of(PayItem::FilterFabric, SideGroup::MED), 300);
    EXPECT_EQ(totals.Of(PayItem::ConcreteCy, SideGroup::RT), 75);
    EXPECT_EQ(totals.Total(PayItem::GlassFiberMat), 0);
    // The one row left out is *Grass, whose side is LT.
    EXPECT_EQ(totals.WithoutQuantities(SideGroup::LT), 1);
    EXPECT_EQ(totals.WithoutQuantitiesTotal(), 1);
}

// Whatever leaves a segment out of the totals is counted on its side and
// told with its number; a sum too large for a double is told too.
TEST(SegmentQuantities, TotalsTellWhatTheyLeaveOut) {
    // Stores the rows in order, so the row at index i is segment i + 1 in the messages, and
    // returns the totals by value since the project ends with the call.
    const auto shortfallOf = [](const std::vector<Segment>& rows) {
        SegmentTable table;
        table.ResizePreserving(static_cast<int>(rows.size()));
        for (std::size_t i = 0; i < rows.size(); ++i) {
            table.StoreRow(static_cast<int>(i), rows[i]);
        }
        const ProjectQuantities project = ComputeQuantities(table, {});
        return std::pair(project.totals, TotalsShortfall(project));
    };
    Segment negative = Worked("CONC");
    negative.side = "RT";
    negative.b = "-4";
    // Segment 2 has a letter O in its start station, segment 3 only assumed grass, and segment 4
    // has a negative width. The first two of these lie on LT, the last on RT.
    const auto [totals, shortfall] = shortfallOf(
        {Worked("Grass"), Worked("CONC", "25+0O", "28+00"), Worked("*Grass"), negative});
    EXPECT_EQ(totals.WithoutQuantities(SideGroup::LT), 2);
    EXPECT_EQ(totals.WithoutQuantities(SideGroup::RT), 1);
    EXPECT_EQ(totals.WithoutQuantitiesTotal(), 3);
    EXPECT_EQ(shortfall,
              "3 segments have no quantities (segments 2, 3, 4); see the per-segment table");

    EXPECT_EQ(shortfallOf({Worked("Grass"), Worked("")}).second,
              "1 segment has no quantities (segment 2); see the per-segment table");
    // With nothing left out there is no message at all, not an empty one.
    EXPECT_EQ(shortfallOf({Worked("Grass")}).second, std::nullopt);
    // The first ten by number.
    EXPECT_EQ(shortfallOf(std::vector<Segment>(12, Worked("*Grass"))).second,
              "12 segments have no quantities (segments 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, "
              "\u2026); see the per-segment table");

    // Each riprap segment's quantities a double holds; their sums it does not.
    Segment vast = Worked("RRTP3", "-8500000", "8500000");
    // Over 17,000,000 ft this width gives about 6e300 x 0.8595 x 1.7e7 / 27 = 3.2e306 CY, which a
    // double holds.
    vast.b = "6e300";
    // Sixty times 3.2e306 CY is about 1.9e308, past the largest double of about 1.8e308. Tons and
    // fabric are larger for each segment and overflow as well.
    std::vector<Segment> rows(60, vast);
    // One row without quantities makes the message carry both parts, the count first and then the
    // totals that are too large.
    rows.push_back(Worked("*Grass"));
    const auto [summed, told] = shortfallOf(rows);
    EXPECT_TRUE(std::isfinite(*QuantitiesOf(vast, {}).quantities->Of(PayItem::RiprapCy)));
    EXPECT_TRUE(summed.TooLarge(PayItem::RiprapCy));
    EXPECT_FALSE(summed.TooLarge(PayItem::Seeding));
    EXPECT_EQ(told,
              "1 segment has no quantities (segment 61); the totals of riprap_cy, riprap_tons and "
              "filter_fabric are too large to compute; see the per-segment table");
}

TEST(QuantityAssumptions, DefaultsAndRefusals) {
    const QuantityAssumptions defaults;
    EXPECT_EQ(RiprapThicknessFt(defaults, Lining::RiprapTp3), 0.8595);
    EXPECT_EQ(RiprapThicknessFt(defaults, Lining::RiprapTp1), 1.617);
    // A lining that is not riprap has no riprap thickness, so the answer is empty and not 0.
    EXPECT_EQ(RiprapThicknessFt(defaults, Lining::Concrete), std::nullopt);
    EXPECT_EQ(AssumptionsText(defaults),
              "quantity assumptions: TP3 riprap thickness 0.8595 ft, TP1 riprap thickness 1.617 "
              "ft, riprap weight 1.5 tons/CY, concrete thickness 0.3333333333333333 ft, filter "
              "fabric under riprap");
    EXPECT_EQ(AssumptionsRefusal(defaults), std::nullopt);

    QuantityAssumptions set;
    // An empty result means the value was taken; otherwise the result is the refusal text. Blanks
    // around the number are allowed.
    EXPECT_EQ(SetAssumption(set, AssumptionValue::ConcreteThickness, " 0.5 "), std::nullopt);
    EXPECT_EQ(SetAssumption(set, AssumptionValue::Tp3Thickness, "0"),
              "TP3 riprap thickness (ft) must be a positive number, not \"0\"");
    // The refusal just before concerned another value and leaves this one as it was set.
    EXPECT_EQ(set.concreteThicknessFt, 0.5);
    const std::pair<AssumptionValue, const char*> refused[] = {
        {AssumptionValue::Tp3Thickness, "0"},          {AssumptionValue::Tp1Thickness, "-1.6"},
        {AssumptionValue::RiprapTonsPerCy, "heavy"},   {AssumptionValue::ConcreteThickness, ""},
        {AssumptionValue::ConcreteThickness, "1e999"},
    };
    for (const auto& [value, text] : refused) {
        // Each refusal starts from a fresh copy, so the comparison below shows that a refused text
        // changes none of the assumptions.
        QuantityAssumptions kept = set;
        const std::optional<std::string> refusal = SetAssumption(kept, value, text);
        ASSERT_TRUE(refusal) << text;
        // The rest of the wording depends on the cause; the name at the start and the quoted text
        // at the end do not.
        EXPECT_TRUE(refusal->starts_with(EntryOf(value).name)) << *refusal;
        EXPECT_TRUE(refusal->ends_with(std::string("not \"") + text + "\"")) << *refusal;
        EXPECT_EQ(kept, set);
    }
    // Written straight into the field, past the check in SetAssumption. AssumptionsRefusal finds
    // such a value and, having no typed text to quote, words the number itself.
    set.riprapTonsPerCy = -2;
    EXPECT_EQ(AssumptionsRefusal(set),
              "riprap weight (tons/CY) must be a positive number, not \"-2\"");
}

// A value beyond any lining would print in hundreds of digits and overflow
// the quantities: it is refused by its name, typed or kept.
TEST(QuantityAssumptions, ValuesBeyondAnyLiningAreRefused) {
    QuantityAssumptions set;
    EXPECT_EQ(SetAssumption(set, AssumptionValue::RiprapTonsPerCy, "6e305"),
              "riprap weight (tons/CY) must be at most 1000 tons/CY, not \"6e305\"");
    EXPECT_EQ(SetAssumption(set, AssumptionValue::Tp1Thickness, "1000.001"),
              "TP1 riprap thickness (ft) must be at most 1000 ft, not \"1000.001\"");
    // Neither refusal has changed a value, so the set still equals the defaults.
    EXPECT_EQ(set, QuantityAssumptions{});
    // The limit itself is allowed; 1000.001 above is the first step beyond it.
    EXPECT_EQ(SetAssumption(set, AssumptionValue::Tp1Thickness, "1000"), std::nullopt);
    // In inches, twelve to the foot: 12,000 in is 1000 ft.
    EXPECT_EQ(SetAssumption(set, AssumptionValue::ConcreteThickness, "12000", 12), std::nullopt);
    EXPECT_EQ(set.concreteThicknessFt, 1000);
    // 12001 / 12 is about 1000.08 ft. The limit is told in feet, but the text is quoted as typed,
    // in inches.
    EXPECT_EQ(SetAssumption(set, AssumptionValue::ConcreteThickness, "12001", 12),
              "concrete thickness (ft) must be at most 1000 ft, not \"12001\"");
    set.tp3ThicknessFt = 1e308;
    EXPECT_EQ(AssumptionsRefusal(set),
              "TP3 riprap thickness (ft) must be at most 1000 ft, not \"1e+308\"");
}

// A lining added to a copy of the catalogue.
constexpr Lining kStrongMat{6};

// A mat that stands any shear of these ditches, tried after PSRM and paid
// as glass fiber mat: what adding a lining takes is its trial's flow and one
// catalogue entry.
double StrongMatPermissibleShear(double /*EI*/) {
    return 100;
}

LiningFlow StrongMatFlow(const ChannelInputs& in, DesignResult& working) {
    // The depth and the rest of the flow come from the PSRM trial, and only the permissible shear
    // is replaced. That flow must have its shear set, as it is dereferenced next.
    LiningFlow flow = SoilReinforcingMatFlow(in, working);
    flow.shear->permissible = StrongMatPermissibleShear(0);
    return flow;
}

std::vector<LiningDescriptor> WithStrongMat() {
    // A copy, so the program's own catalogue stays as it is for the comparisons against it.
    std::vector<LiningDescriptor> catalogue(Linings().begin(), Linings().end());
    // Starting from the PSRM entry fills whatever is not set below, so the new entry differs only
    // in the fields assigned here.
    LiningDescriptor mat = DescriptorOf(Lining::SoilReinforcingMat);
    mat.lining = kStrongMat;
    mat.code = "XMAT";
    mat.storedType = "XMAT";
    mat.name = "strong mat";
    mat.flow = StrongMatFlow;
    mat.permissibleShear = StrongMatPermissibleShear;
    mat.payItem = PayItem::GlassFiberMat;
    // Index 3 fixes the order of trial, and the comparison test looks for the new lining at that
    // same index.
    catalogue.insert(catalogue.begin() + 3, mat);
    return catalogue;
}

TEST(AddedLining, TheComparisonTriesItInItsPlace) {
    const std::vector<LiningDescriptor> catalogue = WithStrongMat();
    // The mats fail here and TP1 holds.
    const SegmentFields fields = testing::Channel("100", "0.05", "2", "3", "10");
    const LiningComparison real = CompareLinings(fields);
    const LiningComparison added = CompareLinings(fields, {}, catalogue);

    // The program's own catalogue must settle on TP1 here; otherwise the strong mat could not be
    // shown to change the choice.
    ASSERT_EQ(real.RunChoice(), Lining::RiprapTp1);
    // Also guards the index 3 used next.
    ASSERT_EQ(added.linings.size(), real.linings.size() + 1);
    const LiningAssessment& mat = added.linings[3];
    EXPECT_EQ(mat.lining, kStrongMat);
    EXPECT_EQ(mat.verdict, LiningVerdict::Stable);
    EXPECT_EQ(mat.permissibleShear, Shear(100));
    // Its flow is PSRM's, judged by its own shear.
    EXPECT_EQ(mat.normalDepth, real.Of(Lining::SoilReinforcingMat).normalDepth);
    EXPECT_EQ(added.RunChoice(), kStrongMat);
    // With the added entry taken out again, the assessments must equal those of the plain run: one
    // more lining changes nothing about the others.
    std::vector<LiningAssessment> others = added.linings;
    others.erase(others.begin() + 3);
    EXPECT_EQ(others, real.linings);
}

TEST(AddedLining, TheQuantitiesPayItInItsItem) {
    const std::vector<LiningDescriptor> catalogue = WithStrongMat();
    // A type is found in the catalogue handed in both as stored and with the "**" prefix.
    for (const char* type : {"XMAT", "**XMAT"}) {
        SCOPED_TRACE(type);
        const SegmentQuantities paid = QuantitiesOf(Worked(type), {}, catalogue);
        ASSERT_TRUE(paid.quantities) << paid.whyNone;
        EXPECT_EQ(paid.quantities->lining, kStrongMat);
        EXPECT_DOUBLE_EQ(paid.quantities->Of(PayItem::GlassFiberMat).value_or(0), 300);
        // The entry was copied from PSRM, so this shows that its own pay item has replaced the
        // copied one.
        EXPECT_FALSE(paid.quantities->Of(PayItem::SoilReinforcingMat));
    }
    // The program's own catalogue knows no such lining.
    EXPECT_EQ(QuantitiesOf(Worked("XMAT"), {}).whyNone, "type \"XMAT\" names no lining");
    // After "**" an unknown text falls back to concrete, so the same row is paid as another lining
    // when the catalogue is not passed.
    EXPECT_EQ(QuantitiesOf(Worked("**XMAT"), {}).quantities->lining, Lining::Concrete);
}

}  // namespace
}  // namespace tessary
