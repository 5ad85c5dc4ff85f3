#pragma once

#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/segment_fields.h"
#include "ui/shell/main_window.h"

// Readable QStrings in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace tessary::ui {
// Readable message boxes in failure messages.
inline void PrintTo(const Message& message, std::ostream* out) {
    *out << "{\"" << message.text << "\", \"" << message.title << "\", icon "
         << static_cast<int>(message.icon) << ", buttons " << static_cast<int>(message.buttons)
         << ", detail \"" << message.detail << "\"}";
}
}  // namespace tessary::ui

namespace tessary::ui::testing {

// Answers the window's questions from a script and records what was asked.
// A question that the script did not expect fails the test.
class ScriptedPrompts final : public Prompts {
  public:
    std::deque<MessageAnswer> answers;               // for OK/Cancel questions
    std::deque<std::optional<std::string>> files;    // for file dialogs; nullopt cancels
    std::deque<std::optional<std::size_t>> choices;  // for choice questions; nullopt cancels
    std::deque<std::optional<std::string>> texts;    // for text questions; nullopt cancels
    std::deque<bool> ticks;                          // for check boxes; none: left unticked
    std::vector<Message> messages;
    std::vector<FileDialogRequest> dialogs;
    std::vector<ChoiceQuestion> choiceQuestions;
    std::vector<TextQuestion> textQuestions;
    std::vector<std::string> checkBoxes;            // of the messages that had one
    std::function<void(const Message&)> onMessage;  // runs while the box would be open

    MessageAnswer ShowMessage(const Message& message) override;
    CheckedAnswer ShowMessageWithCheckBox(const Message& message,
                                          const std::string& checkBox) override;
    std::optional<std::string> ChooseFile(const FileDialogRequest& request) override;
    std::optional<std::size_t> AskChoice(const ChoiceQuestion& question) override;
    std::optional<std::string> AskText(const TextQuestion& question) override;

    [[nodiscard]] std::vector<std::string> MessageTexts() const;
};

// The bytes of a file, none when there is no such file.
std::string ReadAll(const std::filesystem::path& path);

// A clock that moves only when told, plus a small step at every reading. A
// call after a while moves it on at once, is kept among the waits and comes
// before it returns (or, deferred, from the event loop at its next turn). Its
// timers tick when it is moved on by Advance or by a wait, once each however
// far, as an event loop comes to a late timer.
class DrivenClock final : public Clock {
  public:
    DrivenClock() = default;
    ~DrivenClock() override;
    DrivenClock(const DrivenClock&) = delete;
    DrivenClock& operator=(const DrivenClock&) = delete;

    double now = 1000;
    double stepPerReading = 0.05;
    std::function<void()> onReading;   // runs at each reading and inside each wait
    std::function<void()> onAdvanced;  // runs once Advance has ticked the timers
    std::vector<double> waits;
    bool deferCalls = false;

    [[nodiscard]] double Now() override;
    [[nodiscard]] std::unique_ptr<ClockTimer> After(double seconds,
                                                    std::function<void()> then) override;
    [[nodiscard]] std::unique_ptr<ClockTimer> Repeat(double seconds,
                                                     const std::function<void()>& tick) override;
    // Moves the clock on and ticks the timers that are due.
    void Advance(double seconds);

  private:
    class Timer;
    void TickDueTimers();

    std::vector<Timer*> timers_;
};

// A change of size climbs one layout at a time, one event each.
void SettleLayouts();

// A shown main window with scripted questions and a driven clock.
class WindowTest : public ::testing::Test {
  protected:
    WindowTest();
    ~WindowTest() override;

    template <typename Widget>
    Widget* Find(MainWindow& window, const char* name) {
        auto* widget = window.findChild<Widget*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    template <typename Widget>
    Widget* Find(const char* name) {
        return Find<Widget>(*window, name);
    }
    QLineEdit* Box(const char* name) { return Find<QLineEdit>(name); }
    QComboBox* Combo(const char* name) { return Find<QComboBox>(name); }
    QLabel* Label(const char* name) { return Find<QLabel>(name); }
    QString Text(const char* name);  // text of a box or combo box, caption of a label
    QString Status(int panel);       // 1 to 3

    std::unique_ptr<MainWindow> MakeWindow();
    // A new window that reads the stone's angle of repose from its settings.
    void RestartWithReposeAngle(double degrees);
    // Each of these returns once the work aside it started, if any, is done.
    void Click(const char* button);
    void Trigger(const char* command);  // a command by its action's object name
    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void Ctrl(int key) { Press(key, Qt::ControlModifier); }
    void TypeInto(const char* field, const QString& text);
    [[nodiscard]] QWidget* Focused() const;
    [[nodiscard]] bool HasFocus(const char* name);
    void MoveMouseOver(QWidget* widget, QPoint at);
    // The event loop runs until the window's work aside is done.
    void Settle();

    std::string PathIn(const std::string& name) const;
    // New Project naming `file`; the header fields filled so the description check is quiet.
    void StartProject(const std::string& file = "project.tsy");
    // The same, saved: the header typed is no unsaved change.
    void StartSavedProject(const std::string& file = "project.tsy");
    // An older project file of that header and one empty segment, and its Load.
    void WriteOlderProject(const std::string& file) const;
    void LoadOlderProject(const std::string& file = "older.tsy");
    // Types the segment's texts into its fields.
    void FillSegment(const SegmentFields& fields);
    // Types a segment into the fields with Enter from ilsl, ending in Calculate.
    void EnterSegment(const SegmentFields& fields);
    // Segment 1 of grass that holds (1+00 to 2+00), then segment 2 (2+00 to
    // 3+00) with the designer's GRASS where the bottom shear is beyond it.
    void EnterDesignersGrassThatDoesNotHold();
    static SegmentFields Channel(std::string q, std::string s, std::string b, std::string z,
                                 std::string ei, std::string ilsl = "10+00",
                                 std::string iusl = "12+50");

    QTemporaryDir folder;
    ScriptedPrompts prompts;
    DrivenClock clock;
    std::filesystem::path backupFile;
    std::unique_ptr<MainWindow> window;
};

}  // namespace tessary::ui::testing
