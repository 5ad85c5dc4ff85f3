#pragma once

class QMainWindow;

namespace tessary::ui {

class Clock;
class CommandTable;
class ProjectDocument;
class Prompts;
class WindowSettings;
class WorkAside;

// What each feature of the window is given: the project, the questions it
// asks, the clock, the window's commands, the window that holds its docks
// and owns its dialogs, the settings kept between runs, and the window's work
// aside, whose end calls back.
struct FeatureContext {
    ProjectDocument& document;
    Prompts& prompts;
    Clock& clock;
    CommandTable& commands;
    QMainWindow& window;
    WindowSettings& settings;
    WorkAside& aside;
};

}  // namespace tessary::ui
