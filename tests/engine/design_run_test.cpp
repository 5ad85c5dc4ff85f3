// Calculate as the window and the command line run it: the empty-field check,
// the trial sequence with its full log, the designer's check, and what is
// stored.
#include "engine/design_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <tuple>

#include "engine/designer_check.h"
#include "engine/hydraulics.h"
#include "engine/lining_comparison.h"
#include "engine/messages.h"
#include "engine/roughness.h"
#include "model/number_text.h"
#include "recording_host.h"

namespace tessary {
namespace {

using testing::Captions;
using testing::Channel;
using testing::Lines;
using testing::RecordingHost;

// Runs the trial sequence by leaving designerMode at its default. The log and currentSN arguments
// stand for what the caller holds before the run, so a test can tell whether the run replaces,
// keeps or stores them.
DesignRunResult Calculate(const SegmentFields& fields, RecordingHost& host, std::string log = "",
                          int currentSN = 0) {
    DesignRequest request;
    request.fields = fields;
    request.log = std::move(log);
    request.currentSN = currentSN;
    return RunDesign(request, host);
}

// Runs the designer's check on one chosen lining. The result starts with Type "before", a marker
// that no run writes by itself, so a refused or rejected run can be shown to hand the earlier
// result back unchanged.
DesignRunResult CalculateAs(std::string lining, SegmentFields fields, RecordingHost& host,
                            std::string log) {
    DesignRequest request;
    // The lining must go into the local copy before the next line moves that copy into the
    // request.
    fields.lining = std::move(lining);
    request.fields = std::move(fields);
    request.designerMode = true;
    request.log = std::move(log);
    request.result.Type = "before";
    return RunDesign(request, host);
}

// The log up to the end of the grass trial. The three constants below each append one more trial
// to the one before, in the order the sequence tries the linings. They are initialized from top to
// bottom, so each must stay below the one it is built from.
const std::string kGrassChecked =
    Lines({"Computing.......", "Checking Grass Iteration...", "Done!"});
// The leading empty entry separates the appended trial from the text of the one before it.
const std::string kGlassFiberMatChecked =
    kGrassChecked + Lines({"", "Checking BTGFM Iteration...", "Done!"});
const std::string kSoilReinforcingMatChecked =
    kGlassFiberMatChecked + Lines({"", "Checking PSRM Iteration...", "Done!"});
const std::string kRiprapChecked =
    kSoilReinforcingMatChecked + Lines({"", "Checking Rip Rap Iteration...", "Done!"});

// One channel with the exact log and captions its run must give. The captions stand in the order
// in which Captions returns them, the lining type last, because the test compares them by index.
struct OutcomeCase {
    const char* name;
    SegmentFields fields;
    std::string log;
    std::array<const char*, 6> captions;
    // The number of times the host is called between log lines. Grass takes 3, and BTGFM, PSRM and
    // RRTP1 add 2 each, giving 5, 7 and 9. Concrete adds 1 after riprap (10) but 2 when riprap was
    // skipped (9). A failure in the grass trial stops at 2.
    size_t pauses;
};

// Each channel makes the sequence stop at a different point, so together the cases cover every
// lining it ends on here, as well as the failure that assumes grass. Depth of protection is the
// depth plus 0.5, as in 1.3 and 1.8, except in the failed case, where both remain 0.0.
TEST(RunDesign, FullLogOfEveryOutcome) {
    const OutcomeCase cases[] = {
        {"Grass",
         Channel("10", "0.01", "2", "3", "5"),
         kGrassChecked +
             Lines({"", "Roughness Coefficient: 0.090", "Velocity: 1.35", "Depth: 1.3",
                    "Depth of Protection: 1.8", "Type of Protection Recommended: GRASS", ""}),
         {"N: 0.090", "V: 1.35", "Dn: 1.3", "Dp: 1.8", "D50: 0.000", "Lining Type: Grass"},
         3},
        {"BTGFM",
         Channel("50", "0.02", "2", "3", "5"),
         kGlassFiberMatChecked +
             Lines({"", "Roughness Coefficient: 0.022", "Velocity: 7.47", "Depth: 1.2",
                    "Depth of Protection: 1.7",
                    "Type of Protection Recommended: Bituminous Treated Glass Fiber", ""}),
         {"N: 0.022", "V: 7.47", "Dn: 1.2", "Dp: 1.7", "D50: 0.000", "Lining Type: BTGFM"},
         5},
        {"PSRM",
         Channel("20", "0.05", "2", "4", "10"),
         kSoilReinforcingMatChecked +
             Lines({"", "Roughness Coefficient: 0.030", "Velocity: 6.24", "Depth: 0.7",
                    "Depth of Protection: 1.2",
                    "Type of Protection Recommended: Permanent Soil Reinforcing Mat", ""}),
         {"N: 0.030", "V: 6.24", "Dn: 0.7", "Dp: 1.2", "D50: 0.000", "Lining Type: PSRM"},
         7},
        {"RRTP1",
         Channel("50", "0.06", "2", "4", "10"),
         kRiprapChecked + Lines({"", "Roughness Coefficient: 0.033", "Velocity: 7.91", "Depth: 1.0",
                                 "Depth of Protection: 1.5", "D50: 0.773",
                                 "Type of Protection Recommended: RRTP1", ""}),
         {"N: 0.033", "V: 7.91", "Dn: 1.0", "Dp: 1.5", "D50: 0.773", "Lining Type: RRTP1"},
         9},
        {"CONC after riprap",
         Channel("50", "0.1", "2", "3", "5"),
         kRiprapChecked +
             Lines({"", "Checking Concrete Iteration...", "Done!", "Roughness Coefficient: 0.013",
                    "Velocity: 20.06", "Depth: 0.6", "Depth of Protection: 1.1",
                    "Type of Protection Recommended: Concrete Ditch Paving", ""}),
         {"N: 0.013", "V: 20.06", "Dn: 0.6", "Dp: 1.1", "D50: 0.000", "Lining Type: CONC"},
         10},
        // From a slope of 0.2 on riprap is not tried.
        {"CONC on a steep slope",
         Channel("20", "0.2", "2", "4", "5"),
         kSoilReinforcingMatChecked +
             Lines({"", "Checking Concrete Iteration...", "Done!", "Roughness Coefficient: 0.015",
                    "Velocity: 17.14", "Depth: 0.3", "Depth of Protection: 0.8",
                    "Type of Protection Recommended: Concrete Ditch Paving", ""}),
         {"N: 0.015", "V: 17.14", "Dn: 0.3", "Dp: 0.8", "D50: 0.000", "Lining Type: CONC"},
         9},
        {"*Grass",
         Channel("10", "0.01", "0", "0", "5"),
         Lines({"Computing.......", "Checking Grass Iteration...", kGrassAssumedMessage}),
         {"N: 0.000", "V: 0.00", "Dn: 0.0", "Dp: 0.0", "D50: 0.000", "Lining Type: *Grass"},
         2},
    };
    for (const OutcomeCase& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingHost host;
        // The sequence starts its log afresh: "old log" must not appear in the result, because the
        // next checks compare the whole text. The 4 must come back as the row's SN.
        const DesignRunResult run = Calculate(c.fields, host, "old log", 4);
        // The assumed grass of the last case counts as stored too, so the outcome alone does not
        // tell a computed design from a failed one. The type "*Grass" does.
        EXPECT_EQ(run.outcome, DesignOutcome::Stored);
        EXPECT_EQ(run.log, c.log);
        for (size_t i = 0; i < 6; ++i)
            EXPECT_EQ(Captions(run)[i], c.captions[i]);
        EXPECT_EQ(host.logsAtSteps.size(), c.pauses);
        // The checks below dereference the row, so a missing one has to end the test here.
        ASSERT_TRUE(run.row.has_value());
        EXPECT_EQ(run.row->log.Text(), c.log);
        // "Lining Type: " is 13 characters long, so cutting them off leaves the stored type:
        // "Lining Type: BTGFM" gives "BTGFM".
        EXPECT_EQ(run.row->Type.Text(), std::string(c.captions[5]).substr(13));
        EXPECT_EQ(run.row->SN, 4);
    }
}

TEST(RunDesign, LogGrowsLineByLineBetweenPauses) {
    RecordingHost host;
    Calculate(Channel("10", "0.01", "2", "3", "5"), host);
    // The host records the whole log at each pause, so every entry repeats the one before and adds
    // a line. The last snapshot ends at "Done!": the roughness, velocity and depth lines are
    // appended after the final pause and are seen only in the returned log.
    EXPECT_EQ(host.logsAtSteps,
              (std::vector<std::string>{"Computing.......",
                                        Lines({"Computing.......", "Checking Grass Iteration..."}),
                                        kGrassChecked}));
}

// The run formats the numbers once and hands them back in two places, the fields and the row,
// which must agree. Discharge area and discharge get two decimals, slope four and erosion index
// one, so ".01" becomes "0.0100". Bottom width and side slopes keep the text as typed.
TEST(RunDesign, StoresTheReformattedRow) {
    SegmentFields fields = Channel("10", ".01", "4", "3", "5");
    fields.da = "2.5";
    fields.side = "LT";
    RecordingHost host;
    const DesignRunResult run = Calculate(fields, host, "", 2);
    ASSERT_TRUE(run.row.has_value());
    const Segment& row = *run.row;
    EXPECT_EQ(run.fields.da, "2.50");
    EXPECT_EQ(run.fields.q, "10.00");
    EXPECT_EQ(run.fields.s, "0.0100");
    EXPECT_EQ(run.fields.ei, "5.0");
    EXPECT_EQ(run.fields.b, "4");
    // The two stations are not set in this test; they come from what Channel fills in. The same
    // holds for the geometry checked below.
    EXPECT_EQ(row.ilsl.Text(), "10+00");
    EXPECT_EQ(row.iusl.Text(), "12+50");
    EXPECT_EQ(row.da.Text(), "2.50");
    EXPECT_EQ(row.q.Text(), "10.00");
    EXPECT_EQ(row.s.Text(), "0.0100");
    EXPECT_EQ(row.b.Text(), "4");
    // Channel takes a single side slope and uses it for both sides, hence 3 twice.
    EXPECT_EQ(row.z1.Text(), "3");
    EXPECT_EQ(row.z2.Text(), "3");
    EXPECT_EQ(row.ei.Text(), "5.0");
    EXPECT_EQ(row.side.Text(), "LT");
    EXPECT_EQ(row.cg.Text(), "Trapezoidal");
    EXPECT_EQ(row.D50.Text(), "0.000");
    EXPECT_EQ(row.SN, 2);
}

TEST(RunDesign, EmptyFieldsAreReportedOneAtATimeInTableOrder) {
    // The order of this table is itself under test: it is the order in which the run looks at the
    // fields, with the numeric fields between the stations and the three choices. Moving a field
    // in the check means moving its entry here.
    const std::pair<InputField, const char*> order[] = {
        {InputField::ilsl, "Field Segment Starting From is empty!"},
        {InputField::iusl, "Field Segment Ending At is empty!"},
        {InputField::da, "Field Discharge Area (acres) is empty!"},
        {InputField::q, "Field Discharge (cfs) is empty!"},
        {InputField::s, "Field Slope (ft/ft) is empty!"},
        {InputField::ei, "Field Erosion Index is empty!"},
        {InputField::b, "Field Bottom Width is empty!"},
        {InputField::z1, "Field Left Side Slope is empty!"},
        {InputField::z2, "Field Right Side Slope is empty!"},
        {InputField::cg, "Field Channel Geometry is empty!"},
        {InputField::side, "Field Channel Location is empty!"},
        {InputField::lining, "Field Lining Types is empty!"},
    };
    // Emptying every field from one on shows only that field's message.
    for (size_t first = 0; first < std::size(order); ++first) {
        SegmentFields fields = Channel("10", "0.01", "2", "3", "5");
        // With first = 3, for example, the fields from discharge to lining are empty while the
        // stations and the area stay filled, so the message has to name the discharge and nothing
        // after it.
        for (size_t i = first; i < std::size(order); ++i)
            fields.SetText(order[i].first, "");
        RecordingHost host;
        const DesignRunResult run = Calculate(fields, host, "kept");
        EXPECT_EQ(run.outcome, DesignOutcome::EmptyField);
        EXPECT_EQ(run.refusedField, order[first].first);
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0], (Notification{order[first].second, Severity::InputError}));
        EXPECT_EQ(run.log, "kept");
        EXPECT_FALSE(run.row.has_value());
        // The check comes before the first log line, so the host is never asked to pause and the
        // caller's log stays as it was.
        EXPECT_TRUE(host.logsAtSteps.empty());
    }
}

// A number field whose text is not a number is refused as an empty one is:
// its message, nothing computed, logged or stored, in either mode.
TEST(RunDesign, ANumberFieldThatIsNotANumberIsRefused) {
    // The whole text has to be a number. A decimal comma, a second point, a fraction, a unit or a
    // ratio spoils it, and so do "nan" and "inf", which the standard conversion functions would
    // accept. Two blanks are not empty, so they pass the first check and are refused here.
    const std::tuple<InputField, const char*, const char*> cases[] = {
        {InputField::da, "4,2", "Discharge Area (acres) is not a number: \"4,2\"."},
        {InputField::q, "12,5", "Discharge (cfs) is not a number: \"12,5\"."},
        {InputField::q, "9.28.4", "Discharge (cfs) is not a number: \"9.28.4\"."},
        {InputField::q, "  ", "Discharge (cfs) is not a number: \"  \"."},
        {InputField::s, "1/50", "Slope (ft/ft) is not a number: \"1/50\"."},
        {InputField::ei, "nan", "Erosion Index is not a number: \"nan\"."},
        {InputField::b, "4 ft", "Bottom Width is not a number: \"4 ft\"."},
        {InputField::z1, "3:1", "Left Side Slope is not a number: \"3:1\"."},
        {InputField::z2, "inf", "Right Side Slope is not a number: \"inf\"."},
    };
    for (const bool designer : {false, true}) {
        for (const auto& [field, text, message] : cases) {
            SCOPED_TRACE(std::string(text) + (designer ? " designer" : ""));
            SegmentFields fields = Channel("10", "0.01", "2", "3", "5");
            fields.SetText(field, text);
            RecordingHost host;
            // Designer mode gets a valid lining code, so the number is the only thing left to
            // refuse.
            const DesignRunResult run = designer ? CalculateAs("CONC", fields, host, "kept")
                                                 : Calculate(fields, host, "kept");
            EXPECT_EQ(run.outcome, DesignOutcome::RefusedNumber);
            EXPECT_EQ(run.refusedField, field);
            // A bad number is a Warning, while an empty field is an InputError. The text is quoted
            // exactly as typed, blanks included.
            EXPECT_EQ(host.messages, (std::vector<Notification>{{message, Severity::Warning}}));
            EXPECT_EQ(run.log, "kept");
            EXPECT_FALSE(run.row);
            EXPECT_FALSE(run.fieldOk);
            EXPECT_TRUE(host.logsAtSteps.empty());
        }
    }
}

// A number whose text, as the row would store it, does not fit its cell of
// the report is refused: the cells bound drainage area, discharge, slope and
// erosion index; width and side slopes take any length.
TEST(RunDesign, ANumberBeyondItsReportCellIsRefused) {
    // 1e400 is too large for a double, yet it is reported as out of range for the discharge and
    // not as something that is no number. For a side slope it is let through, since no cell limit
    // applies there.
    const std::tuple<InputField, const char*, bool> cases[] = {
        {InputField::q, "99999.99", false}, {InputField::q, "99999.994", false},
        {InputField::q, "99999.995", true}, {InputField::q, "100000", true},
        {InputField::q, "1e300", true},     {InputField::q, "1e400", true},
        {InputField::q, "-9999.99", false}, {InputField::q, "-10000", true},
        {InputField::da, "9999.99", false}, {InputField::da, "10000", true},
        {InputField::da, "-999.99", false}, {InputField::da, "-1000", true},
        {InputField::s, "999.9999", false}, {InputField::s, "1000", true},
        {InputField::s, "-99.99999", true}, {InputField::ei, "9999.9", false},
        {InputField::ei, "9999.95", true},  {InputField::ei, "-999.9", false},
        {InputField::ei, "1e200", true},    {InputField::b, "1e300", false},
        {InputField::z1, "1e300", false},   {InputField::z2, "1e400", false},
        {InputField::q, "-0.004", false},
    };
    for (const auto& [field, text, refused] : cases) {
        SCOPED_TRACE(std::string(FieldCaption(field)) + " " + text);
        SegmentFields fields = Channel("10", "0.01", "2", "3", "5");
        fields.SetText(field, text);
        RecordingHost host;
        const DesignRunResult run = Calculate(fields, host);
        // For the accepted cases only the absence of this refusal is checked. Whether the
        // computation then succeeds with such a value is left open, since 1e300 as a bottom width
        // need not give a usable channel.
        EXPECT_EQ(run.outcome == DesignOutcome::RefusedNumber, refused);
        if (refused) {
            EXPECT_EQ(run.refusedField, field);
            ASSERT_EQ(host.messages.size(), 1u);
            // Only the start of the message is compared, which holds for all four bounded fields.
            // The range that follows it differs by field and is checked in the loop below.
            EXPECT_TRUE(host.messages[0].text.starts_with(FieldName(field) +
                                                          " is out of range: \"" + text + "\""))
                << host.messages[0].text;
        }
    }
    // The message gives the range the cell holds.
    for (const auto& [field, text, message] :
         {std::tuple{InputField::q, "100000",
                     "Discharge (cfs) is out of range: \"100000\" (the report holds -9999.99 "
                     "to 99999.99)."},
          {InputField::da, "12500",
           "Discharge Area (acres) is out of range: \"12500\" (the "
           "report holds -999.99 to 9999.99)."},
          {InputField::s, "1e3",
           "Slope (ft/ft) is out of range: \"1e3\" (the report holds "
           "-99.9999 to 999.9999)."},
          {InputField::ei, "1e6",
           "Erosion Index is out of range: \"1e6\" (the report holds "
           "-999.9 to 9999.9)."}}) {
        // The message repeats the typed text and not the formatted number, so a slope of "1e3" is
        // quoted as "1e3", while the limits beside it are written with the decimals of the cell.
        SegmentFields fields = Channel("10", "0.01", "2", "3", "5");
        fields.SetText(field, text);
        RecordingHost host;
        (void)Calculate(fields, host);
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].text, message);
    }
}

// Every field is checked for emptiness first; then the numbers, in the same
// order, the first refused alone.
TEST(RunDesign, NumbersAreCheckedAfterEveryEmptyField) {
    // Two numbers are bad here, the discharge "12,5" and the erosion index "x", and one field is
    // about to be emptied.
    SegmentFields fields = Channel("12,5", "0.01", "2", "3", "x");
    fields.side = "";
    RecordingHost host;
    // The location comes after the discharge in table order, yet it is named first, which shows
    // that the search for empty fields is finished before any number is read.
    EXPECT_EQ(Calculate(fields, host).refusedField, InputField::side);
    fields.side = "RT";
    // Once the location is filled, the discharge is named and the erosion index, also bad, is not
    // mentioned.
    EXPECT_EQ(Calculate(fields, host).refusedField, InputField::q);
    // One host serves both runs, so its messages add up: entry 0 is from the empty field and entry
    // 1 from the number.
    EXPECT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(host.messages[1].text, "Discharge (cfs) is not a number: \"12,5\".");
}

// A number the computation cannot use is not refused: grass is assumed.
TEST(RunDesign, ANumberTheComputationCannotUseStillAssumesGrass) {
    // The third pair shows two things about reading numbers: blanks around " 10 " are accepted,
    // and 1e-400, which is smaller than any positive double, is still taken as a number. A refusal
    // of either would fail the check for Stored.
    for (const auto& [q, s] : {std::pair{"0", "0.01"}, {"10", "-0.01"}, {" 10 ", "1e-400"}}) {
        RecordingHost host;
        const DesignRunResult run = Calculate(Channel(q, s, "2", "3", "5"), host);
        ASSERT_EQ(run.outcome, DesignOutcome::Stored) << q << ' ' << s;
        EXPECT_EQ(run.row->Type.Text(), "*Grass") << q << ' ' << s;
    }
}

// The z value goes to both sides. The fields type and d50 are compared only when the log is empty,
// so rejected cases leave them blank.
struct VerdictCase {
    const char* lining;
    const char* q;
    const char* s;
    const char* z;
    std::string log;  // empty: accepted, the log kept
    const char* type;
    const char* d50;
};

// The riprap cases follow one ladder. On the mildest channel RRTP3 holds and RRTP1 is turned down
// as more than is needed; on the next RRTP3 is unstable and RRTP1 holds; at a slope of 0.1 both
// fail. At 0.25 they fail with a second line that starts with a blank, which the exact comparison
// needs. The other linings get no such verdict: GRASS is accepted even at 0.25.
TEST(DesignerCheck, VerdictsOfTheDesignersLining) {
    const VerdictCase cases[] = {
        {"RRTP3", "20", "0.05", "4", "", "**RRTP3", "0.573"},
        {"RRTP1", "20", "0.05", "4",
         Lines({"THE USE OF RIP RAP TP1 IS A SLIGHT OVERDESIGN.", "USE RIP RAP TP3!"}), "", ""},
        {"RRTP3", "50", "0.05", "3",
         Lines({"RIP RAP TP3 IS UNSTABLE FOR INPUT CONDITION.", "TRY A RIP RAP TP1 LINING!"}), "",
         ""},
        {"RRTP1", "50", "0.05", "3", "", "**RRTP1", "1.078"},
        {"RRTP3", "50", "0.1", "3",
         Lines({"RIP RAPs ARE UNSTABLE FOR INPUT CONDITION.", "USE CONCRETE DITCH PAVING!"}), "",
         ""},
        {"RRTP1", "50", "0.1", "3",
         Lines({"RIP RAPs ARE UNSTABLE FOR INPUT CONDITION.", "USE CONCRETE DITCH PAVING!"}), "",
         ""},
        {"RRTP1", "50", "0.25", "3",
         Lines({"RIP RAPs ARE UNSTABLE FOR INPUT CONDITION.", " USE CONCRETE DITCH PAVING!"}), "",
         ""},
        {"RRTP3", "50", "0.25", "3",
         Lines({"RIP RAPs ARE UNSTABLE FOR INPUT CONDITION.", " USE CONCRETE DITCH PAVING!"}), "",
         ""},
        {"GRASS", "50", "0.25", "3", "", "**GRASS", "0.000"},
        {"BTGFM", "50", "0.02", "3", "", "**BTGFM", "0.000"},
        {"PSRM", "50", "0.02", "3", "", "**PSRM", "0.000"},
        {"CONC", "50", "0.02", "3", "", "**CONC", "0.000"},
        // A code counts in any letter case, blanks around it ignored.
        {"psrm", "50", "0.02", "3", "", "**PSRM", "0.000"},
        {" RRTP1\t", "50", "0.05", "3", "", "**RRTP1", "1.078"},
    };
    for (const VerdictCase& c : cases) {
        SCOPED_TRACE(std::string(c.lining) + " S=" + c.s + " Q=" + c.q);
        RecordingHost host;
        const DesignRunResult run =
            CalculateAs(c.lining, Channel(c.q, c.s, "2", c.z, "5"), host, "earlier log");
        // The designer's check does not pause and, when it reaches a verdict, shows no message: a
        // rejection is told through the log alone.
        EXPECT_TRUE(host.logsAtSteps.empty());
        EXPECT_TRUE(host.messages.empty());
        if (c.log.empty()) {
            EXPECT_EQ(run.outcome, DesignOutcome::Stored);
            EXPECT_TRUE(run.fieldOk);
            // An accepted lining writes nothing to the log, so the row is stored with whatever
            // text an earlier run left there.
            EXPECT_EQ(run.log, "earlier log");
            ASSERT_TRUE(run.row.has_value());
            // The stored type is two asterisks and the code in capitals without blanks, whatever
            // was typed: "psrm" becomes "**PSRM".
            EXPECT_EQ(run.row->Type.Text(), c.type);
            EXPECT_EQ(run.row->D50.Text(), c.d50);
            EXPECT_EQ(run.row->log.Text(), "earlier log");
        } else {
            EXPECT_EQ(run.outcome, DesignOutcome::DesignerRejected);
            EXPECT_FALSE(run.fieldOk);
            // A rejection replaces the log with its two lines. This differs from a failed
            // computation, which appends its message to the earlier log.
            EXPECT_EQ(run.log, c.log);
            EXPECT_EQ(run.result.Type, "before");
            EXPECT_FALSE(run.row.has_value());
        }
    }
}

TEST(DesignerCheck, ConcreteRuleGivesTheSameDepthAsTheConcreteTrial) {
    RecordingHost host;
    const DesignRunResult designer =
        CalculateAs("CONC", Channel("10", "0.01", "2", "4", "5"), host, "");
    EXPECT_EQ(Captions(designer)[2], "Dn: 0.5");
    EXPECT_EQ(Captions(designer)[1], "V: 4.78");
}

// Calls the verdict directly, because a D50 exactly on a limit is hard to reach through channel
// inputs. RRTP3 is accepted at 0.573 and RRTP1 at 1.078, while 0.573 is still too small for RRTP1.
// The next double above 1.078 already makes riprap unstable.
TEST(DesignerCheck, RiprapLimitsAreInclusiveWhereTheTrialsAreNot) {
    constexpr Lining kRiprapTp3 = Lining::RiprapTp3;
    constexpr Lining kRiprapTp1 = Lining::RiprapTp1;
    struct Case {
        Lining lining;
        double D50;
        bool accepted;
        // The D50 that the verdict hands back. It equals the input except for an accepted RRTP1,
        // which is raised to 1.078: an input of 0.6 returns 1.078. The trial sequence does not
        // raise it and stores, for example, 0.773.
        double stored;
        // Empty when the lining is accepted; otherwise the first of the two lines that go into the
        // log.
        std::string_view firstLine;
    } const cases[] = {
        {kRiprapTp3, 0.573, true, 0.573, {}},
        {kRiprapTp1, 0.573, false, 0.573, log_text::kRiprapTp1Overdesign},
        {kRiprapTp3, 1.078, false, 1.078, log_text::kRiprapTp3Unstable},
        {kRiprapTp1, 1.078, true, 1.078, {}},
        {kRiprapTp1, 0.6, true, 1.078, {}},
        {kRiprapTp1, std::nextafter(1.078, 2.0), false, std::nextafter(1.078, 2.0),
         log_text::kRiprapUnstable},
        {Lining::Concrete, 0, true, 0, {}},
    };
    for (const Case& c : cases) {
        const DesignerVerdict v = JudgeDesignerLining(c.lining, c.D50);
        EXPECT_EQ(v.accepted, c.accepted) << LiningCode(c.lining) << ' ' << c.D50;
        // Exact comparison works because the verdict returns either the input itself or the
        // constant limit, with no arithmetic in between.
        EXPECT_EQ(v.D50, c.stored) << LiningCode(c.lining) << ' ' << c.D50;
        EXPECT_EQ(v.firstLine, c.firstLine) << LiningCode(c.lining) << ' ' << c.D50;
    }
}

// Here the computation itself fails, through no discharge, a zero or negative slope, or a channel
// with neither bottom width nor side slopes. The outcome is the same DesignerRejected as for an
// unstable lining, so callers can tell the two apart only by the message and by the log, which
// keeps its earlier text.
TEST(DesignerCheck, FailuresShowAMessageAndAppendIt) {
    struct Case {
        const char* lining;
        SegmentFields fields;
        std::string_view text;
    } const cases[] = {
        // With grass chosen every failure has the check's own text.
        {"GRASS", Channel("0", "0.05", "2", "3", "5"), kDesignerGrassFailedMessage},
        {"GRASS", Channel("10", "0", "2", "3", "5"), kDesignerGrassFailedMessage},
        {"GRASS", Channel("10", "0.01", "0", "0", "5"), kDesignerGrassFailedMessage},
        {"PSRM", Channel("10", "0.05", "0", "0", "5"), kComputationFailedMessage},
        {"RRTP3", Channel("10", "-0.05", "2", "3", "5"), kComputationFailedMessage},
        {"CONC", Channel("0", "0.05", "2", "3", "5"), kComputationFailedMessage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lining) + " q=" + c.fields.q.Text() + " s=" + c.fields.s.Text());
        RecordingHost host;
        const DesignRunResult run = CalculateAs(c.lining, c.fields, host, "earlier log");
        EXPECT_EQ(run.outcome, DesignOutcome::DesignerRejected);
        EXPECT_FALSE(run.fieldOk);
        EXPECT_EQ(run.log, Lines({"earlier log", c.text}));
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0], (Notification{std::string(c.text), Severity::Note}));
    }
}

// Lowering the case first catches spellings such as "NaN" and "INF". The parameter is a copy, so
// the caller's text is not changed. The lambda takes unsigned char because tolower is undefined
// for negative values, which a plain char can hold.
bool HoldsNanOrInf(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return text.find("nan") != std::string::npos || text.find("inf") != std::string::npos;
}

// Whatever a designer types, a run ends, and no stored or shown text holds
// a non-number.
TEST(RunDesign, BadInputsNeverHangCrashOrStoreNonNumbers) {
    // Beside plain text and a blank these are zeros, a negative, values near both ends of the
    // range of a double, and 1e999, which lies beyond it. With 6 fields and 7 ways to run, the 12
    // texts make 504 runs.
    const char* texts[] = {"abc",    " ",      "0",     "-1",     "-0", "1e308",
                           "-1e308", "1e-300", "1e999", "0.0001", "5",  "1e20"};
    const InputField numeric[] = {InputField::q,  InputField::s,  InputField::b,
                                  InputField::z1, InputField::z2, InputField::ei};
    // The null entry stands for the trial sequence; the others go through the designer's check.
    const char* linings[] = {nullptr, "GRASS", "BTGFM", "PSRM", "RRTP1", "RRTP3", "CONC"};
    for (const char* lining : linings) {
        for (const InputField field : numeric) {
            for (const char* text : texts) {
                SegmentFields fields = Channel("10", "0.01", "2", "3", "5");
                fields.SetText(field, text);
                SCOPED_TRACE(std::string(lining ? lining : "sequence") + " field " +
                             std::string(FieldCaption(field)) + " = '" + text + "'");
                RecordingHost host;
                const DesignRunResult run =
                    lining ? CalculateAs(lining, fields, host, "") : Calculate(fields, host);
                // The outcome may be a refusal, a rejection or a stored row, depending on the
                // text. Only EmptyField is ruled out, because even the single blank is not an
                // empty text.
                EXPECT_NE(run.outcome, DesignOutcome::EmptyField);
                EXPECT_FALSE(HoldsNanOrInf(run.log));
                // The captions are checked for refused runs as well, since they are shown whether
                // or not a row was stored.
                for (const std::string& caption : Captions(run))
                    EXPECT_FALSE(HoldsNanOrInf(caption));
                if (run.row) {
                    for (const Cell* cell : {&run.row->n, &run.row->v, &run.row->Dn, &run.row->Dp,
                                             &run.row->D50, &run.row->Type}) {
                        EXPECT_FALSE(HoldsNanOrInf(cell->Text()));
                    }
                }
            }
        }
    }
}

TEST(RunDesign, FlatSlopeWithSmallDischargeIsAssumedGrass) {
    // The grass roughness turns negative and the depth runs away.
    RecordingHost host;
    const DesignRunResult run = Calculate(Channel("0.1", "0.0001", "2", "3", "5"), host);
    EXPECT_EQ(run.row->Type.Text(), "*Grass");
}

// A triangular channel is a channel with bottom width 0. Channel sets both side slopes to z1, so
// z2 has to be overwritten afterwards.
SegmentFields VDitch(std::string q, std::string s, std::string z1, std::string z2, std::string ei) {
    SegmentFields f = Channel(std::move(q), std::move(s), "0", std::move(z1), std::move(ei));
    f.z2 = std::move(z2);
    return f;
}

// The discharge a V-ditch carries at depth d with roughness n, by Manning's
// equation as the design method writes it (1.486, R^0.6667).
double VDitchDischarge(double d, double n, double S, double z1, double z2) {
    const double A = (z1 + z2) / 2 * d * d;
    const double P = (std::sqrt(z1 * z1 + 1) + std::sqrt(z2 * z2 + 1)) * d;
    return 1.486 / n * A * std::pow(A / P, 0.6667) * std::sqrt(S);
}

// The depth at which it carries Q, by bisection: the discharge grows with depth.
double VDitchDepth(double Q, double n, double S, double z1, double z2) {
    double low = 0;
    double high = 1;
    // Doubles the upper end until it carries at least Q, so that the answer lies between low and
    // high.
    while (VDitchDischarge(high, n, S, z1, z2) < Q) {
        high *= 2;
    }
    // 200 halvings are far more than a double can resolve, so the result is as exact as the type
    // allows and no tolerance is needed.
    for (int i = 0; i < 200; ++i) {
        const double mid = (low + high) / 2;
        (VDitchDischarge(mid, n, S, z1, z2) < Q ? low : high) = mid;
    }
    return (low + high) / 2;
}

// In a triangle the area grows with d² and the hydraulic radius with d, so the discharge grows
// with d to the power 2 + 0.6667. This is the 2.6667 whose inverse the start depth rounds to
// 0.375. The tolerance of 1e-4 allows 0.003 on a discharge of 30. The last pair has one vertical
// side.
TEST(VDitch, StartsAtTheDepthThatCarriesTheDischargeWithTheStartRoughness) {
    // The start depth of a trapezoid assumes n = 0.033 x 1.486; a triangle's
    // does too (to the few digits that 0.375 in place of 1 / 2.6667 leaves).
    for (const auto& [z1, z2] : {std::pair{4.0, 4.0}, {4.0, 2.0}, {3.0, 0.5}, {0.0, 6.0}}) {
        const SegmentFields f = VDitch("30", "0.02", std::to_string(z1), std::to_string(z2), "5");
        const double d0 = StartDepth(ChannelInputs::FromFields(f));
        EXPECT_NEAR(VDitchDischarge(d0, 0.033 * 1.486, 0.02, z1, z2), 30, 30 * 1e-4) << z1 << z2;
    }
}

struct VDitchCase {
    const char* lining;  // the designer's, or "" for the trial sequence
    SegmentFields fields;
    const char* type;
};

// V-ditches are designed like any ditch: the run's depth carries the design
// discharge with the run's n, whichever lining holds or is chosen.
TEST(VDitch, TheDepthCarriesTheDischargeByManningsEquation) {
    const VDitchCase cases[] = {
        {"", VDitch("10", "0.01", "4", "3", "5"), "Grass"},
        {"", VDitch("15", "0.02", "4", "2", "5"), "BTGFM"},
        {"", VDitch("20", "0.05", "4", "4", "10"), "PSRM"},
        {"", VDitch("40", "0.05", "4", "2", "10"), "RRTP1"},
        // The common ditch that was assumed grass while it needs concrete.
        {"", VDitch("150", "0.08", "4", "2", "5"), "CONC"},
        {"", VDitch("150", "0.08", "4", "3", "5"), "CONC"},
        {"GRASS", VDitch("150", "0.08", "4", "2", "5"), "**GRASS"},
        {"BTGFM", VDitch("15", "0.02", "2", "4", "5"), "**BTGFM"},
        {"PSRM", VDitch("20", "0.05", "4", "4", "10"), "**PSRM"},
        {"RRTP3", VDitch("10", "0.05", "4", "2", "22"), "**RRTP3"},
        {"RRTP1", VDitch("40", "0.05", "4", "2", "10"), "**RRTP1"},
        {"CONC", VDitch("150", "0.08", "6", "1", "5"), "**CONC"},
    };
    for (const VDitchCase& c : cases) {
        const SegmentFields& f = c.fields;
        SCOPED_TRACE(std::string(c.lining) + " Q=" + f.q.Text() + " S=" + f.s.Text() +
                     " z=" + f.z1.Text() + "," + f.z2.Text());
        RecordingHost host;
        // An empty lining text selects the trial sequence.
        const DesignRunResult run =
            *c.lining == '\0' ? Calculate(f, host) : CalculateAs(c.lining, f, host, "");
        ASSERT_EQ(run.outcome, DesignOutcome::Stored);
        EXPECT_EQ(run.row->Type.Text(), c.type);
        EXPECT_TRUE(host.messages.empty());
        const double Q = f.q.Number().value();
        const double S = f.s.Number().value();
        const double z1 = f.z1.Number().value();
        const double z2 = f.z2.Number().value();
        // The result holds unrounded values, unlike the captions and the row, so it can be
        // compared to one part in a billion.
        const DesignResult& r = run.result;
        // A failed run is stored with n = 0, and the functions above divide by n, so this must
        // stop the test first.
        ASSERT_GT(r.n, 0);
        const double Dn = r.Dn.value();
        EXPECT_NEAR(Dn, VDitchDepth(Q, r.n, S, z1, z2), Dn * 1e-9);
        EXPECT_NEAR(VDitchDischarge(Dn, r.n, S, z1, z2), Q, Q * 1e-9);
        // Continuity: the velocity is the discharge over the flow area.
        EXPECT_NEAR(r.v.value(), Q / ((z1 + z2) / 2 * Dn * Dn), r.v.value() * 1e-9);
        EXPECT_EQ(r.Dp.value(), Dn + 0.5);
    }
}

// Zero slopes are not the only case: 2 and -2 cancel, which leaves no flow area, and -1 with 0
// makes it negative. Each must end as assumed grass and not as a depth computed from such an area.
TEST(VDitch, WithoutSideSlopesThereIsNoDitchToDesign) {
    for (const auto& [z1, z2] : {std::pair{"0", "0"}, {"2", "-2"}, {"-1", "0"}}) {
        RecordingHost host;
        const DesignRunResult run = Calculate(VDitch("10", "0.01", z1, z2, "5"), host);
        ASSERT_TRUE(run.row) << z1 << ' ' << z2;
        EXPECT_EQ(run.row->Type.Text(), "*Grass") << z1 << ' ' << z2;
    }
}

// A root of the residual below the bottom (a narrow rectangle's A and P are
// both negative there) is no normal depth: the computation failed.
TEST(RunDesign, AnIterationEndingAtNoPositiveDepthFails) {
    const SegmentFields slot = [] {
        SegmentFields f = Channel("12.5", "0.012", "0.5", "0", "3");
        f.da = "1";
        return f;
    }();
    RecordingHost host;
    const DesignRunResult run = Calculate(slot, host);
    ASSERT_TRUE(run.row);
    // The failure in the grass trial ends the sequence at once. No later lining is tried, although
    // concrete would hold, as the last check shows.
    EXPECT_EQ(run.row->Type.Text(), "*Grass");
    EXPECT_EQ(Captions(run)[0], "N: 0.000");
    EXPECT_EQ(Captions(run)[2], "Dn: 0.0");
    // The result itself must be cleared as well as the captions, so that the negative depth does
    // not reach code that reads the numbers directly.
    EXPECT_EQ(run.result.n, 0);
    EXPECT_EQ(run.result.Dn.value(), 0);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, kGrassAssumedMessage);

    RecordingHost designers;
    const DesignRunResult grass = CalculateAs("GRASS", slot, designers, "");
    EXPECT_EQ(grass.outcome, DesignOutcome::DesignerRejected);
    // The empty first entry is the empty log passed in, to which the message is appended.
    EXPECT_EQ(grass.log, Lines({"", kDesignerGrassFailedMessage}));

    // The comparison of linings reports the failure as a verdict of its own and needs no host.
    EXPECT_EQ(CompareLinings(slot).Of(Lining::Grass).verdict, LiningVerdict::Failed);
    // The same slot holds concrete at a real depth.
    RecordingHost concrete;
    EXPECT_EQ(CalculateAs("CONC", slot, concrete, "").row->Type.Text(), "**CONC");
}

TEST(SolveNormalDepth, AnEndThatIsNotPositiveLeavesDepthAndRoughnessZero) {
    const SegmentFields slot = Channel("12.5", "0.012", "0.5", "0", "3");
    const ChannelInputs in = ChannelInputs::FromFields(slot);
    // Declared outside the macro because the solver fills it by reference, and its contents are
    // read after the exception.
    DesignResult progress;
    // The roughness function is called with three values, of which grass needs only the hydraulic
    // radius. The slope 0.012 is repeated by hand and must match the one in slot.
    EXPECT_THROW(
        SolveNormalDepth(
            in, [&](double, double R, double) { return GrassRoughness(R, 0.012); }, progress),
        ComputationFailed);
    // The solver throws, yet the caller still holds progress, so a rejected depth must not be left
    // in it.
    EXPECT_EQ(progress.Dn.value(), 0);
    EXPECT_EQ(progress.n, 0);
}

// A lining is one of the codes as typed in any letter case; any other text
// is refused before anything is computed or stored.
TEST(DesignerCheck, TextsThatNameNoLiningAreRefused) {
    // Blanks are ignored around a code but not inside it, so "CON C" is refused. "*Grass" is
    // refused too, although it is a type the run itself stores. Three blanks are not empty, so
    // they end here and not in the empty-field check. The quote is cut after 40 bytes: in the last
    // case byte 40 is the first half of a two-byte character, so the cut falls back to 39.
    const std::pair<std::string, std::string> cases[] = {
        {"RRTP2", "\"RRTP2\""},
        {"*Grass", "\"*Grass\""},
        {"CON C", "\"CON C\""},
        {"   ", "\"   \""},
        {"GRASS.", "\"GRASS.\""},
        {std::string(60, 'x'), "\"" + std::string(40, 'x') + "...\""},
        // Cut short before a character, never inside it.
        {std::string(39, 'x') + "\xC3\xA9" + "tang", "\"" + std::string(39, 'x') + "...\""},
    };
    for (const auto& [text, quoted] : cases) {
        SCOPED_TRACE(text);
        RecordingHost host;
        const DesignRunResult run =
            CalculateAs(text, Channel("10", "0.01", "2", "3", "5"), host, "earlier log");
        EXPECT_EQ(run.outcome, DesignOutcome::UnknownLining);
        EXPECT_FALSE(run.fieldOk);
        EXPECT_FALSE(run.row);
        EXPECT_EQ(run.log, "earlier log");
        // The earlier result survives, as after a rejection, but here the log is kept as well,
        // because nothing was judged.
        EXPECT_EQ(run.result.Type, "before");
        EXPECT_TRUE(host.logsAtSteps.empty());
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(
            host.messages[0],
            (Notification{"The lining " + quoted +
                              " is none of the codes GRASS, BTGFM, PSRM, RRTP1, RRTP3 and CONC.",
                          Severity::Warning}));
    }
}

}  // namespace
}  // namespace tessary
