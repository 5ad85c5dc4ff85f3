// The segment details dock and the design sheets: the window tells the panel
// which segment it shows and exports the sheets of its segments as PDF. The
// panel only reads; Calculate alone stores a segment.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <string>
#include <vector>

#include "ui/details/design_sheet.h"
#include "ui/details/segment_details_panel.h"
#include "ui/details/sheet_export_progress.h"
#include "ui/dialogs/report_printer.h"
#include "ui/main_window.h"
#include "ui/offered_file.h"
#include "ui/segment_details_dock.h"
#include "ui/segment_list_dock.h"
#include "ui/window_layout.h"

namespace tessary::ui {
namespace {

constexpr const char* kExportTitle = "Export Design Sheets";

// A calculated segment has a sheet even if its fields have since been emptied; one never
// calculated needs every hydraulic input typed.
bool HasSheet(const SegmentView& view) {
    return view.stored || HasHydraulicInputs(view.fields);
}

struct ChosenSheets {
    SheetSource sheets;
    std::string fileName;  // what the offered file name says of them: "segment-3"
};

// The segment on screen or every calculated segment; only what has a sheet
// is offered.
std::optional<ChosenSheets> AskWhichSheets(Prompts& prompts, const SegmentView& onScreen,
                                           SheetSource calculated) {
    // The choices and `offered` grow together, one entry each, so the index of the answer picks
    // the sheets. A choice added to one must be added to the other at the same place.
    ChoiceQuestion question{"Which design sheets do you want to export?", {}, {}};
    std::vector<ChosenSheets> offered;
    if (HasSheet(onScreen)) {
        question.choices.push_back("&Segment on Screen");
        offered.push_back({OneSegment(onScreen), "segment-" + std::to_string(onScreen.number)});
        if (!onScreen.stored) {
            question.text +=
                "\n\nThe segment on screen has not been calculated: its sheet is "
                "marked as a preview.";
        } else if (onScreen.isPreview()) {
            question.text +=
                "\n\nThe fields on screen differ from the stored result: the "
                "segment's sheet is marked as a preview.";
        }
    }
    if (calculated.count > 0) {
        // The count is read for the label before the source is moved away below. Twelve segments
        // give "(12 sheets)", one gives "(1 sheet)".
        question.choices.push_back("&Every Calculated Segment (" +
                                   std::to_string(calculated.count) +
                                   (calculated.count == 1 ? " sheet)" : " sheets)"));
        offered.push_back({std::move(calculated), "design-sheets"});
    }
    // With nothing to offer, no question is asked.
    if (offered.empty()) {
        return std::nullopt;
    }
    const std::optional<std::size_t> taken = prompts.AskChoice(question);
    if (!taken || *taken >= offered.size()) {
        return std::nullopt;
    }
    return std::move(offered[*taken]);
}

// A row with an empty Type was never calculated. The search stops at the first one that was, which
// matters because it can run at every keystroke through segmentChanged.
bool AnyCalculated(const SegmentTable& table) {
    for (int i = 0; i < table.segmentCount(); ++i) {
        if (!table.Row(i).Type.empty()) {
            return true;
        }
    }
    return false;
}

}  // namespace

// The dock reaches the window only through these callbacks. It fetches the segment itself with the
// function passed beside them, which is why segmentChanged hands it no data. The callbacks hold
// `this`, so the dock must not outlive the window.
void MainWindow::createSegmentDetailsDock() {
    PanelPrompts prompts;
    prompts.chooseSaveFile = [this](const SaveFileRequest& request) {
        // Not the project's file dialog memory: Save must not offer a picture's name.
        return prompts_.ChooseFile(FileDialogRequest{FileDialogMode::Save, request.title,
                                                     request.fileName, request.filter});
    };
    prompts.confirm = [this](const std::string& question) {
        return askOkCancel(question) == MessageAnswer::Ok;
    };
    prompts.reportFailure = [this](const std::string& text) { tell(text, MessageIcon::Warning); };
    details_ = new SegmentDetailsDock(
        std::move(prompts), [this] { return segmentOnScreen(); }, *this);
    details_->takeToggle(actions_[Command::SegmentDetails]);
    connect(details_->panel(), &SegmentDetailsPanel::fieldChosen, this, &MainWindow::focusField);
    for (const InputFieldEntry& entry : kInputFields) {
        QWidget* field = segment_.field(entry.field);
        // A combo box reports each change of its text, typed or set by code, while textEdited
        // reports only the user's typing. Code that fills the line edits must therefore call
        // segmentChanged itself. A field that is no combo box has to be a QLineEdit, as the cast
        // does not check.
        if (auto* combo = qobject_cast<QComboBox*>(field)) {
            connect(combo, &QComboBox::editTextChanged, this, &MainWindow::segmentChanged);
        } else {
            connect(static_cast<QLineEdit*>(field), &QLineEdit::textEdited, this,
                    &MainWindow::segmentChanged);
        }
    }
}

void MainWindow::restoreLayout() {
    // The first-run arrangement applies only when no layout was restored, so it does not override
    // the user's own. The dock must exist by then.
    if (!layout_->restore()) {
        details_->arrangeForFirstRun();
    }
}

// Every change of the segment on screen: an edit, another segment shown, the
// end of a design run, designer mode on or off.
void MainWindow::segmentChanged() {
    details_->segmentChanged();
    list_->showRowOnScreen(program_.currentSN);
    updateSheetExport();
}

SegmentView MainWindow::segmentOnScreen() const {
    // Stays unset outside designer mode, which differs from an empty text: an empty box in
    // designer mode is still compared with the stored lining and can make the segment a preview.
    std::optional<std::string> designerLining;
    if (program_.designerMode) {
        designerLining = segment_.text(InputField::lining).toStdString();
    }
    // currentSN counts from 0 and the number shown from 1, so row 2 is segment 3.
    return SegmentOnScreen(table_.Row(program_.currentSN), program_.currentSN + 1, segmentFields(),
                           std::move(designerLining));
}

void MainWindow::focusField(InputField field) {
    QWidget* widget = segment_.field(field);
    // Tested before the window is activated, so a field that cannot take the focus leaves
    // everything where it was.
    if (!widget->isVisible() || !widget->isEnabled()) {
        return;
    }
    // A floating dock is a window of its own, and the field gets the keyboard only once the main
    // window is active. Selecting the text then lets the next key replace the value.
    activateWindow();
    widget->setFocus(Qt::OtherFocusReason);
    if (auto* box = qobject_cast<QLineEdit*>(widget)) {
        box->selectAll();
    }
}

// Like every File entry it waits while a design run holds the window.
void MainWindow::updateSheetExport() {
    // The table is searched only when the segment on screen has no sheet.
    const bool somethingToExport = HasSheet(segmentOnScreen()) || AnyCalculated(table_);
    actions_[Command::ExportDesignSheets]->setEnabled(state_ == WindowState::Open &&
                                                      somethingToExport);
}

void MainWindow::exportDesignSheets() {
    // The same condition that enables the action, repeated for calls that do not come through it.
    if (state_ != WindowState::Open) {
        return;
    }
    const std::optional<ChosenSheets> sheets =
        AskWhichSheets(prompts_, segmentOnScreen(), CalculatedSegments(table_));
    if (!sheets) {
        return;
    }
    const std::string offered = OfferedFileBeside(program_.activeFile, sheets->fileName, ".pdf");
    const std::optional<std::string> chosen = prompts_.ChooseFile(
        FileDialogRequest{FileDialogMode::Save, kExportTitle, offered, std::string(kPdfFilter)});
    if (!chosen) {
        return;
    }
    // The extension is added before the permission check, so the check sees the path that is
    // really written: "sheets" becomes "sheets.pdf".
    const std::string path = WithExtension(*chosen, ".pdf");
    if (!mayWriteTo(path)) {
        return;
    }
    // The callback points into this dialog, so the dialog must live until the export returns. It
    // is made after the questions, so the time spent answering them does not count towards showing
    // it.
    SheetExportProgress progress(clock_, this);
    const ExportOutcome outcome =
        ExportDesignSheets(path, SheetHeader{projectHeader(), ProgramLine(), TodayText()},
                           sheets->sheets, progress.callback());
    // Only a failure is reported; any other outcome ends without a message.
    if (outcome.status == ExportStatus::Failed) {
        tell(outcome.error, MessageIcon::Warning);
    }
}

}  // namespace tessary::ui
