// Writes a generated inventory of ROWS segments as a CSV to standard output,
// for scripts/bench-inventory.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "generated_inventory.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: generate_segments ROWS\n", stderr);
        return 2;
    }
    const long long rows = std::atoll(argv[1]);
    tessary::bench::InventoryGenerator generator;
    std::string csv;
    tessary::bench::InventoryGenerator::AppendHeader(csv);
    for (long long i = 0; i < rows; ++i) {
        generator.AppendRow(csv);
        if (csv.size() > (std::size_t{1} << 20) || i + 1 == rows) {
            std::fwrite(csv.data(), 1, csv.size(), stdout);
            csv.clear();
        }
    }
    // With ROWS zero, negative or text that atoll turns into 0, the loop never ran and this writes
    // the header alone; otherwise the last pass has already emptied the buffer and nothing is left
    // to write.
    std::fwrite(csv.data(), 1, csv.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
