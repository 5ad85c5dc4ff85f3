/*
 * Keeps the project overview dock and carries out four commands: editing the quantity assumptions,
 * editing the repose angle, exporting quantities as CSV and exporting a PDF summary. The
 * constructor wires the actions and the dock's signals to the slots, and each slot here first
 * looks whether a project is open. The two dialogs change the document's settings only once
 * accepted. The exports ask for a path, compute aside from the window and come back to it with the
 * result; the summary then passes through writeSummary, which draws its pages in slices.
 */
#include "ui/overview/quantities_and_overview.h"

#include <QAction>
#include <QMainWindow>
#include <memory>

#include "csv/quantities_csv.h"
#include "files/project_file.h"
#include "files/safe_save.h"
#include "quantities/segment_quantities.h"
#include "ui/base/questions.h"
#include "ui/details/sheet_page.h"
#include "ui/document/project_document.h"
#include "ui/document/window_settings.h"
#include "ui/overview/project_overview_dock.h"
#include "ui/overview/quantities_summary.h"
#include "ui/overview/quantity_assumptions_dialog.h"
#include "ui/overview/repose_angle_dialog.h"
#include "ui/support/command_table.h"
#include "ui/support/offered_file.h"
#include "ui/support/work_aside.h"

namespace tessary::ui {
namespace {

// Heads both the question of which CSV to write and the file dialog that follows it.
constexpr const char* kQuantitiesTitle = "Export Quantities as CSV";
constexpr const char* kSummaryTitle = "Export Quantities Summary";
constexpr const char* kCsvFilter = "CSV files (*.csv)";

// The two CSVs of tessary-batch quantities: a line per segment, or per pay item.
struct QuantitiesChoice {
    const char* caption;
    const char* fileName;  // what the offered file name says of it
    // Picks the formatter once the quantities are computed: QuantityTotalsCsv when true,
    // QuantitiesCsv when false.
    bool totals;
};

// The order matters: exportQuantities offers the captions in this order and uses the index of the
// answer as a subscript here, so answer 1 is the totals.
constexpr QuantitiesChoice kQuantitiesChoices[] = {
    {"&Per Segment", "quantities", false},
    {"&Totals by Side", "quantity-totals", true},
};

}  // namespace

// The window is the QObject parent and so deletes this object with its other children. The
// refusal, if the kept default could not be read, is taken once here and held until
// editAssumptions replaces that default.
QuantitiesAndOverview::QuantitiesAndOverview(const FeatureContext& context)
    : QObject(&context.window),
      context_(context),
      settingsRefusal_(context.settings.quantityAssumptions().refusal),
      dock_(new ProjectOverviewDock(context.document, context.commands, context.window,
                                    context.aside)) {
    // The signal below tells only of later changes, so the dock is given the present units first.
    dock_->setUnits(context.settings.units());
    connect(&context.settings, &WindowSettings::unitsChanged, dock_,
            &ProjectOverviewDock::setUnits);
    connect(dock_, &ProjectOverviewDock::segmentChosen, this, &QuantitiesAndOverview::showChosen);
    // The actions are connected whatever the document's state; the four slots do the checking, so
    // triggering one without an open project does nothing.
    connect(context.commands[commands::QuantityAssumptions], &QAction::triggered, this,
            &QuantitiesAndOverview::editAssumptions);
    connect(context.commands[commands::ReposeAngle], &QAction::triggered, this,
            &QuantitiesAndOverview::editReposeAngle);
    connect(context.commands[commands::ExportQuantities], &QAction::triggered, this,
            &QuantitiesAndOverview::exportQuantities);
    connect(context.commands[commands::ExportSummary], &QAction::triggered, this,
            &QuantitiesAndOverview::exportSummary);
}

QuantitiesAndOverview::~QuantitiesAndOverview() = default;

// As Go to Segment shows it.
void QuantitiesAndOverview::showChosen(int segmentNumber) {
    ProjectDocument& document = context_.document;
    // The dock counts segments from 1 and the document from 0: with 40 segments, 12 moves to index
    // 11, while 0 and 41 are ignored. In an empty table no number passes.
    if (document.state() == WindowState::Open && segmentNumber >= 1 &&
        segmentNumber <= document.table().SegmentCount()) {
        document.moveToSegment(segmentNumber - 1);
    }
}

// The dialog holds the window while it is open; what OK accepts is the
// project's change, shown by everything that shows quantities, and kept for
// new projects when the designer says so.
void QuantitiesAndOverview::editAssumptions() {
    ProjectDocument& document = context_.document;
    if (document.state() != WindowState::Open) {
        return;
    }
    // Made on the heap because open() below returns at once and the dialog outlives this call;
    // WA_DeleteOnClose then disposes of it.
    auto* dialog = new QuantityAssumptionsDialog(document.quantityAssumptions(), &context_.window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Shown at each opening until a new default is kept, since the refusal is cleared only in the
    // accepted handler.
    if (settingsRefusal_) {
        dialog->showRefusal(
            "A default kept for new projects could not be read; the program's default stands "
            "in its place: " +
            *settingsRefusal_);
    }
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        // Read afresh on acceptance, not when the dialog opened, so that only the quantities are
        // replaced and the other settings stay as they are now.
        ProjectSettings settings = context_.document.settings();
        settings.quantities = dialog->assumptions();
        if (dialog->useAsDefault()) {
            // The new default takes the place of the unreadable one, so the notice no longer
            // applies.
            settingsRefusal_.reset();
            context_.settings.setQuantityAssumptions(settings.quantities);
        }
        context_.document.changeSettings(settings);
    });
    dialog->open();
}

// As the assumptions: the project's change, kept for new projects on request.
void QuantitiesAndOverview::editReposeAngle() {
    ProjectDocument& document = context_.document;
    if (document.state() != WindowState::Open) {
        return;
    }
    auto* dialog = new ReposeAngleDialog(document.settings().stoneReposeDegrees, &context_.window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        // The same pattern as in editAssumptions: start from the current settings and replace one
        // field.
        ProjectSettings settings = context_.document.settings();
        settings.stoneReposeDegrees = dialog->degrees();
        if (dialog->useAsDefault()) {
            // The kept comparison is built from the angle alone, so a further setting to be kept
            // there has to be added to this initializer.
            context_.settings.setComparison(ComparisonSettings{settings.stoneReposeDegrees});
        }
        context_.document.changeSettings(settings);
    });
    dialog->open();
}

// Gives the path to write, or nothing both when the dialog is cancelled and when MayWriteTo says
// no. Callers treat the two alike and stop without a message.
std::optional<std::string> QuantitiesAndOverview::chooseExportFile(const char* title,
                                                                   const std::string& what,
                                                                   std::string_view extension,
                                                                   std::string_view filter) {
    const std::optional<std::string> chosen = context_.prompts.ChooseFile(FileDialogRequest{
        FileDialogMode::Save, title,
        OfferedFileBeside(context_.document.programState().activeFile, what, extension),
        std::string(filter)});
    if (!chosen) {
        return std::nullopt;
    }
    // The extension is settled before MayWriteTo is asked, so that its answer is about the very
    // path that gets written.
    std::string path = WithExtension(*chosen, extension);
    if (!MayWriteTo(context_.prompts, path)) {
        return std::nullopt;
    }
    return path;
}

// The same bytes as tessary-batch quantities prints for the project as saved.
void QuantitiesAndOverview::exportQuantities() {
    const ProjectDocument& document = context_.document;
    if (document.state() != WindowState::Open) {
        return;
    }
    ChoiceQuestion question{"Which quantities do you want to export?", kQuantitiesTitle, {}};
    for (const QuantitiesChoice& choice : kQuantitiesChoices) {
        question.choices.push_back(choice.caption);
    }
    const std::optional<std::size_t> taken = context_.prompts.AskChoice(question);
    // No answer ends the export quietly. The range check guards the subscript below: with two
    // choices only 0 and 1 get through.
    if (!taken || *taken >= std::size(kQuantitiesChoices)) {
        return;
    }
    const QuantitiesChoice& choice = kQuantitiesChoices[*taken];
    const std::optional<std::string> path =
        chooseExportFile(kQuantitiesTitle, choice.fileName, ".csv", kCsvFilter);
    if (!path) {
        return;
    }
    // Written aside from the window; the table stays as it is meanwhile.
    context_.aside.run<SaveResult>(
        [path = *path, totals = choice.totals, table = &document.table(),
         assumptions = document.quantityAssumptions()] {
            // The path, the flag and the assumptions are copies, but the table is only pointed to.
            // It must therefore stay alive and unchanged until this work is done.
            const ProjectQuantities quantities = ComputeQuantities(*table, assumptions);
            // Both CSVs come from the same computed quantities and differ only in how they are
            // laid out, so their figures rest on one calculation.
            return SaveFileAtomically(path, totals ? QuantityTotalsCsv(quantities.totals)
                                                   : QuantitiesCsv(*table, quantities));
        },
        [this, path = *path](const SaveResult& saved) {
            // A successful save is silent. The failure is read only after Ok() has said no.
            if (!saved.Ok()) {
                Tell(context_.prompts, kSaveErrorMessage, MessageIcon::Information,
                     path + ": " + saved.failure->reason);
            }
        });
}

// Page by page, with its progress and Cancel when it takes long.
void QuantitiesAndOverview::exportSummary() {
    const ProjectDocument& document = context_.document;
    if (document.state() != WindowState::Open) {
        return;
    }
    const std::optional<std::string> path =
        chooseExportFile(kSummaryTitle, "quantities-summary", ".pdf", kPdfFilter);
    if (!path) {
        return;
    }
    // Every segment judged anew takes a while on a large project: aside from
    // the window, as the CSV's quantities are.
    context_.aside.run<std::shared_ptr<const ProjectOverview>>(
        [header = &document.header(), table = &document.table(),
         assumptions = document.quantityAssumptions(), comparison = document.comparison()] {
            // Held by a shared pointer to const, so the overview goes from the work aside to the
            // window and on into the summary without being copied.
            return std::make_shared<const ProjectOverview>(
                BuildProjectOverview(*header, *table, assumptions, comparison));
        },
        [this, path = *path](std::shared_ptr<const ProjectOverview> overview) {
            writeSummary(path, std::move(overview));
        });
}

void QuantitiesAndOverview::writeSummary(const std::string& path,
                                         std::shared_ptr<const ProjectOverview> overview) {
    // Made only when the overview is ready. Constructing the summary also divides it into pages
    // for the local paper, so the page count is known before the export starts.
    auto summary =
        std::make_shared<const QuantitiesSummary>(std::move(overview),
                                                  SheetHeader{context_.document.header(),
                                                              ProgramLine(),
                                                              TodayText(),
                                                              context_.document.comparison(),
                                                              {},
                                                              context_.settings.units()},
                                                  LocalPaper());
    // This overload reports through the callback, not by a return value. The summary is moved in
    // because the slices may still need it after this function has returned.
    ExportQuantitiesSummary(
        path, std::move(summary),
        InSlices(context_.clock, &context_.window,
                 {QString::fromLatin1(kSummaryTitle), QStringLiteral("summaryExportProgress"),
                  QStringLiteral("Page %1 of %2")}),
        [this](const ExportOutcome& outcome) {
            // Only a failure is told; every other end, a finished export included, passes without
            // a message.
            if (outcome.end == WorkEnd::Failed) {
                Tell(context_.prompts, outcome.error, MessageIcon::Warning);
            }
        });
}

}  // namespace tessary::ui
