// The window's commands that open the windows beside it.
#include <QAction>
#include <QPlainTextEdit>
#include <QTextBrowser>

#include "support/window_fixture.h"

namespace tessary::ui::testing {
namespace {

using CompanionsTest = WindowTest;

// Searches the whole application, not just the window's children, and passes over windows that
// exist but are hidden; null means none is showing.
QWidget* ShownTopLevel(const char* name) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String(name) && widget->isVisible())
            return widget;
    }
    return nullptr;
}

TEST_F(CompanionsTest, ViewReportShowsTheProjectsReportBesideTheWindow) {
    StartProject();
    // The segment is calculated here, which gives the report its "Grass" lining to show.
    EnterSegment(Channel("10", "0.01", "2", "3", "5"));
    Click("ViewFile");
    QWidget* preview = ShownTopLevel("PrintPreview");
    ASSERT_NE(preview, nullptr);
    const QString report = preview->findChild<QPlainTextEdit*>("RichTextBox1")->toPlainText();
    EXPECT_TRUE(report.contains(QStringLiteral("DITCH DESIGN")));
    EXPECT_TRUE(report.contains(QStringLiteral("Grass")));
    EXPECT_TRUE(window->isEnabled());  // the preview does not block the window
    // Closed so that a later search by name cannot find this one still showing.
    preview->close();
}

TEST_F(CompanionsTest, HelpAndAboutOpenTheirWindows) {
    Click("HelpFile");
    QWidget* help = ShownTopLevel("HelpWindow");
    ASSERT_NE(help, nullptr);
    help->close();

    QAction* about = window->findChild<QAction*>("aboutCmd");
    ASSERT_NE(about, nullptr);
    about->trigger();
    // Reached only once trigger() has returned, so About must leave its box open without waiting
    // for it to be dismissed.
    QWidget* box = ShownTopLevel("frmAbout");
    ASSERT_NE(box, nullptr);
    box->close();
}

}  // namespace
}  // namespace tessary::ui::testing
