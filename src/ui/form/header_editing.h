#pragma once

#include <QObject>

#include "ui/document/feature_context.h"

namespace tessary::ui {

struct HeaderControls;

// Options > Edit Project Header: a header that the first Calculate locked is
// unlocked for a correction, until the next Calculate or until Enter leaves
// its last field. Each change is a change of the project, as before.
class HeaderEditing final : public QObject {
  public:
    HeaderEditing(const FeatureContext& context, const HeaderControls& header, QObject* parent);

    void editHeader();
    // Enter leaves the description, the header's last field.
    void leaveHeader();

  private:
    ProjectDocument& document_;
    const HeaderControls& header_;
    bool unlocked_ = false;  // this command unlocked the header
};

}  // namespace tessary::ui
