/*
 * Drives the main window through its own controls, as a designer would, with dialogs answered from
 * scripts and time taken from a clock the test moves. A test queues the answers first, then
 * clicks, types or triggers a command, and then reads controls, messages and the segment table.
 * Commands, clicks and single key presses end in Settle(), which waits for the work they started,
 * so the next line of the test sees its outcome. When the test ends, answers left in the scripts
 * and timers left on the clock count as failures.
 */
#include "support/window_fixture.h"

#include <QTimer>

#include <QAction>
#include <QMouseEvent>
#include <QSettings>
#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/recording_host.h"
#include "support/work_aside_wait.h"

#include "files/project_file.h"

namespace tessary::ui::testing {

using test::WaitForWorkAside;

// A message with only an OK button takes nothing from the script, so `answers` lists real
// questions alone. A question without an answer fails the test but returns Cancel, which lets the
// test run on to its end.
MessageAnswer ScriptedPrompts::ShowMessage(const Message& message) {
    messages.push_back(message);
    // Runs before the script is looked at, so the hook may still queue the answer to this very
    // message.
    if (onMessage) {
        onMessage(message);
    }
    if (message.buttons == MessageButtons::Ok) {
        return MessageAnswer::Ok;
    }
    if (answers.empty()) {
        ADD_FAILURE() << "unexpected question: " << message.text;
        return MessageAnswer::Cancel;
    }
    const MessageAnswer answer = answers.front();
    answers.pop_front();
    return answer;
}

CheckedAnswer ScriptedPrompts::ShowMessageWithCheckBox(const Message& message,
                                                       const std::string& checkBox) {
    checkBoxes.push_back(checkBox);
    const MessageAnswer answer = ShowMessage(message);
    bool ticked = false;
    // A missing tick counts as unticked and is no failure, unlike a missing answer.
    if (!ticks.empty()) {
        ticked = ticks.front();
        ticks.pop_front();
    }
    return {answer, ticked};
}

namespace {

// The next answer of a script; a question it did not expect is cancelled and
// fails the test.
template <typename Answer>
std::optional<Answer> NextAnswer(std::deque<std::optional<Answer>>& script,
                                 const std::string& asked) {
    // An empty script and a scripted nullopt both return nothing, but only the first is a failure:
    // the second is a cancel the test asked for.
    if (script.empty()) {
        ADD_FAILURE() << "unexpected " << asked;
        return std::nullopt;
    }
    std::optional<Answer> answer = std::move(script.front());
    script.pop_front();
    return answer;
}

}  // namespace

std::optional<std::string> ScriptedPrompts::ChooseFile(const FileDialogRequest& request) {
    dialogs.push_back(request);
    return NextAnswer(files, "file dialog: " + request.title);
}

std::optional<std::size_t> ScriptedPrompts::AskChoice(const ChoiceQuestion& question) {
    choiceQuestions.push_back(question);
    return NextAnswer(choices, "choice question: " + question.text);
}

std::optional<std::string> ScriptedPrompts::AskText(const TextQuestion& question) {
    textQuestions.push_back(question);
    return NextAnswer(texts, "text question: " + question.text);
}

std::vector<std::string> ScriptedPrompts::MessageTexts() const {
    std::vector<std::string> texts;
    for (const Message& message : messages) {
        texts.push_back(message.text);
    }
    return texts;
}

// Binary mode keeps CR LF as it is in the file. A file that cannot be opened reads as an empty
// string, the same as an empty file.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

double DrivenClock::Now() {
    if (onReading) {
        // A reading taken from inside the hook does not run it again.
        const std::function<void()> hook = std::move(onReading);
        hook();
        // Put back unless the hook has set a successor. Clearing onReading from inside the hook
        // therefore does not end it; that has to be done from outside.
        if (!onReading) {
            onReading = hook;
        }
    }
    // The step comes before the reading: from 1000 with a step of 0.5 the first reading is 1000.5.
    now += stepPerReading;
    return now;
}

// Enters its own address in the clock's list and takes it out again when destroyed, which is why
// it cannot be copied. Whoever holds the timer ends it by letting it go.
class DrivenClock::Timer final : public ClockTimer {
  public:
    Timer(DrivenClock& clock, double seconds, std::function<void()> tick)
        : clock_(clock), seconds_(seconds), due_(clock.now + seconds), tick_(std::move(tick)) {
        clock_.timers_.push_back(this);
    }
    ~Timer() override { std::erase(clock_.timers_, this); }
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    // The next tick is a whole interval after this one.
    void TickIfDue() {
        if (clock_.now >= due_) {
            // Set before the tick, because the tick may destroy this timer and no member may be
            // touched afterwards. Missed intervals are not made up: with an interval of 60 and a
            // tick due at 1060, a jump to 1250 ticks once and the next is due at 1310.
            due_ = clock_.now + seconds_;
            tick_();
        }
    }

  private:
    DrivenClock& clock_;
    double seconds_;
    double due_;
    std::function<void()> tick_;
};

// A timer still listed here would later erase itself from a list that is gone.
DrivenClock::~DrivenClock() {
    EXPECT_TRUE(timers_.empty()) << "a timer outlives the clock";
}

namespace {

// A call that comes from the event loop unless its timer goes first, which
// the call itself may let go.
class DeferredCall final : public ClockTimer {
  public:
    explicit DeferredCall(std::function<void()> then) {
        // The event loop's function holds `then` and a weak pointer but not this object, so the
        // object may be destroyed at any time before the call; the expired pointer then drops it.
        QTimer::singleShot(0, [live = std::weak_ptr<bool>(live_), then = std::move(then)] {
            if (!live.expired()) {
                then();
            }
        });
    }

  private:
    // The value is not read: what counts is that the pointer dies with this object.
    std::shared_ptr<bool> live_ = std::make_shared<bool>(true);
};

}  // namespace

// Keeps the length of the wait, takes one reading so that the hook and the step apply, then jumps
// ahead and lets due timers tick before the call. With now at 100, no step and a wait of 5, `then`
// sees 105. Without deferCalls it runs before the caller holds the timer.
std::unique_ptr<ClockTimer> DrivenClock::After(double seconds, std::function<void()> then) {
    waits.push_back(seconds);
    (void)Now();
    now += seconds;
    TickDueTimers();
    if (deferCalls) {
        return std::make_unique<DeferredCall>(std::move(then));
    }
    then();
    return std::make_unique<ClockTimer>();
}

// The first tick is due one whole interval from now. The caller owns the timer; the clock keeps a
// plain pointer to it.
std::unique_ptr<ClockTimer> DrivenClock::Repeat(double seconds, const std::function<void()>& tick) {
    return std::make_unique<Timer>(*this, seconds, tick);
}

void DrivenClock::Advance(double seconds) {
    now += seconds;
    TickDueTimers();
    // Runs after the ticks, so it can wait for work they started. After() moves time as well but
    // does not call this hook.
    if (onAdvanced) {
        onAdvanced();
    }
}

// A tick may end a timer, its own or another.
void DrivenClock::TickDueTimers() {
    // A copy, because a tick may change the list. Each pointer is looked up in the live list
    // before it is used, so a timer ended by an earlier tick is not touched, and one added by a
    // tick waits for the next pass.
    const std::vector<Timer*> timers = timers_;
    for (Timer* timer : timers) {
        if (std::find(timers_.begin(), timers_.end(), timer) != timers_.end()) {
            timer->TickIfDue();
        }
    }
}

namespace {

void SelectAllIn(QWidget* field) {
    if (auto* box = qobject_cast<QLineEdit*>(field)) {
        box->selectAll();
    }
    if (auto* combo = qobject_cast<QComboBox*>(field)) {
        // lineEdit() is null for a combo box that cannot be edited, so this helper needs an
        // editable one.
        combo->lineEdit()->selectAll();
    }
    if (auto* multi = qobject_cast<QPlainTextEdit*>(field)) {
        multi->selectAll();
    }
}

// One QApplication for the test program, gone before the process exits
// (Qt's devices must not outlive it into the exit handlers).
class ApplicationEnvironment final : public ::testing::Environment {
  public:
    // The application is made when the tests start to run, not while static objects are being set
    // up.
    void SetUp() override { application_ = std::make_unique<QApplication>(argc_, argv_); }
    void TearDown() override { application_.reset(); }

  private:
    // QApplication keeps references to argc and argv, so they are members declared before it and
    // outlive it.
    int argc_ = 1;
    char name_[16] = "tessary-ui-test";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> application_;
};

// gtest owns the environments it is given.
[[maybe_unused]] ::testing::Environment* const kApplication =
    ::testing::AddGlobalTestEnvironment(new ApplicationEnvironment);

}  // namespace

void SettleLayouts() {
    // Handling a layout request may post another for the widget around it, hence the repeated
    // passes, with a fixed number so that the loop ends. Only layout requests are delivered; other
    // posted events stay queued.
    for (int level = 0; level < 12; ++level) {
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
}

WindowTest::WindowTest() {
    // Set before MakeWindow(), which hands this path to the window.
    backupFile = std::filesystem::path(folder.path().toStdString()) / "data" / "backup";
    window = MakeWindow();
    // What a tick started aside is done when the test looks.
    clock.onAdvanced = [this] { Settle(); };
}

WindowTest::~WindowTest() {
    // The window goes first, so its timers are off the clock before the clock's destructor looks
    // for any left.
    window.reset();
    EXPECT_TRUE(prompts.answers.empty()) << "questions scripted but never asked";
    EXPECT_TRUE(prompts.files.empty()) << "file dialogs scripted but never shown";
    EXPECT_TRUE(prompts.choices.empty()) << "choice questions scripted but never asked";
    EXPECT_TRUE(prompts.texts.empty()) << "text questions scripted but never asked";
    EXPECT_TRUE(prompts.ticks.empty()) << "check boxes scripted but never shown";
}

void WindowTest::RestartWithReposeAngle(double degrees) {
    // The old window must be gone before the file changes, and the new one made after. The
    // temporary QSettings writes its value when it is destroyed at the end of the statement, in
    // time for the new window.
    window.reset();
    QSettings(QString::fromStdString(PathIn("settings.ini")), QSettings::IniFormat)
        .setValue(QStringLiteral("comparison/stoneReposeDegrees"), degrees);
    window = MakeWindow();
}

std::unique_ptr<MainWindow> WindowTest::MakeWindow() {
    auto made = std::make_unique<MainWindow>(
        WindowServices{prompts, clock, backupFile, PathIn("settings.ini")});
    made->show();
    made->activateWindow();
    // Keyboard focus works only in an active window, and the typing helpers depend on it.
    EXPECT_TRUE(QTest::qWaitForWindowActive(made.get()));
    // What the window does once it is shown: the offer of a backup's work.
    QCoreApplication::sendPostedEvents();
    // Waits after the posted events, since these may be what starts the work.
    WaitForWorkAside(made->workAside());
    return made;
}

void WindowTest::Settle() {
    // There is no window while MakeWindow() is still building one.
    if (window) {
        WaitForWorkAside(window->workAside());
    }
}

void WindowTest::Trigger(const char* command) {
    // Triggering a disabled action does nothing and fails nothing, so a test has to check the
    // effect.
    Find<QAction>(command)->trigger();
    Settle();
}

QString WindowTest::Text(const char* name) {
    QObject* control = window->findChild<QObject*>(QString::fromLatin1(name));
    if (auto* box = qobject_cast<QLineEdit*>(control)) {
        return box->text();
    }
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        return combo->currentText();
    }
    if (auto* label = qobject_cast<QLabel*>(control)) {
        return label->text();
    }
    if (auto* multi = qobject_cast<QPlainTextEdit*>(control)) {
        return multi->toPlainText();
    }
    // Reached both when no control has the name and when it is of a kind not read above.
    ADD_FAILURE() << "no text control " << name;
    return {};
}

QString WindowTest::Status(int panel) {
    return Label(QStringLiteral("StatusPanel%1").arg(panel).toLatin1().constData())->text();
}

void WindowTest::Click(const char* button) {
    QTest::mouseClick(Find<QToolButton>(button), Qt::LeftButton);
    Settle();
}

void WindowTest::Press(int key, Qt::KeyboardModifiers modifiers) {
    // Keys go to whatever has the focus, as from a real keyboard, and to the window only when
    // nothing has it.
    QWidget* target = Focused() != nullptr ? Focused() : window.get();
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
    Settle();
}

QWidget* WindowTest::Focused() const {
    return QApplication::focusWidget();
}

bool WindowTest::HasFocus(const char* name) {
    QWidget* focused = Focused();
    // An editable combo box may hand the focus to its line edit.
    while (focused != nullptr && focused->objectName().isEmpty()) {
        focused = focused->parentWidget();
    }
    return focused != nullptr && focused->objectName() == QLatin1String(name);
}

void WindowTest::TypeInto(const char* field, const QString& text) {
    QWidget* widget = Find<QWidget>(field);
    widget->setFocus();
    SelectAllIn(widget);
    // Backspace clears the selection even when `text` is empty and no key follows. The keys go to
    // Focused() because a combo box may have passed the focus to its line edit. No key leaves the
    // field, and Settle() is not called.
    QTest::keyClick(Focused(), Qt::Key_Backspace);
    QTest::keyClicks(Focused(), text);
}

void WindowTest::MoveMouseOver(QWidget* widget, QPoint at) {
    // A move with no button held, as the pointer passing over the widget.
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
    Settle();
}

std::string WindowTest::PathIn(const std::string& name) const {
    return (std::filesystem::path(folder.path().toStdString()) / name).string();
}

void WindowTest::StartProject(const std::string& file) {
    // Queued first, because the command asks for the project's file in a dialog before the fields
    // can be filled.
    prompts.files.push_back(PathIn(file));
    Click("NewProject");
    TypeInto("pn", QStringLiteral("R-2291"));
    TypeInto("lsl", QStringLiteral("10+00"));
    TypeInto("usl", QStringLiteral("42+50"));
}

void WindowTest::StartSavedProject(const std::string& file) {
    StartProject(file);
    // Saving asks for a file again, so the test's record holds two dialogs after this.
    prompts.files.push_back(PathIn(file));
    Trigger("saveCmd");
    EXPECT_FALSE(window->programState().unsavedChanges);
}

void WindowTest::WriteOlderProject(const std::string& file) const {
    Project header;
    header.pn = "R-2291";
    header.lsl = "10+00";
    header.usl = "42+50";
    SegmentTable table;
    table.ResetToOneEmptyRow();
    // The temporary stream closes at the end of the statement, so the file is complete when this
    // returns.
    std::ofstream(PathIn(file), std::ios::binary) << WriteProjectFile(header, table, "1/5/2026");
}

void WindowTest::LoadOlderProject(const std::string& file) {
    WriteOlderProject(file);
    prompts.files.push_back(PathIn(file));
    window->findChild<QAction*>(QStringLiteral("loadCmd"))->trigger();
    Settle();
    EXPECT_EQ(window->document().fileFormat(), ProjectFormat::Older);
}

// Finds each field by name, so the order does not matter, and presses no Return: the values are
// typed but not entered.
void WindowTest::FillSegment(const SegmentFields& f) {
    const std::pair<const char*, const Cell*> fields[] = {
        {"ilsl", &f.ilsl}, {"iusl", &f.iusl}, {"da", &f.da},    {"q", &f.q},
        {"s", &f.s},       {"ei", &f.ei},     {"b", &f.b},      {"z1", &f.z1},
        {"z2", &f.z2},     {"cg", &f.cg},     {"side", &f.side}};
    for (const auto& [name, text] : fields) {
        TypeInto(name, QString::fromStdString(text->Text()));
    }
}

// Follows the focus instead of naming fields, so this list must be in the order in which Return
// moves through the window. A step out of place would type a value into the wrong field. After the
// Return on the last one the segment is calculated, which CalculatedSegments() relies on.
void WindowTest::EnterSegment(const SegmentFields& f) {
    Find<QWidget>("ilsl")->setFocus();
    for (const Cell* text :
         {&f.ilsl, &f.iusl, &f.cg, &f.side, &f.da, &f.q, &f.s, &f.ei, &f.b, &f.z1, &f.z2}) {
        QWidget* field = Focused();
        SelectAllIn(field);
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, QString::fromStdString(text->Text()));
        Press(Qt::Key_Return);
    }
}

void WindowTest::EnterDesignersGrassThatDoesNotHold() {
    EnterSegment(Channel("10", "0.01", "2", "3", "5", "1+00", "2+00"));
    Click("NewChannel");
    // Filled in without Return, so the lining can be typed before OKCmd takes the segment.
    FillSegment(Channel("50", "0.02", "2", "3", "5", "2+00", "3+00"));
    Click("MakeChanges");
    TypeInto("lining", QStringLiteral("GRASS"));
    Click("OKCmd");
}

SegmentFields WindowTest::Channel(std::string q, std::string s, std::string b, std::string z,
                                  std::string ei, std::string ilsl, std::string iusl) {
    // Qualified, because the plain name would find this member function first.
    SegmentFields f = tessary::testing::Channel(std::move(q), std::move(s), std::move(b),
                                                std::move(z), std::move(ei));
    f.ilsl = std::move(ilsl);
    f.iusl = std::move(iusl);
    return f;
}

}  // namespace tessary::ui::testing
