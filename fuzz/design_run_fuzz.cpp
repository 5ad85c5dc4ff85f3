// Any field texts, in trial sequence or designer mode with any lining, give a
// design run that ends; a row is stored only from numbers that fit their
// report cells, and holds no "nan" or "inf" where the run wrote a number.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/design_run.h"
#include "engine/messages.h"
#include "model/number_text.h"
#include "model/report_cells.h"

namespace {

using tessary::InputField;

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

class QuietHost : public tessary::DesignHost {
  public:
    void Progress(const std::string&) override {}
    void Notify(const tessary::Notification&) override {}
};

bool NamesANonFiniteValue(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find("nan") != std::string::npos || lower.find("inf") != std::string::npos;
}

// A number the run formatted: empty, or a text the run wrote in a fixed format.
void RequireFormatted(std::string_view text) {
    Require(!NamesANonFiniteValue(text));
}

// Inputs are formatted only when they are finite numbers; other texts are kept as typed.
void RequireFormattedInput(const std::string& typed, std::string_view stored) {
    const std::optional<double> value = tessary::ParseNumber(typed);
    if (value && std::isfinite(*value)) {
        RequireFormatted(stored);
    }
}

// The numbers of the log's result blocks.
void RequireLogNumbers(std::string_view log) {
    using namespace tessary::log_text;
    std::size_t start = 0;
    while (start <= log.size()) {
        std::size_t end = log.find("\r\n", start);
        if (end == std::string_view::npos) {
            end = log.size();
        }
        const std::string_view line = log.substr(start, end - start);
        for (const std::string_view label :
             {kRoughness, kVelocity, kDepth, kDepthOfProtection, kD50}) {
            if (line.starts_with(label)) {
                RequireFormatted(line.substr(label.size()));
            }
        }
        start = end + 2;
    }
}

}  // namespace

// The first byte chooses designer mode; the rest are the twelve fields in the
// order of the empty-field check, one per line.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    tessary::DesignRequest request;
    request.designerMode = (data[0] & 1) != 0;
    request.currentSN = data[0] >> 1;
    std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    for (const tessary::InputFieldEntry& entry : tessary::kInputFields) {
        const InputField field = entry.field;
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        request.fields.SetText(field, std::string(rest.substr(0, end)));
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }

    QuietHost host;
    const tessary::DesignRunResult run = tessary::RunDesign(request, host);
    if (run.outcome == tessary::DesignOutcome::EmptyField ||
        run.outcome == tessary::DesignOutcome::RefusedNumber) {
        Require(run.refusedField.has_value() && !run.row);
        return 0;
    }
    RequireLogNumbers(run.log);
    if (run.outcome != tessary::DesignOutcome::Stored) {
        Require(!run.row);
        return 0;
    }
    Require(run.row.has_value());
    const tessary::Segment& row = *run.row;
    Require(row.SN == request.currentSN && !row.Type.empty());
    for (const tessary::Cell* result : {&row.n, &row.v, &row.Dn, &row.Dp, &row.D50}) {
        RequireFormatted(result->Text());
    }
    // Only numbers are designed,
    for (const tessary::InputFieldEntry& entry : tessary::kInputFields) {
        Require(!tessary::IsNumberField(entry.field) ||
                tessary::ParseNumber(request.fields.Text(entry.field)).has_value());
    }
    // and each stored input fits its cell of the report.
    for (const auto& [cell, width] : {std::pair{&row.da, tessary::kDrainageAreaCellWidth},
                                      {&row.q, tessary::kDischargeCellWidth},
                                      {&row.s, tessary::kSlopeCellWidth},
                                      {&row.ei, tessary::kErosionIndexCellWidth}}) {
        Require(cell->Text().size() <= static_cast<std::size_t>(width));
    }
    RequireFormattedInput(request.fields.da.Text(), row.da.Text());
    RequireFormattedInput(request.fields.q.Text(), row.q.Text());
    RequireFormattedInput(request.fields.s.Text(), row.s.Text());
    RequireFormattedInput(request.fields.ei.Text(), row.ei.Text());
    RequireLogNumbers(row.log.Text());
    return 0;
}
