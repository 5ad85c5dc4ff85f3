/*
 * Runs the batch commands design, results, compare and quantities with and without "--units si"
 * and holds the two outputs against each other, cell by cell. The tables of Renamed columns say
 * which U.S. column turns into which SI column and by what factor, and ExpectConverted applies
 * them to the parsed lines. The fixture first writes a segment CSV and designs it into a project
 * file, since results and quantities read a project while design and compare read the CSV. Further
 * tests pin a few figures worked out by hand and the values of the option that are refused.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "model/number_text.h"
#include "support/batch_outcome.h"
#include "support/csv_lines.h"
#include "support/mixed_segment_rows.h"
#include "support/temp_folder.h"

namespace tessary {
namespace {

// The mixed rows follow this text directly in the file, so it must end with its own line break.
constexpr const char* kHeaderLine =
    "start_station,end_station,location,drainage_area,discharge,slope,erosion_index,"
    "bottom_width,left_side_slope,right_side_slope,lining\r\n";

// Figures written in full are compared for equality, so these must be the same doubles the program
// multiplies by; a factor rounded one digit differently fails. The yard is 0.9144 m: squared it
// gives 0.83612736, cubed 0.764554858 to nine decimals.
constexpr double kMetresPerFoot = 0.3048;
constexpr double kPascalsPerPsf = 47.880259;
constexpr double kSquareMetresPerSy = 0.83612736;
constexpr double kCubicMetresPerCy = 0.764554858;
constexpr double kTonnesPerShortTon = 0.90718474;

using test::Batch;
using test::CsvLines;
using test::Outcome;

// A column of figures in U.S. units, its name in SI and how many of the SI
// unit make one; `decimals` for a stored text shown to fixed decimals, none
// for a figure written in full.
struct Renamed {
    // Looked up among the U.S. columns. A name that isn't found there is skipped, and its cell
    // then has to appear under the same name in the SI output.
    std::string us;
    std::string si;
    double factor;
    std::optional<int> decimals;
};

// The four rounded figures carry one decimal more in SI than their U.S. texts, such as "1.53" ft/s
// with two and three here, because a metre is the coarser unit.
const std::vector<Renamed> kResultFigures = {
    {"velocity", "velocity_m_per_s", kMetresPerFoot, 3},
    {"normal_depth", "normal_depth_m", kMetresPerFoot, 2},
    {"protection_depth", "protection_depth_m", kMetresPerFoot, 2},
    {"d50", "d50_m", kMetresPerFoot, 4},
    {"bottom_shear", "bottom_shear_pa", kPascalsPerPsf, {}},
    {"permissible_shear", "permissible_shear_pa", kPascalsPerPsf, {}},
    {"length", "length_m", kMetresPerFoot, {}},
    {"area_sy", "area_m2", kSquareMetresPerSy, {}},
    {"riprap_cy", "riprap_m3", kCubicMetresPerCy, {}},
    {"riprap_tons", "riprap_t", kTonnesPerShortTon, {}},
    {"filter_fabric_sy", "filter_fabric_m2", kSquareMetresPerSy, {}},
    {"concrete_cy", "concrete_m3", kCubicMetresPerCy, {}},
};

// Depths, velocity and d50 occur in the results too, but the comparison writes them in full, so
// none has decimals here and each is checked for equality.
const std::vector<Renamed> kComparisonFigures = {
    {"normal_depth", "normal_depth_m", kMetresPerFoot, {}},
    {"velocity", "velocity_m_per_s", kMetresPerFoot, {}},
    {"bottom_shear", "bottom_shear_pa", kPascalsPerPsf, {}},
    {"permissible_shear", "permissible_shear_pa", kPascalsPerPsf, {}},
    {"d50", "d50_m", kMetresPerFoot, {}},
    {"protection_depth", "protection_depth_m", kMetresPerFoot, {}},
    {"left_side_shear", "left_side_shear_pa", kPascalsPerPsf, {}},
    {"right_side_shear", "right_side_shear_pa", kPascalsPerPsf, {}},
};

const std::vector<Renamed> kQuantityFigures = {
    {"length", "length_m", kMetresPerFoot, {}},
    {"lined_height", "lined_height_m", kMetresPerFoot, {}},
    {"lined_perimeter", "lined_perimeter_m", kMetresPerFoot, {}},
    {"area_sy", "area_m2", kSquareMetresPerSy, {}},
    {"seeding_sy", "seeding_m2", kSquareMetresPerSy, {}},
    {"glass_fiber_mat_sy", "glass_fiber_mat_m2", kSquareMetresPerSy, {}},
    {"soil_reinforcing_mat_sy", "soil_reinforcing_mat_m2", kSquareMetresPerSy, {}},
    {"riprap_cy", "riprap_m3", kCubicMetresPerCy, {}},
    {"riprap_tons", "riprap_t", kTonnesPerShortTon, {}},
    {"filter_fabric_sy", "filter_fabric_m2", kSquareMetresPerSy, {}},
    {"concrete_cy", "concrete_m3", kCubicMetresPerCy, {}},
};

// For "0.491" the point is at 1 and the size is 5, which gives 5 - 1 - 1 = 3. A text without a
// point has 0 decimals.
int DecimalsOf(const std::string& text) {
    const std::size_t point = text.find('.');
    return point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

// Every line of `si` is the line of `us` with the figures of `renamed`
// converted by their factors and every other cell as it was.
void ExpectConverted(const std::string& us, const std::string& si,
                     const std::vector<Renamed>& renamed) {
    // A failed ASSERT leaves only this function, so the caller still goes on to its next command.
    const auto usLines = CsvLines(us);
    const auto siLines = CsvLines(si);
    ASSERT_EQ(usLines.size(), siLines.size());
    ASSERT_FALSE(usLines.empty());
    for (std::size_t i = 0; i < usLines.size(); ++i) {
        SCOPED_TRACE(i);
        // A copy, because each converted column is taken out of it; what is left after the loop
        // must be the same in both outputs.
        std::map<std::string, std::string> unchanged = usLines[i];
        for (const Renamed& r : renamed) {
            if (!unchanged.contains(r.us)) {
                continue;
            }
            SCOPED_TRACE(r.si);
            const std::string usCell = unchanged.extract(r.us).mapped();
            ASSERT_TRUE(siLines[i].contains(r.si));
            const std::string& siCell = siLines[i].at(r.si);
            const std::optional<double> usValue = ParseNumber(usCell);
            // An empty cell or a text has nothing to convert and must come through as it was.
            if (!usValue) {
                EXPECT_EQ(siCell, usCell);
                continue;
            }
            const std::optional<double> siValue = ParseNumber(siCell);
            ASSERT_TRUE(siValue) << siCell;
            if (r.decimals) {
                EXPECT_EQ(DecimalsOf(siCell), *r.decimals);
                // Half a unit of the last decimal is the most that rounding may move the figure.
                // With 3 decimals that is 0.0005: 1.61 ft/s is 0.490728 m/s, shown as 0.491, which
                // is 0.000272 off.
                EXPECT_NEAR(*siValue, *usValue * r.factor, 0.5 * std::pow(10, -*r.decimals));
            } else {
                // Equality can hold because a figure in full is written so that it reads back as
                // the same double; one multiplication by the same factor then gives the same
                // result here.
                EXPECT_EQ(*siValue, *usValue * r.factor);
            }
        }
        for (const auto& [column, cell] : unchanged) {
            ASSERT_TRUE(siLines[i].contains(column)) << column;
            EXPECT_EQ(siLines[i].at(column), cell) << column;
        }
        // With every expected column found above, equal counts rule out an extra one, such as the
        // U.S. column left standing beside its SI column.
        EXPECT_EQ(siLines[i].size(), usLines[i].size());
    }
}

class UnitsOption : public test::TempFolder {
  protected:
    void SetUp() override {
        TempFolder::SetUp();
        csv_ = Write("segments.csv", std::string(kHeaderLine) + test::kMixedRows).string();
        project_ = Path("p.tessary").string();
        // Designing the mixed rows ends with status 1, yet the project is there for the tests to
        // read; refused arguments give 2 instead. A failure here keeps the test body from running.
        ASSERT_EQ(Batch({"design", csv_, "-o", project_}).status, 1);
    }

    std::string csv_;
    std::string project_;
};

TEST_F(UnitsOption, SiConvertsEveryFigureByTheExactFactorsAndNamesItsUnit) {
    struct Case {
        std::vector<std::string> arguments;
        // A reference is enough, since the tables live as long as the program.
        const std::vector<Renamed>& figures;
    };
    const Case cases[] = {
        {{"design", csv_, "--results", "-", "--quantities"}, kResultFigures},
        {{"results", project_, "--quantities"}, kResultFigures},
        {{"compare", csv_, "--jobs", "2"}, kComparisonFigures},
        {{"quantities", project_}, kQuantityFigures},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.front());
        const Outcome us = Batch(c.arguments);
        std::vector<std::string> inSi = c.arguments;
        inSi.insert(inSi.end(), {"--units", "si"});
        const Outcome si = Batch(inSi);
        // The units may change the figures only: status and messages must be the same as in the
        // U.S. run.
        EXPECT_EQ(si.status, us.status);
        EXPECT_EQ(si.err, us.err);
        ExpectConverted(us.out, si.out, c.figures);
    }
}

// Figures worked out by hand from the first row's U.S. results: 1.61 ft/s,
// 1.3 ft and 1.8 ft deep, 250 ft long; the concrete row's 37.22 CY.
TEST_F(UnitsOption, FirstRowByHand) {
    const auto results = CsvLines(Batch({"design", csv_, "--results", "-", "--units", "si"}).out);
    ASSERT_FALSE(results.empty());
    EXPECT_EQ(results[0].at("velocity_m_per_s"), "0.491");   // 0.490728
    EXPECT_EQ(results[0].at("normal_depth_m"), "0.40");      // 0.39624
    EXPECT_EQ(results[0].at("protection_depth_m"), "0.55");  // 0.54864
    EXPECT_EQ(results[0].at("discharge"), "12.5");           // the inputs stay as given

    const auto quantities = CsvLines(Batch({"quantities", project_, "--units", "si"}).out);
    ASSERT_FALSE(quantities.empty());
    // 250 x 0.3048 = 76.2, written in full and so without padding zeros.
    EXPECT_EQ(quantities[0].at("length_m"), "76.2");
    EXPECT_EQ(quantities[0].at("start_station"), "10+00");

    const auto totals = CsvLines(Batch({"quantities", project_, "--totals", "--units", "si"}).out);
    // Seven pay items and the line that counts the segments without quantities; concrete is the
    // last pay item, at index 6.
    ASSERT_EQ(totals.size(), 8U);
    const std::map<std::string, std::string>& concrete = totals[6];
    EXPECT_EQ(concrete.at("pay_item"), "concrete_m3");
    EXPECT_EQ(concrete.at("unit"), "m³");
    const auto usTotals = CsvLines(Batch({"quantities", project_, "--totals"}).out);
    EXPECT_EQ(usTotals[6].at("unit"), "CY");
    // The total is converted from the unrounded volume: 37.215 x 0.764554858 = 28.453. Starting
    // from the rounded 37.22 it would be 28.457, outside the tolerance.
    EXPECT_NEAR(*ParseNumber(concrete.at("total")), 28.45, 0.005);  // 37.215 CY
    // This line counts segments, so its name has no unit to change.
    EXPECT_EQ(totals[7].at("pay_item"), "without_quantities");
}

TEST_F(UnitsOption, UsIsTheDefaultAndAnythingElseIsRefused) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"design", csv_, "--results", "-"},
          std::vector<std::string>{"results", project_}, std::vector<std::string>{"compare", csv_},
          std::vector<std::string>{"quantities", project_, "--totals"}}) {
        SCOPED_TRACE(arguments.front());
        const Outcome plain = Batch(arguments);
        std::vector<std::string> withUs = arguments;
        withUs.insert(withUs.end(), {"--units", "us"});
        EXPECT_EQ(Batch(withUs).out, plain.out);
        // The word is matched by letter case, and an empty one does not count as the default.
        for (const char* word : {"SI", "metric", ""}) {
            std::vector<std::string> refused = arguments;
            refused.insert(refused.end(), {"--units", word});
            const Outcome outcome = Batch(refused);
            // A refusal prints no results at all and names the option in its message.
            EXPECT_EQ(outcome.status, 2);
            EXPECT_TRUE(outcome.out.empty());
            EXPECT_NE(outcome.err.find("--units"), std::string::npos) << outcome.err;
        }
    }
    // Without results there is nothing for the units to change.
    const Outcome projectOnly =
        Batch({"design", csv_, "-o", Path("q.tessary").string(), "--units", "si"});
    EXPECT_EQ(projectOnly.status, 2);
    // The refusal comes before the project is written, so no file is left behind.
    EXPECT_FALSE(std::filesystem::exists(Path("q.tessary")));
}

}  // namespace
}  // namespace tessary
