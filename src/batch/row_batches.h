#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "batch/ordered_jobs.h"
#include "csv/csv_runs.h"
#include "csv/segment_csv.h"
#include "csv/segment_csv_runs.h"

namespace tessary {

// The bytes of a row's cells, which what is made of the row grows with.
[[nodiscard]] inline std::size_t CellBytes(const SegmentInput& input) {
    std::size_t bytes = 0;
    for (const InputFieldEntry& entry : kInputFields) {
        bytes += (input.fields.*entry.entered).Text().size();
    }
    for (const InputFieldEntry& entry : kRunoffFields) {
        bytes += (input.fields.*entry.entered).Text().size();
    }
    return bytes;
}

// Rows handed on with their cells unread: each row's line and its cells, one
// for each column of the header, all in one run so that no row needs room
// of its own.
struct UnreadRows {
    std::vector<std::int64_t> lines;
    std::vector<std::string> cells;

    // Moves the record's cells away.
    void Add(CsvRecord& record) {
        lines.push_back(record.line);
        for (std::string& cell : record.fields) {
            cells.push_back(std::move(cell));
        }
    }
    [[nodiscard]] std::size_t size() const { return lines.size(); }
};

// The bytes of a row's cells as its record holds them, unread.
[[nodiscard]] inline std::size_t CellBytes(const CsvRecord& record) {
    std::size_t bytes = 0;
    for (const std::string& cell : record.fields) {
        bytes += cell.size();
    }
    return bytes;
}

// A batch's rows read from the run of the CSV it was handed, as the reader
// of the whole CSV would read them: the rows before a fault, and the fault.
template <class Batch>
void ReadRun(Batch& batch, const ColumnOrder& columns) {
    batch.inputs.reserve(static_cast<std::size_t>(batch.run.records));
    batch.csvFault = ReadRunRows(batch.run, columns, [&batch](SegmentInput&& row) {
        batch.inputs.push_back(std::move(row));
    });
    batch.run = {};
}

// A batch's rows read from the records or the run it was handed, on the
// thread that works on it: where the rows' cells enter.
template <class Batch>
void ReadRecords(Batch& batch, const ColumnOrder& columns) {
    if (!batch.run.bytes.empty()) {
        ReadRun(batch, columns);
        return;
    }
    UnreadRows& unread = batch.records;
    batch.inputs.reserve(batch.inputs.size() + unread.size());
    const std::span<std::string> cells(unread.cells);
    for (std::size_t i = 0; i < unread.size(); ++i) {
        batch.inputs.push_back(ReadSegmentRow(
            unread.lines[i], cells.subspan(i * columns.size(), columns.size()), columns));
    }
    unread = {};
}

// What rows take in memory: each row's fields, and the bytes of its cells.
[[nodiscard]] inline std::size_t InputBytes(std::size_t rows, std::size_t cellBytes) {
    return rows * sizeof(SegmentInput) + cellBytes;
}
[[nodiscard]] inline std::size_t InputBytes(const std::vector<SegmentInput>& rows) {
    std::size_t cellBytes = 0;
    for (const SegmentInput& row : rows) {
        cellBytes += CellBytes(row);
    }
    return InputBytes(rows.size(), cellBytes);
}

// Rows of a segment CSV gathered into batches and handed to jobs, in row
// order. A batch goes when it holds kRows rows or kCellBytes bytes of cells,
// or is expected to hold kBatchBytes once its work is done, whichever comes
// first: large enough that handing it over costs nothing beside the work,
// small enough that the batches under way take little memory and that
// enough of them fit in the budget to keep the jobs busy. The batches under
// way hold at most kBytesUnderWay bytes between them, their rows and what is
// made of them for output alike (a comparison writes twenty times the bytes
// of its cells), or one batch alone that holds more, and no more rows are
// read beside such a batch: memory stays within a few times the larger of
// that budget and the largest row, whatever the number of jobs.
//
// Batch has `firstNumber`, the data row number of its first row, `inputs`,
// its rows, or `records`, their records unread, or `run`, a run of the CSV
// whose faults go to `csvFault` (ReadRecords reads them),
// `EstimatedBytes(rows, cellBytes)`, what a batch of rows is expected to
// hold once its work is done, and `HeldBytes()`, what it holds.
template <class Batch>
class RowBatches {
  public:
    static constexpr std::size_t kRows = 512;
    static constexpr std::size_t kCellBytes = std::size_t{1} << 20;
    static constexpr std::size_t kBatchBytes = std::size_t{256} << 10;
    static constexpr std::size_t kBytesUnderWay = std::size_t{4} << 20;

    using Step = typename OrderedJobs<Batch>::Step;

    // `take` runs on a thread of its own once there are workers: what it
    // shares with the caller needs a lock or an atomic.
    RowBatches(int jobs, Step work, Step take)
        : jobs_(
              jobs, std::move(work), std::move(take), kBytesUnderWay,
              [](const Batch& batch) { return batch.HeldBytes(); },
              OrderedJobs<Batch>::StartStdThread, TakeOn::OwnThread) {}

    void Add(SegmentInput&& input) {
        batchBytes_ += CellBytes(input);
        if (batch_.inputs.capacity() == 0) {
            batch_.inputs.reserve(kRows);
        }
        batch_.inputs.push_back(std::move(input));
        Added();
    }
    // Moves the record's cells away. The batch's rows go into room made once.
    void Add(CsvRecord& record) {
        batchBytes_ += CellBytes(record);
        if (batch_.records.lines.capacity() == 0) {
            batch_.records.lines.reserve(kRows);
            batch_.records.cells.reserve(kRows * record.fields.size());
        }
        batch_.records.Add(record);
        Added();
    }

    // Whole records of the CSV, read where they are worked on: a batch of
    // their own, after the rows gathered so far.
    void Add(CsvRun&& run) {
        if (rows_ > 0) {
            Send();
        }
        Batch batch;
        batch.firstNumber = batch_.firstNumber;
        batch_.firstNumber += run.records;
        const std::size_t expected =
            Batch::EstimatedBytes(static_cast<std::size_t>(run.records), run.bytes.size());
        batch.run = std::move(run);
        jobs_.Submit(std::move(batch), expected);
    }

    // When a run of the CSV is as large as a batch of rows would be.
    [[nodiscard]] static bool RunIsFull(std::int64_t records, std::size_t bytes) {
        const auto rows = static_cast<std::size_t>(records);
        return rows >= kRows || bytes >= kCellBytes ||
               Batch::EstimatedBytes(rows, bytes) >= kBatchBytes;
    }

    // Before more rows are read: waits while a batch too large to share the
    // budget is under way, so that the next rows do not pile up beside it.
    void WaitForRoom() { jobs_.WaitForRoom(); }

    // Sends the rows gathered so far and waits until every batch is taken;
    // more rows may follow.
    void Flush() {
        if (rows_ > 0) {
            Send();
        }
        jobs_.Finish();
    }

  private:
    void Added() {
        ++rows_;
        if (rows_ >= kRows || batchBytes_ >= kCellBytes ||
            Batch::EstimatedBytes(rows_, batchBytes_) >= kBatchBytes) {
            Send();
        }
    }

    void Send() {
        Batch next;
        next.firstNumber = batch_.firstNumber + static_cast<std::int64_t>(rows_);
        const std::size_t expected = Batch::EstimatedBytes(rows_, batchBytes_);
        batchBytes_ = 0;
        rows_ = 0;
        jobs_.Submit(std::exchange(batch_, std::move(next)), expected);
    }

    Batch batch_;
    std::size_t rows_ = 0;  // in the batch being gathered
    std::size_t batchBytes_ = 0;
    OrderedJobs<Batch> jobs_;  // last: its workers stop before the rest goes
};

}  // namespace tessary
