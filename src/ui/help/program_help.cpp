/*
 * Adds the two help commands and connects them to the object that opens the windows. The main
 * window is the parent, so the commands work for as long as it lives.
 */
#include "ui/help/program_help.h"

#include <QAction>
#include <QMainWindow>

#include "ui/support/command_table.h"

namespace tessary::ui {
namespace {

constexpr CommandRow kUserGuide{"userCmd",  "&User Guide", "Ctrl+U", CommandAvailability::Always,
                                "HelpFile", "help",        "Help"};
// With Standard Editing Keys Ctrl+A selects all.
constexpr CommandRow kAbout{"aboutCmd", "&About", "Ctrl+A", CommandAvailability::Always,
                            nullptr,    nullptr,  nullptr,  "Shift+F1"};

}  // namespace

ProgramHelp::ProgramHelp(const FeatureContext& context)
    : QObject(&context.window), windows_(context.prompts, &context.window) {
    // HelpWindows is not a QObject, so a lambda forwards the call; passing this as the context
    // ends the connection along with this object.
    connect(context.commands.add(kUserGuide), &QAction::triggered, this,
            [this] { windows_.showUserGuide(); });
    connect(context.commands.add(kAbout), &QAction::triggered, this,
            [this] { windows_.showAbout(); });
}

}  // namespace tessary::ui
