// Writes a generated inventory of ROWS segments as a CSV to standard output,
// for scripts/bench-inventory; with "runoff" every row gives C and Tc and
// every other row leaves its discharge empty, with "runoff-typed" every row
// keeps its discharge too, as the rainfall that "rainfall" prints computes it.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "generated_inventory.h"

int main(int argc, char** argv) {
    using tessary::bench::InventoryRunoff;
    if (argc == 2 && std::string(argv[1]) == "rainfall") {
        std::fputs(tessary::bench::kRainfall, stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    if (argc < 2 || argc > 3) {
        std::fputs("usage: generate_segments ROWS [runoff|runoff-typed] | rainfall\n", stderr);
        return 2;
    }
    const long long rows = std::atoll(argv[1]);
    const std::string mode = argc == 3 ? argv[2] : "";
    const InventoryRunoff runoff = mode == "runoff"         ? InventoryRunoff::With
                                   : mode == "runoff-typed" ? InventoryRunoff::WithTypedDischarge
                                                            : InventoryRunoff::Without;
    tessary::bench::InventoryGenerator generator(20261216, runoff);
    std::string csv;
    generator.AppendHeader(csv);
    for (long long i = 0; i < rows; ++i) {
        generator.AppendRow(csv);
        if (csv.size() > (std::size_t{1} << 20) || i + 1 == rows) {
            std::fwrite(csv.data(), 1, csv.size(), stdout);
            csv.clear();
        }
    }
    std::fwrite(csv.data(), 1, csv.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
