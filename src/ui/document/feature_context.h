#pragma once

class QMainWindow;
class QSettings;

namespace tessary::ui {

class Clock;
class CommandTable;
class ProjectDocument;
class Prompts;

// What each feature of the window is given: the project, the questions it
// asks, the clock, the window's commands to add its own to, the window that
// holds its docks and owns its dialogs, and the settings kept between runs.
struct FeatureContext {
    ProjectDocument& document;
    Prompts& prompts;
    Clock& clock;
    CommandTable& commands;
    QMainWindow& window;
    QSettings& settings;
};

}  // namespace tessary::ui
