#pragma once

#include <string>

namespace tessary::ui {

// The window's program-wide flags, one set for the program's run.
struct ProgramState {
    int currentSN = 0;            // row shown in the window and written by the next store
    std::string activeFile;       // empty until New Project, Load or Save names a file
    bool unsavedChanges = false;  // a design run happened since the last successful save
    bool designerMode = false;    // the next Calculate checks the designer's lining
    bool fieldOk = false;         // outcome of the last empty-field or designer check

    friend bool operator==(const ProgramState&, const ProgramState&) = default;
};

}  // namespace tessary::ui
