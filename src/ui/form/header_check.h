#pragma once

#include <QObject>

namespace tessary::ui {

class ProjectDocument;
class Prompts;
struct HeaderControls;

// Leaving the description box: its double quotes become apostrophes, so that
// a project file can hold it, and every empty header field is reported, the
// focus ending in the topmost one. A message box or a menu taking the focus
// for a moment is not leaving the box.
class HeaderCheck final : public QObject {
  public:
    HeaderCheck(Prompts& prompts, const HeaderControls& header, ProjectDocument& document,
                QObject* parent);

    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void cleanDescriptionAndCheckHeader();

    Prompts& prompts_;
    const HeaderControls& header_;
    ProjectDocument& document_;
    bool checking_ = false;
};

}  // namespace tessary::ui
