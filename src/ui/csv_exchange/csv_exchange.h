#pragma once

#include <QObject>
#include <string>

#include "ui/document/feature_context.h"

namespace tessary {
struct CsvInput;
}  // namespace tessary

namespace tessary::ui {

// File > Import Segments from CSV and Export Results as CSV. The rows are
// read, designed and written by the same code as tessary-batch's design and
// results; this asks, shows the progress and stores the outcome. The box an
// import ends with warns of imported stations that overlap a segment stored
// before on the same side; the import stays, and can be undone.
class CsvExchange final : public QObject {
  public:
    explicit CsvExchange(const FeatureContext& context);

    void importSegments();
    // The import of a CSV chosen outside the dialog: a file dropped on the window.
    void importSegmentsFrom(const std::string& path);
    void exportResults();

  private:
    // Designs the rows of a CSV read whole, and stores those that hold.
    void importRows(const std::string& path, CsvInput input);

    const FeatureContext context_;
};

}  // namespace tessary::ui
