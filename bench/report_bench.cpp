/*
 * Times the building of the report text and of the print pages for a project filled to the table's
 * limit. Both benchmarks take their input from FullTable and SampleProject before the timed loop
 * starts, so the loop measures the building call alone. The results are handed to DoNotOptimize,
 * since nothing else reads them and the compiler could otherwise drop the work.
 */
#include <benchmark/benchmark.h>

#include "model/project.h"
#include "model/segment_table.h"
#include "report/report_pages.h"
#include "report/report_text.h"
#include "support/sample_project.h"

namespace {

using tessary::Project;
using tessary::Segment;
using tessary::SegmentTable;

// The largest project a table holds, every row calculated.
SegmentTable FullTable() {
    SegmentTable table;
    table.ResizePreserving(SegmentTable::kMaxSegments);
    // The rows differ in SN alone, which counts from 0 as the index does; every other field
    // repeats, so the work per row is nearly even.
    for (int index = 0; index < SegmentTable::kMaxSegments; ++index) {
        Segment row;
        row.ilsl = "1234+56.78";
        row.iusl = "1236+06.78";
        row.side = "MED";
        row.da = "12.50";
        row.q = "123.45";
        row.s = "0.0125";
        row.b = "4";
        row.z1 = "2";
        row.z2 = "3";
        row.ei = "1.0";
        row.n = "0.069";
        row.v = "3.12";
        row.Dn = "0.8";
        row.Dp = "1.3";
        row.D50 = "0.250";
        row.Type = "**RRTP3";
        row.SN = index;
        row.log = "Computing.......";
        row.cg = "Trapezoidal";
        table.StoreRow(index, row);
    }
    return table;
}

// The tests' sample header with a description of two lines.
Project SampleProject() {
    Project project = tessary::test::SampleProject();
    project.ProjectDesc = project.ProjectDesc.Text() + "\r\nfrom Mill Road to the river";
    project.entryDateText = "Last Entry Date: 3/14/2024";
    return project;
}

// Target: at most 50 ms for the whole report of 32767 rows.
void BM_ReportTextOfFullTable(benchmark::State& state) {
    const SegmentTable table = FullTable();
    const Project project = SampleProject();
    for (auto _ : state) {
        // Rows are numbered from 0, so the whole table of 32767 rows is the range 0 to 32766.
        int last = table.SegmentCount() - 1;
        benchmark::DoNotOptimize(tessary::BuildReportText(project, table, 0, last));
    }
}
BENCHMARK(BM_ReportTextOfFullTable)->Unit(benchmark::kMillisecond);

void BM_PrintPagesOfFullTable(benchmark::State& state) {
    const SegmentTable table = FullTable();
    const Project project = SampleProject();
    for (auto _ : state) {
        benchmark::DoNotOptimize(tessary::BuildPrintPages(project, table));
    }
}
BENCHMARK(BM_PrintPagesOfFullTable)->Unit(benchmark::kMillisecond);

}  // namespace
