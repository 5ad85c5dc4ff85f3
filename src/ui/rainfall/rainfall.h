#pragma once

#include <QObject>

#include "ui/document/feature_context.h"

namespace tessary::ui {

// Options > Project Rainfall...: the dialog over the window, and what OK
// takes set as the document's rainfall, a change on its undo stack.
class RainfallEditing final : public QObject {
  public:
    explicit RainfallEditing(const FeatureContext& context);

    void editRainfall();

  private:
    const FeatureContext context_;
};

}  // namespace tessary::ui
