// Shows the segment details panel docked beside a stand-in for the form,
// for a look at each lining outcome, or writes their design sheets:
//   details_demo [CASE]        grass | btgfm | psrm | rrtp1 | rrtp3-designer | conc |
//                              failed-grass | empty | preview | wide | vertical | deep
//   details_demo sheets FILE   one design sheet per case into a PDF
//   details_demo pictures DIR  each case's cross-section as PNG and SVG files
#include <QApplication>
#include <QDockWidget>
#include <QLabel>
#include <QMainWindow>
#include <QScreen>
#include <cstdio>
#include <map>
#include <string>

#include "support/sample_project.h"
#include "ui/details/cross_section_view.h"
#include "ui/details/design_sheet_export.h"
#include "ui/details/details_segments.h"
#include "ui/details/segment_details_panel.h"
#include "ui/qt_kit/qt_prompts.h"

namespace {

using tessary::SegmentFields;
using tessary::test::Calculated;
using tessary::test::Typed;
using tessary::ui::SegmentView;

// Builds each sample segment under the name it is asked for on the command line. The map sorts by
// name, so the sheets and pictures come out alphabetically, btgfm first and wide last, not in the
// order listed here. A new entry is picked up by all three modes without further change.
std::map<std::string, SegmentView> Cases() {
    // Starts from the same input as the grass case. The two fields are overwritten after
    // Calculated has returned and nothing here calculates again, so the flag has to be set by hand
    // to mark the mismatch.
    SegmentView preview = Calculated(Typed("12.5", "0.012", "3", "2", "3", "3"), 1);
    preview.fields.q = "36.6";
    preview.fields.s = "0.045";
    preview.differsFromStored = true;
    SegmentView empty;
    // Only the number is set: this view never goes through Typed or Calculated.
    empty.number = 14;
    return {
        {"grass", Calculated(Typed("12.5", "0.012", "3", "2", "3", "3"), 1)},
        {"btgfm", Calculated(Typed("18.0", "0.035", "5", "2", "4", "4"), 3)},
        {"psrm", Calculated(Typed("73.1", "0.0318", "7.5", "6", "2", "2"), 5)},
        {"rrtp1", Calculated(Typed("103.4", "0.0625", "4.5", "4", "3", "2"), 6)},
        {"rrtp3-designer", Calculated(Typed("20.0", "0.05", "5", "2", "4", "4"), 9, "RRTP3")},
        {"conc", Calculated(Typed("149.9", "0.0769", "2", "4.5", "2", "3"), 7)},
        {"v-ditch", Calculated(Typed("150", "0.08", "5", "0", "4", "2"), 13)},
        // Riprap that holds on the bottom of a V-ditch but not on its 2:1 sides.
        {"v-ditch-sides", Calculated(Typed("40", "0.05", "10", "0", "2", "2"), 14)},
        // A designer's grass that does not hold.
        {"designer-grass", Calculated(Typed("50", "0.02", "5", "2", "3", "3"), 15, "GRASS")},
        {"failed-grass", Calculated(Typed("8.6", "0.021", "3", "0", "0", "0"), 8)},
        {"empty", empty},
        {"preview", preview},
        {"wide", Calculated(Typed("40", "0.002", "6", "80", "4", "4"), 10)},
        {"vertical", Calculated(Typed("60", "0.01", "5", "3", "0", "0"), 11)},
        {"deep", Calculated(Typed("900", "0.0004", "5", "1", "0.5", "0.5"), 12)},
    };
}

// Exports all the cases into one PDF and returns the process exit code: 0 only when the export
// ended as Finished, 1 for any other end.
int WriteSheets(const std::string& file) {
    // The exporter asks for sheets by index, which a map can't give, so the views are copied into
    // a vector. The lambda below refers to that vector, which outlives the export call.
    std::vector<SegmentView> views;
    for (const auto& [name, view] : Cases()) {
        views.push_back(view);
    }
    tessary::ui::SheetHeader header{tessary::test::SampleProject(), tessary::ui::ProgramLine(),
                                    tessary::ui::TodayText()};
    const tessary::ui::ExportOutcome outcome = tessary::ui::ExportDesignSheets(
        file, header,
        {static_cast<int>(views.size()), [&](int i) { return views[static_cast<size_t>(i)]; }});
    // The joined string is a temporary that lasts until the printf statement ends, so its c_str()
    // is still valid while printing.
    std::printf("%s\n", outcome.end == tessary::ui::WorkEnd::Finished ? ("wrote " + file).c_str()
                                                                      : outcome.error.c_str());
    return outcome.end == tessary::ui::WorkEnd::Finished ? 0 : 1;
}

int WritePictures(const std::string& folder) {
    QFont pixels(QStringLiteral("DejaVu Sans"));
    // A size in pixels keeps the lettering in proportion to the 640 by 400 picture whatever the
    // screen's resolution; a size in points would vary with it.
    pixels.setPixelSize(13);
    for (const auto& [name, view] : Cases()) {
        const tessary::ui::CrossSectionPicture picture =
            tessary::ui::DescribeCrossSection(tessary::ui::ExamineSegment(view));
        const std::string stem = folder + "/" + name;
        // Both saves run while the list is being built, before either result is looked at, so the
        // SVG is attempted even when the PNG failed. A result that holds a value is an error
        // message.
        for (const auto& failure :
             {tessary::ui::SaveCrossSectionPng(picture, QSize(640, 400), pixels, stem + ".png"),
              tessary::ui::SaveCrossSectionSvg(picture, QSize(640, 400), pixels, stem + ".svg")}) {
            if (failure) {
                std::fprintf(stderr, "%s\n", failure->c_str());
                return 1;
            }
        }
    }
    std::printf("wrote the pictures into %s\n", folder.c_str());
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Needed in every mode, since fonts and painting rely on the application object even when no
    // window opens.
    QApplication app(argc, argv);
    const std::string mode = argc > 1 ? argv[1] : "grass";
    // The two file modes are tested before the case names, so no case may be called pictures or
    // sheets.
    if (mode == "pictures") {
        return WritePictures(argc > 2 ? argv[2] : "/tmp");
    }
    if (mode == "sheets") {
        return WriteSheets(argc > 2 ? argv[2] : "/tmp/tessary-design-sheets.pdf");
    }
    const std::map<std::string, SegmentView> cases = Cases();
    const auto chosen = cases.find(mode);
    if (chosen == cases.end()) {
        std::fprintf(stderr, "unknown case %s\n", mode.c_str());
        // 2 marks an unknown name, as distinct from the 1 of a failed write.
        return 2;
    }

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Segment details: ") + QString::fromStdString(mode));
    // The form keeps the width it has today; the panel takes the rest.
    auto* form = new QLabel(QStringLiteral("The main window's form"), &window);
    form->setAlignment(Qt::AlignCenter);
    form->setStyleSheet(QStringLiteral("QLabel { background: #e8e8e8; color: #777; }"));
    window.setCentralWidget(form);
    auto* dock = new QDockWidget(QStringLiteral("Segment Details"), &window);
    tessary::ui::QtPrompts prompts(&window);
    auto* panel = new tessary::ui::SegmentDetailsPanel(prompts, dock);
    dock->setWidget(panel);
    window.addDockWidget(Qt::RightDockWidgetArea, dock);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    window.setGeometry(screen);
    // The form gets half the screen but at most 1000: a screen 1600 wide gives 800 to each side,
    // one 2560 wide gives 1000 to the form and 1560 to the dock.
    const int formWidth = std::min(1000, screen.width() / 2);
    window.resizeDocks({dock}, {screen.width() - formWidth}, Qt::Horizontal);
    panel->showSegment(chosen->second);
    panel->updateNow();
    window.show();
    return QApplication::exec();
}
