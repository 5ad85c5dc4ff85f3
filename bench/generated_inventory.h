#pragma once

// A district's survey of ditches as a segment CSV, the same every time: from
// flat grass swales to steep paved chutes, so that every trial takes its
// share; a designer's lining on one row in ten, and now and then a field left
// empty or a location that needs quoting.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include "model/number_text.h"

namespace tessary::bench {

// With runoff, each row also gives a runoff coefficient and a time of
// concentration, and its discharge is left empty on every other row, for the
// rainfall to fill (With), or typed as the rainfall of kRainfall computes it
// (WithTypedDischarge); one row in ten keeps a discharge drawn at random, far
// from the computed one. The rows are otherwise drawn as without.
enum class InventoryRunoff { Without, With, WithTypedDischarge };

// IDF equations for the inventory's discharges, i = B / (Tc + D)^E.
inline constexpr const char* kRainfall =
    "return_period,B,D,E\n10,62.5,11.2,0.82\n25,75,12,0.8\n50,84,12.5,0.79\n";
class InventoryGenerator {
  public:
    explicit InventoryGenerator(unsigned seed = 20261216,
                                InventoryRunoff runoff = InventoryRunoff::Without)
        : random_(seed), runoff_(runoff) {}

    void AppendHeader(std::string& csv) const {
        csv +=
            "start_station,end_station,location,drainage_area,discharge,slope,erosion_index,"
            "bottom_width,left_side_slope,right_side_slope,lining";
        csv += runoff_ == InventoryRunoff::Without ? "\n"
                                                   : ",runoff_coefficient,time_of_concentration\n";
    }

    void AppendRow(std::string& csv) {
        double c = 0;
        double tc = 0;
        if (runoff_ != InventoryRunoff::Without) {
            c = Uniform(0.2, 0.95);
            tc = Uniform(3, 90);
        }
        const std::int64_t start = 1000 + 250 * row_;
        AppendStation(csv, start);
        csv += ',';
        AppendStation(csv, start + 250);
        csv += ',';
        constexpr std::array<std::string_view, 4> kLocations = {"RT", "LT", "MED", "\"RT, ramp\""};
        csv += kLocations[static_cast<std::size_t>(row_ % 97 == 0 ? 3 : row_ % 3)];
        csv += ',';
        const double area = Uniform(0.5, 60);
        csv += FormatFixed(area, 2);
        csv += ',';
        if (row_ % 211 != 5) {
            const std::string discharge = FormatFixed(Uniform(2, 250), 2);
            if (runoff_ == InventoryRunoff::Without ||
                (runoff_ == InventoryRunoff::With && row_ % 2 == 1) || row_ % 10 == 3) {
                csv += discharge;
            } else if (runoff_ == InventoryRunoff::WithTypedDischarge) {
                csv += FormatFixed(RationalDischarge(c, tc, area), 2);
            }
        }
        csv += ',';
        csv += FormatFixed(std::pow(10.0, Uniform(-3, -0.6)), 4);
        csv += ',';
        csv += FormatFixed(Uniform(0, 20), 1);
        csv += ',';
        csv += FormatFixed(Uniform(1, 8), 1);
        csv += ',';
        csv += FormatFixed(Uniform(2, 6), 1);
        csv += ',';
        csv += FormatFixed(Uniform(2, 6), 1);
        csv += ',';
        constexpr std::array<std::string_view, 6> kLinings = {"GRASS", "BTGFM", "PSRM",
                                                              "RRTP1", "RRTP3", "CONC"};
        if (row_ % 10 == 9) {
            csv += kLinings[static_cast<std::size_t>((row_ / 10) % 6)];
        }
        if (runoff_ != InventoryRunoff::Without) {
            csv += ',';
            csv += FormatFixed(c, 2);
            csv += ',';
            csv += FormatFixed(tc, 1);
        }
        csv += '\n';
        ++row_;
    }

    // A whole CSV of `rows` data rows.
    static std::string Csv(std::int64_t rows, InventoryRunoff runoff = InventoryRunoff::Without) {
        InventoryGenerator generator(20261216, runoff);
        std::string csv;
        generator.AppendHeader(csv);
        for (std::int64_t i = 0; i < rows; ++i) {
            generator.AppendRow(csv);
        }
        return csv;
    }

    // The discharge a designer would have typed from C, Tc and A under the
    // 25-year equation of kRainfall, i = 75 / (Tc + 12)^0.8, with Cf 1.1.
    static double RationalDischarge(double c, double tc, double area) {
        return std::min(c * 1.1, 1.0) * 75 / std::pow(tc + 12, 0.8) * area;
    }

  private:
    // "125+50": hundreds of feet, a plus, two digits of feet.
    static void AppendStation(std::string& csv, std::int64_t feet) {
        csv += std::to_string(feet / 100);
        csv += '+';
        csv += static_cast<char>('0' + feet % 100 / 10);
        csv += static_cast<char>('0' + feet % 10);
    }

    double Uniform(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random_);
    }

    std::mt19937 random_;
    InventoryRunoff runoff_;
    std::int64_t row_ = 0;
};

}  // namespace tessary::bench
