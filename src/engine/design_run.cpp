#include "engine/design_run.h"

#include "engine/channel_inputs.h"
#include "engine/designer_check.h"
#include "engine/lining_trials.h"
#include "engine/messages.h"
#include "engine/number_text.h"
#include "engine/riprap_gradation.h"
#include "engine/trial_context.h"

namespace tessary {
namespace {

struct ResultEntry {
    std::string_view captionPrefix;
    Cell Segment::*cell;
};

// The results in the order of their labels.
constexpr std::array<ResultEntry, std::tuple_size_v<ResultCaptions>> kResults = {{
    {"N: ", &Segment::n},
    {"V: ", &Segment::v},
    {"Dn: ", &Segment::Dn},
    {"Dp: ", &Segment::Dp},
    {"D50: ", &Segment::D50},
    {"Lining Type: ", &Segment::Type},
}};

// The trial sequence: the first trial that leaves a Type ends it.
void RunTrialSequence(const TrialContext& ctx) {
    using namespace log_text;
    ctx.log.assign(kComputing);
    ctx.Pause();
    ctx.AppendLine(kCheckingGrass);
    GrassTrial(ctx);
    if (!ctx.result.Type.empty())
        return;
    ctx.AppendLine(kCheckingBtgfm);
    BtgfmTrial(ctx);
    if (!ctx.result.Type.empty())
        return;
    ctx.AppendLine(kCheckingPsrm);
    PsrmTrial(ctx);
    if (!ctx.result.Type.empty())
        return;
    const std::optional<double>& S = ctx.in.S.Read();
    if (S && *S < kRiprapSlopeLimit) {
        ctx.AppendLine(kCheckingRiprap);
        RiprapTrial(ctx);
        if (!ctx.result.Type.empty())
            return;
    }
    ctx.AppendLine(kCheckingConcrete);
    ConcreteTrial(ctx);
}

void ReformatInputs(SegmentFields& f) {
    f.da = FormatFixedText(f.da, kVelocityDecimals);
    f.q = FormatFixedText(f.q, kVelocityDecimals);
    f.s = FormatFixedText(f.s, kSlopeDecimals);
    f.ei = FormatFixedText(f.ei, kDepthDecimals);
}

Segment RowToStore(const SegmentFields& fields, const std::string& log, const DesignResult& result,
                   int currentSN) {
    Segment row;
    for (const InputFieldEntry& entry : kInputFields) {
        if (entry.cell != nullptr) {
            row.*entry.cell = fields.*entry.text;
        }
    }
    row.n = FormatFixed(result.n, kRoughnessDecimals);
    row.v = FormatFixed(result.v, kVelocityDecimals);
    row.Dn = FormatFixed(result.Dn, kDepthDecimals);
    row.Dp = FormatFixed(result.Dp, kDepthDecimals);
    row.D50 = FormatFixed(result.D50, kRoughnessDecimals);
    row.Type = result.Type;
    row.SN = currentSN;
    row.log = log;
    return row;
}

}  // namespace

ResultCaptions ResultCaptionsOf(const Segment& row) {
    ResultCaptions captions;
    for (size_t i = 0; i < captions.size(); ++i) {
        captions[i] = std::string(kResults[i].captionPrefix) + (row.*kResults[i].cell).text();
    }
    return captions;
}

ResultCaptions BareResultCaptions() {
    return ResultCaptionsOf(Segment{});
}

bool CheckEmptyField(std::string_view text, std::string_view caption, DesignHost& host) {
    if (!text.empty()) {
        return true;
    }
    if (!caption.empty() && caption.back() == ':') {
        caption.remove_suffix(1);
    }
    host.Notify({"Field " + std::string(caption) + " is empty!", Severity::InputError});
    return false;
}

std::optional<InputField> FirstEmptyField(const SegmentFields& fields, DesignHost& host) {
    for (const InputFieldEntry& entry : kInputFields) {
        if (!CheckEmptyField(fields.*entry.text, entry.caption, host)) {
            return entry.field;
        }
    }
    return std::nullopt;
}

DesignRunResult RunDesign(const DesignRequest& request, DesignHost& host) {
    DesignRunResult run;
    run.fields = request.fields;
    run.result = request.result;
    run.log = request.log;

    if (const std::optional<InputField> empty = FirstEmptyField(request.fields, host)) {
        run.outcome = DesignOutcome::EmptyField;
        run.emptyField = empty;
        run.fieldOk = false;
        return run;
    }

    const ChannelInputs inputs = ChannelInputs::FromFields(request.fields);
    const TrialContext ctx{inputs, run.result, run.log, host};
    if (request.designerMode) {
        const std::optional<Lining> lining = LiningOfTypedCode(request.fields.lining);
        if (!lining) {
            host.Notify({UnknownLiningMessage(request.fields.lining), Severity::Warning});
            run.outcome = DesignOutcome::UnknownLining;
            run.fieldOk = false;
            return run;
        }
        run.fields.lining = std::string(LiningCode(*lining));
        run.fieldOk = DesignerCheck(ctx, *lining);
        if (!run.fieldOk) {
            run.outcome = DesignOutcome::DesignerRejected;
            return run;
        }
    } else {
        run.fieldOk = true;
        RunTrialSequence(ctx);
        if (run.result.Type.empty()) {
            run.outcome = DesignOutcome::NoLining;
            return run;
        }
    }

    ReformatInputs(run.fields);
    run.row = RowToStore(run.fields, run.log, run.result, request.currentSN);
    run.captions = ResultCaptionsOf(*run.row);
    run.outcome = DesignOutcome::Stored;
    return run;
}

}  // namespace tessary
