#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "batch/row_batches.h"
#include "csv/row_design.h"
#include "csv/segment_csv.h"
#include "files/safe_save.h"
#include "hydrology/segment_discharge.h"
#include "model/display_units.h"
#include "quantities/quantity_assumptions.h"

namespace tessary {

// Rows of a segment CSV designed together, and the text they give.
struct RowBatch {
    std::int64_t firstNumber = 1;  // the data row number of inputs[0]
    std::vector<SegmentInput> inputs;
    UnreadRows records;                 // rows whose cells are read where they are designed
    CsvRun run;                         // or whole records of the CSV, read there
    std::optional<CsvError> csvFault;   // where the run stops being a segment CSV
    std::vector<DesignedRow> designed;  // when the rows go into a project
    std::string rowLines;               // standard output: "N<tab>start<tab>end<tab>type"
    std::string messages;               // standard error: "row N: " lines, warnings last
    std::string results;                // lines of the results CSV
    std::size_t stored = 0;
    // The last row's row line and results line are not in rowLines and
    // results but written straight out as the batch is taken, from its input
    // and designed.back(): its cells are too long to copy into lines.
    bool lastRowLong = false;

    // What a batch of rows is expected to hold once designed, and what it holds.
    [[nodiscard]] static std::size_t EstimatedBytes(std::size_t rows, std::size_t cellBytes);
    [[nodiscard]] std::size_t HeldBytes() const;
};

// What designing a batch makes, besides the messages.
struct BatchWork {
    bool rowLines = true;
    const ColumnOrder* resultsColumns = nullptr;  // none: no results CSV
    bool keepRows = false;
    const QuantityAssumptions* quantities = nullptr;  // none: results without quantities
    ComparisonSettings comparison;                    // for the input checks of the stored rows
    std::optional<ProjectFormat> projectFile;         // the file the rows go into; none: no file
    // The rainfall that computes discharges; none: the rows' own discharges only.
    std::optional<DesignRainfall> rainfall;
    UnitSystem units = UnitSystem::UsCustomary;  // of the results CSV's figures
};

void DesignRowBatch(RowBatch& batch, const BatchWork& work);

// Where the results CSV goes: a file, saved safely once it is complete, or
// standard output for "-".
class ResultsOutput {
  public:
    ResultsOutput(const std::filesystem::path& name, std::ostream& out);

    // Checks that the file can be written; false (with the reason on `err`) when not.
    bool Start(std::ostream& err);
    // false once the file could not be written; the reason waits for Commit.
    bool Write(std::string_view bytes);
    // Puts the file in place; false (with the reason on `err`) when it failed.
    bool Commit(std::ostream& err);

  private:
    bool Saved(const SaveResult& result, std::ostream& err);

    std::filesystem::path name_;
    std::ostream& out_;
    std::unique_ptr<SafeFileWriter> file_;
    std::optional<SaveResult> failure_;
};

// What a RowDesigner makes of the rows besides their messages.
struct RowDesignerOutputs {
    bool rowLines = true;              // false: standard output carries a file
    ResultsOutput* results = nullptr;  // none: no results CSV
    // Takes each designed row in order, when the rows go into a project.
    std::function<void(DesignedRow&)> keep;
    const QuantityAssumptions* quantities = nullptr;  // none: results without quantities
    ComparisonSettings comparison;                    // for the input checks of the stored rows
    std::optional<ProjectFormat> projectFile;         // the file the rows go into; none: no file
    std::optional<DesignRainfall> rainfall;           // none: the rows' own discharges only
    UnitSystem units = UnitSystem::UsCustomary;       // of the results CSV's figures
};

// Designs rows as they are added, in batches on `jobs` threads (RowBatches),
// and writes what each batch gives in row order: row lines to `out` (when
// wanted), messages to `err` and results lines, after their header line, to
// the results output (when there is one).
class RowDesigner {
  public:
    RowDesigner(int jobs, RowDesignerOutputs outputs, std::ostream& out, std::ostream& err);
    ~RowDesigner();
    RowDesigner(const RowDesigner&) = delete;
    RowDesigner& operator=(const RowDesigner&) = delete;

    // The CSV's columns, as its header line names them: before the first row.
    void UseColumns(const ColumnOrder& columns);
    void Add(SegmentInput&& input);
    // A row's record, its cells read where the row is designed.
    void Add(CsvRecord& record);
    // Whole records of the CSV, read where their rows are designed: the rows
    // before a fault in them are designed, and no row after.
    void Add(CsvRun&& run);
    // Before more of the CSV is read: waits while rows too large to share
    // the memory allowed for the rows under way are designed.
    void WaitForRoom();
    // Designs and writes the rows still waiting.
    void Finish();
    // Designs and writes the rows added so far and flushes standard output,
    // for when the CSV has nothing more yet; more rows may follow.
    void Flush();

    [[nodiscard]] std::int64_t RowCount() const;
    [[nodiscard]] std::int64_t StoredCount() const;
    // false once the results could not be written, to their file or to
    // standard output: there is no use reading on. Row lines that standard
    // output fails to take do not stop the results.
    [[nodiscard]] bool Writing() const;
    // Once a run's fault has been met, the rows that come after it are not
    // designed: no use reading on.
    [[nodiscard]] bool CsvFaultMet() const;
    // The first fault met in a run, after Finish.
    [[nodiscard]] const std::optional<CsvError>& CsvFault() const;

  private:
    class Jobs;
    std::unique_ptr<Jobs> jobs_;
};

// The jobs that --jobs leaves to the machine: one for each core.
[[nodiscard]] int AllCores();

}  // namespace tessary
