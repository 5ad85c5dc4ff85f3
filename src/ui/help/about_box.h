#pragma once

#include <QDialog>

#include "ui/common/prompts.h"
#include "ui/help/program_starter.h"

class QLabel;
class QPushButton;

namespace tessary::ui {

// The About box: what the program is, its version and maker; System starts a
// system information program. Shown without blocking the main window; it
// deletes itself when closed.
class AboutBox final : public QDialog {
    Q_OBJECT

  public:
    AboutBox(ProgramStarter& starter, Prompts& prompts, QWidget* parent = nullptr);

  private:
    ProgramStarter& starter_;
    Prompts& prompts_;
    QPushButton* cmdOK;
    QPushButton* cmdSysInfo;
};

}  // namespace tessary::ui
