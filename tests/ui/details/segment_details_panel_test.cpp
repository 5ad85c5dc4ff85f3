// The details panel follows the segment on screen without holding up the
// typing, and saves its picture.
#include "ui/details/segment_details_panel.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include "details_segments.h"
#include "support/temp_folder.h"
#include "ui/common/prompts.h"
#include "ui/details/cross_section_view.h"
#include "ui/details/input_check_list.h"

namespace tessary::ui {
namespace {

using test::Calculated;
using test::Typed;

// Answers the panel's questions from a script and notes them: the file
// names offered, the questions asked and the failures told.
struct ScriptedPanelPrompts final : Prompts {
    // Left unset, it answers a file dialog with no file chosen.
    std::optional<std::string> file;
    bool replace = true;
    std::vector<std::string> asked;
    std::vector<std::string> failures;

    MessageAnswer ShowMessage(const Message& message) override {
        // A message with nothing but an Ok button tells the designer something and counts as a
        // failure told; one with other buttons is a question and is answered from `replace`.
        if (message.buttons == MessageButtons::Ok) {
            failures.push_back(message.text);
            return MessageAnswer::Ok;
        }
        asked.push_back(message.text);
        return replace ? MessageAnswer::Ok : MessageAnswer::Cancel;
    }
    std::optional<std::string> ChooseFile(const FileDialogRequest& request) override {
        // Offered file names and questions share one list in the order they came, so front() is
        // the first name offered and back() the latest entry of either kind.
        asked.push_back(request.fileName);
        return file;
    }
    std::optional<std::size_t> AskChoice(const ChoiceQuestion&) override { return std::nullopt; }
    std::optional<std::string> AskText(const TextQuestion&) override { return std::nullopt; }
};

class SegmentDetailsPanelTest : public test::TempFolder {
  protected:
    // Must stay declared before panel_: members are built in the order of their declaration, so
    // the prompts exist when the panel is given them, and they are destroyed after it.
    ScriptedPanelPrompts prompts_;
    SegmentDetailsPanel panel_{prompts_};
};

TEST_F(SegmentDetailsPanelTest, CatchesUpOnlyOnceTheTypingPauses) {
    SegmentView view = Calculated(Typed("12.5", "0.012", "3", "2", "3", "3"), 1);
    panel_.showSegment(view);
    // Right after the call the panel still holds its earlier details; the new segment is taken up
    // later, from the event loop.
    EXPECT_NE(panel_.details().view, view);
    view.fields.q = "36.6";
    view.fields.s = "0.045";
    // Set by hand, because editing the fields of a view directly does not compare them with the
    // stored row.
    view.differsFromStored = true;
    panel_.showSegment(view);
    // Runs the event loop until the details match, for at most 2 seconds. The second view was
    // given before the first was taken up, and the later one must win.
    QTRY_COMPARE_WITH_TIMEOUT(panel_.details().view, view, 2000);
    // The stored result belonged to the old figures, so a mat as the choice shows that the lining
    // was worked out again for the typed ones.
    EXPECT_EQ(panel_.details().choice.lining, Lining::GlassFiberMat);
}

TEST_F(SegmentDetailsPanelTest, LabelsAPreviewOnlyWhenTheFieldsAreNotStored) {
    panel_.show();
    SegmentView stored = Calculated(Typed("12.5", "0.012", "3", "2", "3", "3"), 1);
    SegmentView changed = stored;
    changed.fields.s = "0.05";
    changed.differsFromStored = true;
    // A segment with just a number: nothing typed and nothing stored, hence nothing to label as a
    // preview.
    SegmentView fresh;
    fresh.number = 2;
    const struct {
        const char* name;
        SegmentView view;
        bool preview;
    } cases[] = {
        {"stored", stored, false}, {"changed", changed, true}, {"nothing typed", fresh, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        panel_.showSegment(c.view);
        // Takes up the segment at once, so that the test need not wait for the pause in typing.
        panel_.updateNow();
        EXPECT_EQ(panel_.isPreviewShown(), c.preview);
    }
}

TEST_F(SegmentDetailsPanelTest, ShowsTheComparisonPictureAndChecksOfTheSegment) {
    panel_.showSegment(Calculated(Typed("103.4", "0.0625", "4.5", "4", "3", "2"), 6));
    panel_.updateNow();
    // The picture and the table must agree on the choice: RiprapTp1 in the drawing is RRTP1 at row
    // 4 of the comparison.
    EXPECT_EQ(panel_.crossSection()->picture().lining, Lining::RiprapTp1);
    EXPECT_TRUE(panel_.crossSection()->picture().section);
    const QAbstractItemModel* table = panel_.comparisonTable()->model();
    EXPECT_EQ(table->data(table->index(4, 0)).toString(), "RRTP1 (chosen)");
    EXPECT_GE(panel_.checkList()->count(), 1);

    // The spy has to be in place before the activation, since it records just the signals sent
    // after it was made.
    QSignalSpy chosen(&panel_, &SegmentDetailsPanel::fieldChosen);
    // Sends the list's own signal in place of a double click or the Enter key; the panel must
    // translate the line into the input field it speaks of.
    emit panel_.checkList()->itemActivated(panel_.checkList()->item(0));
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.front().front().value<InputField>(), InputField::s);
}

// The designer may keep a lining that does not hold; the panel says so.
TEST_F(SegmentDetailsPanelTest, WarnsOfADesignersLiningThatDoesNotHold) {
    // Naming a lining makes the run a designer's run, which keeps GRASS even though it does not
    // hold.
    panel_.showSegment(Calculated(Typed("50", "0.02", "5", "2", "3", "3"), 2, "GRASS"));
    panel_.updateNow();
    QStringList lines;
    for (int i = 0; i < panel_.checkList()->count(); ++i) {
        lines << panel_.checkList()->item(i)->text();
    }
    // The whole line must match, at whatever place in the list. The safety factor is the
    // permissible shear over the bottom shear: 1.66 / 2.31 = 0.72, below 1.
    EXPECT_TRUE(lines.contains(QString::fromUtf8(
        "Warning: The designer's lining GRASS does not hold here: bottom shear 2.31 "
        "lb/ft\u00B2 exceeds the permissible 1.66 lb/ft\u00B2, safety factor 0.72.")))
        << lines.join('\n').toStdString();
}

// The choice line says it too, beside the choice; a designer's riprap names
// its class's stone beside the "D50 needed" of the comparison.
TEST_F(SegmentDetailsPanelTest, TheChoiceLineSaysWhatTheDesignersLiningIs) {
    // The label is found by its object name, so renaming that object in the panel breaks this
    // test; the assertion stops before a null pointer is used.
    const auto* choice = panel_.findChild<QLabel*>(QStringLiteral("liningChoice"));
    ASSERT_NE(choice, nullptr);
    const struct {
        const char* name;
        SegmentView view;
        const char* line;
    } cases[] = {
        {"grass that does not hold",
         Calculated(Typed("50", "0.02", "5", "2", "3", "3"), 2, "GRASS"),
         "Lining: GRASS, the designer's choice \u2014 DOES NOT HOLD"},
        {"riprap of its class", Calculated(Typed("20", "0.05", "5", "2", "4", "4"), 1, "RRTP3"),
         "Lining: RRTP3, the designer's choice (D50 of the class 0.573 ft)"},
        {"the run's own choice", Calculated(Typed("12.5", "0.012", "3", "2", "3", "3"), 1),
         "Lining: GRASS, the first stable lining"},
    };
    // One panel goes through all the cases, so each line must replace the one before completely,
    // the words "DOES NOT HOLD" and the class's D50 included.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        panel_.showSegment(c.view);
        panel_.updateNow();
        EXPECT_EQ(choice->text(), QString::fromUtf8(c.line));
    }
    const QAbstractItemModel* table = panel_.comparisonTable()->model();
    EXPECT_EQ(table->headerData(11, Qt::Horizontal).toString(),
              QStringLiteral("D50\nneeded\n(ft)"));
}

// A return period that is no whole number of years is noted first, with no
// field of the segment to go to.
TEST_F(SegmentDetailsPanelTest, NotesAReturnPeriodThatIsNoWholeNumberOfYears) {
    panel_.showSegment(Calculated(Typed("12.5", "0.012", "3", "2", "3", "3"), 1));
    panel_.updateNow();
    // No updateNow() follows: the note has to be in the list as soon as this call returns, unlike
    // a change of the segment.
    panel_.showReturnPeriod("25fifty");
    QListWidget* checks = panel_.checkList();
    ASSERT_GE(checks->count(), 1);
    EXPECT_EQ(checks->item(0)->text(),
              QStringLiteral("Note: Design Return Period (years) \"25fifty\" is not a whole "
                             "number of years; the report prints it as typed."));
    // A line without a field must stay silent when activated, so the count remains 0.
    QSignalSpy chosen(&panel_, &SegmentDetailsPanel::fieldChosen);
    emit checks->itemActivated(checks->item(0));
    EXPECT_EQ(chosen.count(), 0);
    // A whole number takes the note away again, and the first line is then one of the segment's
    // own checks.
    panel_.showReturnPeriod("50");
    EXPECT_FALSE(checks->item(0)->text().contains(QStringLiteral("Return Period")));
}

TEST_F(SegmentDetailsPanelTest, SavesThePictureAsPngAndSvgWithoutReplacingUnasked) {
    panel_.resize(500, 700);
    panel_.showSegment(Calculated(Typed("18.0", "0.035", "5", "2", "4", "4"), 3));
    panel_.updateNow();
    CrossSectionView& picture = *panel_.crossSection();

    // Chosen without an extension; the picture is read back from section.png, so the saving has to
    // add it.
    prompts_.file = Path("section").string();
    picture.savePngAction()->trigger();
    const QImage png(QString::fromStdString(Path("section.png").string()));
    // The PNG has twice the width and height of the view on screen.
    EXPECT_EQ(png.size(), picture.size() * 2);
    // The name offered is built from the segment's number, its stations and its side, in lower
    // case and with hyphens: the "LT" that Typed() sets ends up as "lt".
    EXPECT_EQ(prompts_.asked.front(), "cross-section-segment-3-sta-10-00-to-12-50-lt.png");

    prompts_.file = Path("section.svg").string();
    picture.saveSvgAction()->trigger();
    EXPECT_NE(Read(Path("section.svg")).find("<svg"), std::string::npos);

    Write("kept.png", "a picture of another day");
    prompts_.file = Path("kept.png").string();
    // The designer declines the question about replacing, so the old bytes must still be there
    // afterwards.
    prompts_.replace = false;
    picture.savePngAction()->trigger();
    EXPECT_EQ(Read(Path("kept.png")), "a picture of another day");
    EXPECT_EQ(prompts_.asked.back(), Path("kept.png").string() + " already exists. Replace it?");

    prompts_.file = Path("no such folder/section.png").string();
    picture.savePngAction()->trigger();
    // Exactly one failure in the whole test: the two good saves and the declined replacement must
    // not have reported any.
    ASSERT_EQ(prompts_.failures.size(), 1u);
    EXPECT_TRUE(prompts_.failures.front().starts_with("Cannot write "))
        << prompts_.failures.front();
}

}  // namespace
}  // namespace tessary::ui
