// Which lining the details panel and the design sheets show for a segment.
#include "ui/details/lining_choice.h"

#include <gtest/gtest.h>

#include "details_segments.h"

namespace tessary::ui {
namespace {

using test::Typed;

// Grass holds on this ditch; the mats and riprap would too.
const SegmentFields kGrassDitch = Typed("12.5", "0.012", "3", "2", "3", "3");

// Gives a view of a calculated row whose designer box is not in use. Only the Type text and the
// differing flag vary; the figures of the result are fixed, since the cases using it check the
// choice and not the figures.
SegmentView Stored(const std::string& type, bool differs = false) {
    SegmentView view;
    view.fields = kGrassDitch;
    view.stored = StoredResult{type, "0.083", "1.61", "1.3", "1.8", "0.000"};
    // Set by hand rather than found by comparing, so a case can have a differing row while its
    // fields are still those of the grass ditch.
    view.differsFromStored = differs;
    return view;
}

// Gives a view with no stored result, so a choice made from it can rest only on the fields and the
// designer's text. A designer of nullopt means the mode is off; an empty string means it is on
// with nothing typed, which the cases below expect to be refused as an empty field.
SegmentView Typing(SegmentFields fields, std::optional<std::string> designer = std::nullopt) {
    SegmentView view;
    view.fields = std::move(fields);
    view.designerLining = std::move(designer);
    return view;
}

// Puts a designer's lining over a view that keeps its stored result and its differing flag, so the
// cases can set the two against each other.
SegmentView DesignerOver(SegmentView view, std::string lining) {
    view.designerLining = std::move(lining);
    return view;
}

// Changes one field of a ditch that is otherwise accepted, so a refusal or a failing grass can
// come only from that field.
SegmentFields With(InputField field, const char* text) {
    SegmentFields f = kGrassDitch;
    f.SetText(field, text);
    return f;
}

// One row of the table below. The last two members default to empty, so a row that leaves them out
// still asserts that there is no designer text and no reason.
struct ChoiceCase {
    const char* name;
    SegmentView view;
    ChoiceSource source;
    std::optional<Lining> lining;
    bool preview;
    std::string designerText = {};
    std::optional<NoChoiceReason> reason = {};
};

// A stored Type tells its source by its prefix: "Grass" comes from the trial sequence, "*Grass" is
// assumed, "**RRTP3" is the designer's. The stored result is shown only while it fits both the
// fields and the designer box; otherwise the choice is worked out again and marked as a preview.
TEST(ChooseLining, StoredTypeUnlessTheFieldsDiffer) {
    const ChoiceCase cases[] = {
        {"stored trial", Stored("PSRM"), ChoiceSource::TrialSequence, Lining::SoilReinforcingMat,
         false},
        {"stored failed grass", Stored("*Grass"), ChoiceSource::GrassAssumed, Lining::Grass, false},
        {"stored designer", Stored("**RRTP3"), ChoiceSource::Designer, Lining::RiprapTp3, false,
         "RRTP3"},
        {"stored designer text of no lining: the concrete rule", Stored("**rrtp3"),
         ChoiceSource::Designer, Lining::Concrete, false, "rrtp3"},
        {"stored Type of no lining", Stored("Gravel"), ChoiceSource::None, std::nullopt, false, "",
         NoChoiceReason::UnknownType},
        // The stored CONC is of other fields: the panel shows what Calculate would give.
        {"fields differ", Stored("CONC", true), ChoiceSource::TrialSequence, Lining::Grass, true},
        {"never calculated", Typing(kGrassDitch), ChoiceSource::TrialSequence, Lining::Grass, true},
        {"designer mode", Typing(kGrassDitch, "PSRM"), ChoiceSource::Designer,
         Lining::SoilReinforcingMat, true, "PSRM"},
        {"designer mode beats a stored trial", DesignerOver(Stored("Grass", true), "CONC"),
         ChoiceSource::Designer, Lining::Concrete, true, "CONC"},
        {"designer mode on a stored trial", DesignerOver(Stored("Grass"), "PSRM"),
         ChoiceSource::Designer, Lining::SoilReinforcingMat, true, "PSRM"},
        {"designer mode on its own stored lining", DesignerOver(Stored("**PSRM"), "PSRM"),
         ChoiceSource::Designer, Lining::SoilReinforcingMat, false, "PSRM"},
        {"designer's code as typed", Typing(kGrassDitch, " psrm "), ChoiceSource::Designer,
         Lining::SoilReinforcingMat, true, "PSRM"},
        {"designer's text of no lining", Typing(kGrassDitch, "RRTP2"), ChoiceSource::None,
         std::nullopt, true, "RRTP2", NoChoiceReason::UnknownLining},
        {"grass fails", Typing(With(InputField::s, "0")), ChoiceSource::GrassAssumed, Lining::Grass,
         true},
        {"a V-ditch", Typing(With(InputField::b, "0")), ChoiceSource::TrialSequence, Lining::Grass,
         true},
        {"a text of spaces is no number", Typing(With(InputField::q, " ")), ChoiceSource::None,
         std::nullopt, true, "", NoChoiceReason::RefusedNumber},
        {"a decimal comma", Typing(With(InputField::da, "4,2")), ChoiceSource::None, std::nullopt,
         true, "", NoChoiceReason::RefusedNumber},
        {"empty field", Typing(With(InputField::q, "")), ChoiceSource::None, std::nullopt, true, "",
         NoChoiceReason::EmptyField},
        {"designer's box emptied", Typing(kGrassDitch, ""), ChoiceSource::None, std::nullopt, true,
         "", NoChoiceReason::EmptyField},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The comparison is made from the view's own fields, so the choice is never tested against
        // figures of another ditch.
        const LiningChoice choice = ChooseLining(c.view, CompareLinings(c.view.fields));
        EXPECT_EQ(choice.source, c.source);
        EXPECT_EQ(choice.lining, c.lining);
        EXPECT_EQ(choice.preview, c.preview);
        // Typed text comes back trimmed and in capitals, " psrm " as "PSRM", while a stored
        // "**rrtp3" keeps its small letters, matches no code and so falls to concrete.
        EXPECT_EQ(choice.designerText, c.designerText);
        EXPECT_EQ(choice.reason, c.reason);
    }
}

TEST(ChooseLining, AnEmptyFieldIsNamedAsCalculateWouldFindItFirst) {
    SegmentFields f = kGrassDitch;
    // Two fields are left empty, and z2 is emptied first here, to show that the order of the check
    // decides which one is named, not the order of editing.
    f.z2 = "";
    f.ilsl = "";
    const LiningChoice choice = ChooseLining(Typing(f), CompareLinings(f));
    EXPECT_EQ(choice.refusedField, InputField::ilsl);
    EXPECT_EQ(ChoiceSentence(choice), "No lining yet: Segment Starting From is empty");
}

// Every field's empty check comes first, then the numbers in the same order.
TEST(ChooseLining, ANumberThatIsNotOneIsNamedAfterTheEmptyFields) {
    // Two texts that are no numbers and one empty field: z2 is named first although q is wrong as
    // well. Once z2 is filled, q and ei remain, and q is named.
    SegmentFields f = kGrassDitch;
    f.q = "12,5";
    f.ei = "x";
    f.z2 = "";
    EXPECT_EQ(ChoiceSentence(ChooseLining(Typing(f), CompareLinings(f))),
              "No lining yet: Right Side Slope is empty");
    f.z2 = "3";
    const LiningChoice choice = ChooseLining(Typing(f), CompareLinings(f));
    EXPECT_EQ(choice.refusedField, InputField::q);
    EXPECT_EQ(ChoiceSentence(choice), "No lining yet: Discharge (cfs) is not a number: \"12,5\"");
}

TEST(ChooseLining, ATextThatNamesNoLiningIsWhatCalculateRefuses) {
    // Here the fields are all accepted, so the sentence is about the lining alone: it quotes the
    // text and lists the codes that would be taken.
    const LiningChoice choice =
        ChooseLining(Typing(kGrassDitch, "RRTP2"), CompareLinings(kGrassDitch));
    EXPECT_EQ(
        ChoiceSentence(choice),
        "The lining \"RRTP2\" is none of the codes GRASS, BTGFM, PSRM, RRTP1, RRTP3 and CONC.");
}

// The mark tells a designer's grass from an assumed one although the lining is the same, and a
// lining that was not chosen gets an empty mark.
TEST(ChooseLining, MarksOnlyTheChosenLining) {
    const LiningChoice designer = ChooseLining(Stored("**GRASS"), CompareLinings(kGrassDitch));
    EXPECT_EQ(ChoiceMark(designer, Lining::Grass), "designer");
    EXPECT_EQ(ChoiceMark(designer, Lining::Concrete), "");
    EXPECT_EQ(ChoiceSentence(designer), "GRASS, the designer's choice");
    const LiningChoice assumed = ChooseLining(Stored("*Grass"), CompareLinings(kGrassDitch));
    EXPECT_EQ(ChoiceMark(assumed, Lining::Grass), "assumed");
}

TEST(StoredSegmentView, ReadsTheRowAsNavigationShowsIt) {
    Segment row;
    row.ilsl = "30+00";
    row.iusl = "32+50";
    row.side = "LT";
    // The trailing zeros matter: the view must carry the cell's text as it stands, not a number
    // formatted anew.
    row.q = "20.00";
    row.b = "2";
    row.Type = "**RRTP3";
    row.D50 = "0.573";
    row.cg = "Trapezoidal";
    const SegmentView view = StoredSegmentView(row, 9);
    EXPECT_EQ(view.number, 9);
    EXPECT_EQ(view.fields.q, "20.00");
    // The lining box is filled from the Type without its two asterisks.
    EXPECT_EQ(view.fields.lining, "RRTP3");
    ASSERT_TRUE(view.stored);
    EXPECT_EQ(view.stored->D50, "0.573");
    EXPECT_FALSE(view.isPreview());

    // A row with nothing in it gives no stored result at all, rather than one with empty figures.
    EXPECT_FALSE(StoredSegmentView(Segment{}, 1).stored);
}

// The window's fields against the stored row: every cell counts, the lining
// box does not (a row keeps it only in its Type).
TEST(SegmentOnScreen, DiffersFromTheStoredRowByItsCells) {
    const Segment row = test::DesignedRow(kGrassDitch);
    // Starting from the row's own view gives fields that match every cell, so each difference
    // below comes from the one edit made to them.
    SegmentFields asStored = StoredSegmentView(row, 4).fields;
    EXPECT_FALSE(SegmentOnScreen(row, 4, asStored, std::nullopt).differsFromStored);
    asStored.lining = "CONC";
    // The lining box alone does not make the row differ, yet the view is a preview: the two
    // questions are answered separately.
    const SegmentView designer = SegmentOnScreen(row, 4, asStored, "CONC");
    EXPECT_FALSE(designer.differsFromStored);
    EXPECT_TRUE(designer.isPreview());  // the designer's lining is not the stored one
    for (const InputFieldEntry& entry : kInputFields) {
        // Entries without a cell have nothing in the row to be compared with.
        if (entry.cell != nullptr) {
            SegmentFields edited = StoredSegmentView(row, 4).fields;
            // Adding a digit changes any text, even an empty one: "3" becomes "31" and "" becomes
            // "1".
            edited.*entry.entered = (edited.*entry.entered).Text() + "1";
            const SegmentView view = SegmentOnScreen(row, 4, edited, std::nullopt);
            EXPECT_TRUE(view.differsFromStored) << FieldName(entry.field);
            EXPECT_EQ(view.fields, edited);
            // The stored result stays with the view even when the fields no longer fit it; the
            // flag alone says that it is out of date.
            EXPECT_EQ(view.stored, StoredSegmentView(row, 4).stored);
        }
    }
}

}  // namespace
}  // namespace tessary::ui
