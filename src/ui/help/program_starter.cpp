/*
 * Looks programs up and starts them through Qt, and builds the system information command on top
 * of the ProgramStarter interface, with a message to the user as its fallback.
 */
#include "ui/help/program_starter.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace tessary::ui {

std::optional<std::string> SystemProgramStarter::findProgram(const std::string& name) {
    const QString path = QStandardPaths::findExecutable(QString::fromStdString(name));
    if (path.isEmpty()) {
        return std::nullopt;
    }
    return path.toStdString();
}

bool SystemProgramStarter::start(const std::string& program,
                                 const std::vector<std::string>& arguments) {
    QStringList list;
    for (const std::string& argument : arguments) {
        list.append(QString::fromStdString(argument));
    }
    // The program runs on its own and outlives this one; true says only that it was started, not
    // how it ended.
    return QProcess::startDetached(QString::fromStdString(program), list);
}

void StartSystemInformation(ProgramStarter& starter, Prompts& prompts) {
    for (const std::string_view name : kSystemInfoPrograms) {
        if (const std::optional<std::string> path = starter.findProgram(std::string(name))) {
            if (starter.start(*path, {})) {
                return;
            }
            // Only a missing program moves the search on: one that is found but does not start
            // leads straight to the message, without trying the later names.
            break;
        }
    }
    prompts.ShowMessage(
        {std::string(kSystemInfoUnavailable), "", MessageIcon::None, MessageButtons::Ok});
}

}  // namespace tessary::ui
