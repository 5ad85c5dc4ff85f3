/*
 * Designs batches of CSV rows on worker threads and writes what they give in row order. A worker
 * reads a batch's records into inputs, designs them and collects the text in the batch; Take then
 * passes it to the streams, the results output and the keep callback, and adds up the counts. The
 * columns must be given before the first row, because the workers read them. A fault in the CSV
 * ends the output with the batch that met it, and two atomic flags tell the reading thread to
 * stop.
 */
#include "batch/design_rows.h"

#include <atomic>
#include <ostream>
#include <thread>

#include "batch/row_batches.h"
#include "batch/row_rainfall.h"
#include "csv/csv_input.h"
#include "csv/results_csv.h"
#include "files/project_file.h"

namespace tessary {
namespace {

// RowBatches sends a batch once its cells hold this many bytes, so a row as
// long is always the last of its batch.
constexpr std::size_t kLongRowBytes = RowBatches<RowBatch>::kCellBytes;

// "N<tab>start<tab>end<tab>type" and its line end, piece by piece.
template <class Put>
void PutRowLine(std::int64_t number, const SegmentInput& input, const DesignedRow& designed,
                const Put& put) {
    put(std::to_string(number));
    put("\t");
    put(input.fields.ilsl.Text());
    put("\t");
    put(input.fields.iusl.Text());
    put("\t");
    put(designed.results ? std::string_view(designed.results->Type.Text()) : "not stored");
    put("\n");
}

// A row's line, messages and results line besides its cells, as a design
// gives them for most rows.
constexpr std::size_t kOutputBytesPerRow = 512;

}  // namespace

// The results repeat the cells, and the row lines the stations.
std::size_t RowBatch::EstimatedBytes(std::size_t rows, std::size_t cellBytes) {
    // Ten rows with 1000 bytes of cells are put at InputBytes plus 10 * 512 + 1000 = 6120 bytes.
    return InputBytes(rows, cellBytes) + rows * kOutputBytesPerRow + cellBytes;
}

std::size_t RowBatch::HeldBytes() const {
    std::size_t bytes = InputBytes(inputs) + rowLines.size() + messages.size() + results.size();
    for (const DesignedRow& row : designed) {
        bytes += sizeof(DesignedRow) + (row.stored ? row.stored->log.Text().size() : 0);
    }
    return bytes;
}

// Fills the batch and writes to no stream, so that batches can be designed side by side; the text
// waits in the batch for Take.
void DesignRowBatch(RowBatch& batch, const BatchWork& work) {
    batch.lastRowLong = !batch.inputs.empty() && CellBytes(batch.inputs.back()) >= kLongRowBytes;
    if (work.keepRows) {
        batch.designed.reserve(batch.inputs.size());
    }
    // Counts rows that are not stored too: firstNumber 41 and three inputs give rows 41, 42 and
    // 43.
    std::int64_t number = batch.firstNumber;
    // A row that goes into no project is written out only.
    const RunKeeps keeps = work.keepRows ? RunKeeps::Row : RunKeeps::ResultsOnly;
    for (SegmentInput& input : batch.inputs) {
        DesignedRow designed =
            work.rainfall ? DesignRowUnderRainfall(input, *work.rainfall, work.comparison,
                                                   work.projectFile, keeps)
                          : DesignSegmentRow(input, work.comparison, work.projectFile, keeps);
        const auto tell = [&batch, number](std::string_view mark, const std::string& note) {
            batch.messages += "row ";
            batch.messages += std::to_string(number);
            batch.messages += ": ";
            batch.messages += mark;
            batch.messages += note;
            batch.messages += '\n';
        };
        for (const std::string& note : designed.notes) {
            tell({}, note);
        }
        for (const std::string& warning : designed.warnings) {
            tell(kWarningMark, warning);
        }
        // Comparing addresses picks out the last input even if an earlier row has equal cells. Its
        // lines are left to Take, which spares the batch a copy of the long cells.
        const bool linesInTake = batch.lastRowLong && &input == &batch.inputs.back();
        if (work.rowLines && !linesInTake) {
            PutRowLine(number, input, designed,
                       [&batch](std::string_view bytes) { batch.rowLines += bytes; });
        }
        if (work.resultsColumns != nullptr && !linesInTake) {
            AppendDesignResultsLine(batch.results, *work.resultsColumns, input, designed,
                                    work.quantities, work.units);
        }
        // Counted before the row is moved from below.
        if (designed.IsStored()) {
            ++batch.stored;
        }
        // A long last row is kept even when no row goes into a project, since Take needs its
        // design. It is designed.back() either way: the sole element without keepRows, the last
        // one with it.
        if (work.keepRows || linesInTake) {
            batch.designed.push_back(std::move(designed));
        }
        ++number;
    }
}

ResultsOutput::ResultsOutput(const std::filesystem::path& name, std::ostream& out)
    : name_(name), out_(out) {
    // A null file_ stands for standard output in the methods below.
    if (name_ != kStandardStream) {
        file_ = std::make_unique<SafeFileWriter>(name_);
    }
}

bool ResultsOutput::Saved(const SaveResult& result, std::ostream& err) {
    if (!result.Ok()) {
        err << kSaveErrorMessage << " " << name_.string() << ": " << result.failure->reason << '\n';
    }
    return result.Ok();
}

bool ResultsOutput::Start(std::ostream& err) {
    return !file_ || Saved(file_->Start(), err);
}

bool ResultsOutput::Write(std::string_view bytes) {
    if (!file_) {
        out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return static_cast<bool>(out_);
    }
    // After the first failure nothing more goes to the file, and that failure is held so that
    // Commit can tell the original reason.
    if (!failure_) {
        if (SaveResult written = file_->Write(bytes); !written.Ok()) {
            failure_ = std::move(written);
        }
    }
    return !failure_;
}

bool ResultsOutput::Commit(std::ostream& err) {
    if (!file_) {
        return true;
    }
    // An earlier failed write is told instead of committing, so that a file with bytes missing is
    // not put in place.
    return Saved(failure_ ? *failure_ : file_->Commit(), err);
}

// The state behind RowDesigner, shared by the reading thread, which adds rows, and the workers,
// which read and design them. The counts and the CSV fault are changed in Take alone.
class RowDesigner::Jobs {
  public:
    // Members are initialized in declaration order, so work_ notes whether there is a keep
    // callback before keep_ moves it out of outputs.
    Jobs(int jobs, RowDesignerOutputs outputs, std::ostream& out, std::ostream& err)
        : work_{outputs.rowLines,
                nullptr,
                static_cast<bool>(outputs.keep),
                outputs.quantities,
                outputs.comparison,
                outputs.projectFile,
                outputs.rainfall,
                outputs.units},
          out_(out),
          err_(err),
          results_(outputs.results),
          keep_(std::move(outputs.keep)),
          batches_(
              jobs,
              [this](RowBatch& batch) {
                  ReadRecords(batch, columns_);
                  DesignRowBatch(batch, work_);
              },
              [this](RowBatch& batch) { Take(batch); }) {}

    // The first call counts; later ones return at once, as workers may be reading columns_ by
    // then. resultsColumns points at the copy held here, so the caller's need not live on. Without
    // a results output it stays null, which turns the results lines off.
    void UseColumns(const ColumnOrder& columns) {
        if (columnsGiven_) {
            return;
        }
        columns_ = columns;
        columnsGiven_ = true;
        if (results_ != nullptr) {
            work_.resultsColumns = &columns_;
        }
    }

    void Add(SegmentInput&& input) { batches_.Add(std::move(input)); }
    void Add(CsvRecord& record) { batches_.Add(record); }
    void Add(CsvRun&& run) { batches_.Add(std::move(run)); }

    void WaitForRoom() { batches_.WaitForRoom(); }

    void Finish() {
        // Waiting batches are taken first, so the header below is written only if none of them has
        // written it.
        Flush();
        WriteResultsHeader();
    }

    void Flush() {
        batches_.Flush();
        out_.flush();
    }

    [[nodiscard]] std::int64_t RowCount() const { return rowCount_; }
    [[nodiscard]] std::int64_t StoredCount() const { return storedCount_; }
    [[nodiscard]] bool Writing() const { return writing_; }
    [[nodiscard]] bool CsvFaultMet() const { return csvFaultMet_; }
    [[nodiscard]] const std::optional<CsvError>& CsvFault() const { return csvFault_; }

  private:
    // Once, before the first results line; alone when the CSV has no rows.
    void WriteResultsHeader() {
        if (work_.resultsColumns && !headerWritten_) {
            std::string header;
            AppendDesignResultsHeader(header, *work_.resultsColumns, work_.quantities,
                                      work_.rainfall.has_value(), work_.units);
            Write(header);
            headerWritten_ = true;
        }
    }

    // The results go on whatever becomes of standard output's row lines, so
    // that a results file is never saved with rows missing.
    void Write(std::string_view results) {
        // Reached only with resultsColumns set, which UseColumns does only when results_ is not
        // null. One failed write turns writing_ off for good.
        if (writing_ && !results_->Write(results)) {
            writing_ = false;
        }
    }

    static std::int64_t LastNumber(const RowBatch& batch) {
        // firstNumber 41 with three inputs gives 43.
        return batch.firstNumber + static_cast<std::int64_t>(batch.inputs.size()) - 1;
    }

    // The last row's results line, its long cells passed on as they are.
    void WriteLongResultsLine(const RowBatch& batch) {
        std::string bytes;
        CsvLineWriter line(
            bytes, [this](std::string_view spilled) { Write(spilled); }, work_.units);
        AppendDesignResultsLine(line, *work_.resultsColumns, batch.inputs.back(),
                                batch.designed.back(), work_.quantities);
        // What the writer has not spilled by the end of the line goes last.
        Write(bytes);
    }

    void Take(RowBatch& batch) {
        // Rows after a fault of the CSV are none of its rows.
        if (csvFault_) {
            return;
        }
        WriteResultsHeader();
        err_.write(batch.messages.data(), static_cast<std::streamsize>(batch.messages.size()));
        err_.flush();
        out_.write(batch.rowLines.data(), static_cast<std::streamsize>(batch.rowLines.size()));
        // The long row is the last of its batch, so writing its line after the collected ones
        // keeps the row order.
        if (batch.lastRowLong && work_.rowLines) {
            PutRowLine(LastNumber(batch), batch.inputs.back(), batch.designed.back(),
                       [this](std::string_view bytes) {
                           out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
                       });
        }
        if (work_.resultsColumns) {
            Write(batch.results);
            if (batch.lastRowLong) {
                WriteLongResultsLine(batch);
            }
        }
        // Comes after the long lines, which read designed.back(): the callback gets the rows by
        // non-const reference and may empty them.
        if (keep_) {
            for (DesignedRow& row : batch.designed) {
                keep_(row);
            }
        }
        rowCount_ += static_cast<std::int64_t>(batch.inputs.size());
        storedCount_ += static_cast<std::int64_t>(batch.stored);
        // Noted once this batch's rows are written and counted, as they come before the fault; the
        // next batch is the first to be dropped.
        if (batch.csvFault) {
            csvFault_ = std::move(batch.csvFault);
            csvFaultMet_ = true;
        }
    }

    BatchWork work_;
    ColumnOrder columns_;  // as the header line names them
    bool columnsGiven_ = false;
    std::ostream& out_;
    std::ostream& err_;
    ResultsOutput* results_;
    std::function<void(DesignedRow&)> keep_;
    bool headerWritten_ = false;
    std::atomic<bool> writing_ = true;  // written where the batches are taken, read by the reader
    std::optional<CsvError> csvFault_;  // read once every batch has been taken
    std::atomic<bool> csvFaultMet_ =
        false;  // written where the batches are taken, read by the reader
    std::int64_t rowCount_ = 0;
    std::int64_t storedCount_ = 0;
    RowBatches<RowBatch> batches_;  // last: its workers stop before the rest goes
};

RowDesigner::RowDesigner(int jobs, RowDesignerOutputs outputs, std::ostream& out, std::ostream& err)
    : jobs_(std::make_unique<Jobs>(jobs, std::move(outputs), out, err)) {}

// Defined here because destroying the unique_ptr needs the complete Jobs, which the header only
// declares.
RowDesigner::~RowDesigner() = default;

void RowDesigner::UseColumns(const ColumnOrder& columns) {
    jobs_->UseColumns(columns);
}

void RowDesigner::Add(SegmentInput&& input) {
    jobs_->Add(std::move(input));
}

void RowDesigner::Add(CsvRecord& record) {
    jobs_->Add(record);
}

void RowDesigner::Add(CsvRun&& run) {
    jobs_->Add(std::move(run));
}

void RowDesigner::WaitForRoom() {
    jobs_->WaitForRoom();
}

void RowDesigner::Finish() {
    jobs_->Finish();
}

void RowDesigner::Flush() {
    jobs_->Flush();
}

std::int64_t RowDesigner::RowCount() const {
    return jobs_->RowCount();
}

std::int64_t RowDesigner::StoredCount() const {
    return jobs_->StoredCount();
}

bool RowDesigner::Writing() const {
    return jobs_->Writing();
}

bool RowDesigner::CsvFaultMet() const {
    return jobs_->CsvFaultMet();
}

const std::optional<CsvError>& RowDesigner::CsvFault() const {
    return jobs_->CsvFault();
}

int AllCores() {
    // The library may return 0 when it cannot tell the number of cores; one job is used then.
    const unsigned cores = std::thread::hardware_concurrency();
    return cores == 0 ? 1 : static_cast<int>(cores);
}

}  // namespace tessary
