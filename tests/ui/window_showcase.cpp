// Opens the window in one of its typical states, to look at it as a designer
// would (screenshots under a virtual display):
//   ui_window_showcase empty|results|log|designer
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <deque>
#include <string>

#include "ui/main_window.h"

namespace {

using namespace tessary;
using namespace tessary::ui;

// Answers each prompt at once, so the clicks scripted in main never wait for a person. Every file
// dialog gets the same path, whatever it asks for.
class ShowcasePrompts final : public Prompts {
  public:
    MessageAnswer ShowMessage(const Message&) override { return MessageAnswer::Ok; }
    std::optional<std::string> ChooseFile(const FileDialogRequest&) override {
        return "/tmp/tessary-showcase/R-2291.tsy";
    }
    std::optional<std::size_t> AskChoice(const ChoiceQuestion&) override { return 0; }
};

// Time stands still but for a step at every reading, so pauses end at once.
class FastClock final : public Clock {
  public:
    // A wait of 1.0 measured with this clock is over after about 20 readings, however little real
    // time has passed.
    double Now() override { return now_ += 0.05; }

  private:
    double now_ = 0;
};

// The name must be the object name of a child of the window, since the result is used as it comes.
// Old content is cleared first because keyClicks adds to what is there; the three box types share
// no clear call, hence the casts.
void Type(MainWindow& window, const char* name, const QString& text) {
    auto* widget = window.findChild<QWidget*>(QString::fromLatin1(name));
    widget->setFocus();
    if (auto* box = qobject_cast<QLineEdit*>(widget)) {
        box->clear();
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        combo->clearEditText();
    } else if (auto* multi = qobject_cast<QPlainTextEdit*>(widget)) {
        multi->clear();
    }
    QTest::keyClicks(widget, text);
}

void Click(MainWindow& window, const char* name) {
    QTest::mouseClick(window.findChild<QToolButton*>(QString::fromLatin1(name)), Qt::LeftButton);
}

void TypeSegment(MainWindow& window, const char* ilsl, const char* iusl, const char* q,
                 const char* s) {
    Type(window, "ilsl", ilsl);
    Type(window, "iusl", iusl);
    Type(window, "da", "12.5");
    Type(window, "q", q);
    Type(window, "s", s);
    Type(window, "ei", "3");
    Type(window, "b", "2");
    Type(window, "z1", "3");
    Type(window, "z2", "3");
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Only empty, log and designer are compared below; any other word, results included, ends with
    // the two calculated segments.
    const std::string state = argc > 1 ? argv[1] : "empty";
    ShowcasePrompts prompts;
    FastClock clock;
    MainWindow window({prompts, clock, "/tmp/tessary-showcase/backup"});
    window.show();
    // With 1920x1080 available at the origin and a window of 800x600, this is (959,539) minus
    // (399,299), so the window moves to (560,240).
    window.move(window.screen()->availableGeometry().center() - window.rect().center());
    (void)QTest::qWaitForWindowExposed(&window);
    if (state != "empty") {
        Click(window, "NewProject");
        Type(window, "pn", "R-2291");
        Type(window, "lsl", "10+00");
        Type(window, "usl", "42+50");
        Type(window, "ProjectDesc", "Widening of the northern approach; roadside ditches");
        TypeSegment(window, "10+00", "12+50", "10", "0.01");
        Click(window, "OKCmd");
        Click(window, "NewChannel");
        // Starts at 12+50, where the first segment ended, so the two join without a gap.
        TypeSegment(window, "12+50", "15+00", "50", "0.1");
        Click(window, "OKCmd");
    }
    if (state == "log") {
        Click(window, "SoftBttn1");
    }
    if (state == "designer") {
        Click(window, "NewChannel");
        // The third segment is typed but not calculated: no click on OKCmd follows it.
        TypeSegment(window, "15+00", "17+00", "20", "0.25");
        Click(window, "MakeChanges");
        Type(window, "lining", "RRTP1");
    }
    return QApplication::exec();
}
