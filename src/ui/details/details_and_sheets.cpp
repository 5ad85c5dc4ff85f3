/*
 * Connects the segment details dock and the export action to the open document. Document signals
 * re-evaluate whether the action is enabled. Triggering it asks which sheets, then which file,
 * then whether that path may be written, and a refusal at any of these stops before the export
 * starts. The PDF is then written in slices, and the callback at the end speaks up only on
 * failure.
 */
#include "ui/details/details_and_sheets.h"

#include <QAction>
#include <QMainWindow>
#include <string>
#include <vector>

#include "ui/base/questions.h"
#include "ui/details/design_sheet.h"
#include "ui/details/design_sheet_export.h"
#include "ui/details/segment_details_dock.h"
#include "ui/details/segment_details_panel.h"
#include "ui/document/project_document.h"
#include "ui/document/window_settings.h"
#include "ui/support/command_table.h"
#include "ui/support/offered_file.h"

namespace tessary::ui {
namespace {

constexpr const char* kExportTitle = "Export Design Sheets";

// A stored result is enough by itself; without one, the fields must pass HasHydraulicInputs. The
// action's enabled state and the question both use this rule, so they agree about the segment on
// screen.
bool HasSheet(const SegmentView& view) {
    return view.stored || HasHydraulicInputs(view.fields);
}

// Applies the same test as CalculatedSegments, a Type that is not empty, but stops at the first
// match and builds no list, because it can run on every document signal. An empty table gives
// false.
bool AnyCalculated(const SegmentTable& table) {
    for (int i = 0; i < table.SegmentCount(); ++i) {
        if (!table.Row(i).Type.empty()) {
            return true;
        }
    }
    return false;
}

struct ChosenSheets {
    SheetSource sheets;
    std::string fileName;  // what the offered file name says of them: "segment-3"
};

// The segment on screen or every calculated segment; only what has a sheet
// is offered.
std::optional<ChosenSheets> AskWhichSheets(Prompts& prompts, const SegmentView& onScreen,
                                           SheetSource calculated) {
    ChoiceQuestion question{"Which design sheets do you want to export?", {}, {}};
    // Grows in step with question.choices, so the index of the answer picks the matching entry. If
    // the segment on screen has no sheet, the calculated segments stand at index 0.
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
        question.choices.push_back("&Every Calculated Segment (" +
                                   std::to_string(calculated.count) +
                                   (calculated.count == 1 ? " sheet)" : " sheets)"));
        offered.push_back({std::move(calculated), "design-sheets"});
    }
    if (offered.empty()) {
        return std::nullopt;
    }
    const std::optional<std::size_t> taken = prompts.AskChoice(question);
    // No answer means cancelled; the range check keeps an index past the end from reaching the
    // list.
    if (!taken || *taken >= offered.size()) {
        return std::nullopt;
    }
    return std::move(offered[*taken]);
}

}  // namespace

DetailsAndSheets::DetailsAndSheets(const FeatureContext& context)
    : QObject(&context.window),
      context_(context),
      dock_(new SegmentDetailsDock(context.document, context.prompts, context.commands,
                                   context.window)),
      export_(context.commands[commands::ExportSheets]) {
    connect(export_, &QAction::triggered, this, &DetailsAndSheets::exportDesignSheets);
    SegmentDetailsPanel* panel = dock_->panel();
    // The current units are set by hand because the signal connected next reports only later
    // changes.
    panel->setUnits(context.settings.units());
    connect(&context.settings, &WindowSettings::unitsChanged, panel,
            &SegmentDetailsPanel::setUnits);
    const ProjectDocument* document = &context.document;
    // Generic because the signals' member pointers may differ in type. updateExport takes no
    // arguments, so Qt drops whatever a signal carries.
    const auto follow = [&](auto change) {
        connect(document, change, this, &DetailsAndSheets::updateExport);
    };
    follow(&ProjectDocument::stateChanged);
    follow(&ProjectDocument::fieldsOnScreenChanged);
    follow(&ProjectDocument::currentSegmentChanged);
    follow(&ProjectDocument::designerModeChanged);
    follow(&ProjectDocument::rowChanged);
    follow(&ProjectDocument::rowsInserted);
    follow(&ProjectDocument::rowsRemoved);
    follow(&ProjectDocument::tableReplaced);
}

void DetailsAndSheets::updateExport() {
    const ProjectDocument& document = context_.document;
    // The table is scanned only when the segment on screen has no sheet of its own.
    const bool somethingToExport =
        HasSheet(SegmentOnScreen(document)) || AnyCalculated(document.table());
    export_->setEnabled(document.state() == WindowState::Open && somethingToExport);
}

void DetailsAndSheets::exportDesignSheets() {
    const ProjectDocument& document = context_.document;
    // Checked here as well as in updateExport, since this public method can be called without
    // going through the action.
    if (document.state() != WindowState::Open) {
        return;
    }
    // The calculated source refers to the document's table instead of copying it, so the table
    // must stay unchanged until the last slice has run.
    const std::optional<ChosenSheets> sheets = AskWhichSheets(
        context_.prompts, SegmentOnScreen(document), CalculatedSegments(document.table()));
    if (!sheets) {
        return;
    }
    const std::string offered =
        OfferedFileBeside(document.programState().activeFile, sheets->fileName, ".pdf");
    const std::optional<std::string> chosen = context_.prompts.ChooseFile(
        FileDialogRequest{FileDialogMode::Save, kExportTitle, offered, std::string(kPdfFilter)});
    if (!chosen) {
        return;
    }
    // The extension is settled first, so that MayWriteTo asks about the very path that will be
    // written.
    const std::string path = WithExtension(*chosen, ".pdf");
    if (!MayWriteTo(context_.prompts, path)) {
        return;
    }
    // The header is built once and copied by the export, so all sheets carry the same date, units
    // and settings even if these change between slices.
    ExportDesignSheets(
        path,
        SheetHeader{document.header(),
                    ProgramLine(),
                    TodayText(),
                    document.comparison(),
                    {document.rainfall(), document.header().drp},
                    context_.settings.units()},
        sheets->sheets,
        InSlices(context_.clock, &context_.window,
                 {QString::fromLatin1(kExportTitle), QStringLiteral("sheetExportProgress"),
                  QStringLiteral("Sheet %1 of %2")}),
        [this](const ExportOutcome& outcome) {
            // Runs after the last slice and reaches the prompts through `this`, so this object
            // must still exist then.
            if (outcome.end == WorkEnd::Failed) {
                Tell(context_.prompts, outcome.error, MessageIcon::Warning);
            }
        });
}

}  // namespace tessary::ui
