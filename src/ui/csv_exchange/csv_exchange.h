#pragma once

#include <QObject>

#include "ui/document/feature_context.h"

namespace tessary::ui {

// File > Import Segments from CSV and Export Results as CSV. The rows are
// read, designed and written by the same code as tessary-batch's design and
// results; this asks, shows the progress and stores the outcome.
class CsvExchange final : public QObject {
  public:
    explicit CsvExchange(const FeatureContext& context);

    void importSegments();
    void exportResults();

  private:
    const FeatureContext context_;
};

}  // namespace tessary::ui
