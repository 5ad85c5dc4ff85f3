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

constexpr std::array<std::string_view, 6> kCaptionPrefixes = {
    "N: ", "V: ", "Dn: ", "Dp: ", "D50: ", "Lining Type: "};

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

Segment RowToStore(const SegmentFields& f, const std::string& log, const ResultCaptions& captions,
                   const DesignResult& result, int currentSN) {
    // The captions carry the formatted results behind their prefixes.
    const auto value = [&captions](size_t i) {
        return captions[i].substr(kCaptionPrefixes[i].size());
    };
    Segment row;
    row.ilsl = f.ilsl;
    row.iusl = f.iusl;
    row.side = f.side;
    row.da = f.da;
    row.q = f.q;
    row.s = f.s;
    row.b = f.b;
    row.z1 = f.z1;
    row.z2 = f.z2;
    row.ei = f.ei;
    row.n = value(0);
    row.v = value(1);
    row.Dn = value(2);
    row.Dp = value(3);
    row.D50 = value(4);
    row.Type = result.Type;
    row.SN = currentSN;
    row.log = log;
    row.cg = f.cg;
    return row;
}

}  // namespace

ResultCaptions BareResultCaptions() {
    ResultCaptions captions;
    for (size_t i = 0; i < captions.size(); ++i) {
        captions[i] = std::string(kCaptionPrefixes[i]);
    }
    return captions;
}

bool CheckEmptyField(std::string_view text, std::string_view caption, DesignHost& host) {
    if (!text.empty()) {
        return true;
    }
    if (!caption.empty() && caption.back() == ':') {
        caption.remove_suffix(1);
    }
    host.ShowMessage(Message{"Field " + std::string(caption) + " is empty!",
                             std::string(kEmptyFieldTitle), MessageIcon::Warning,
                             MessageButtons::Ok});
    return false;
}

std::optional<InputField> FirstEmptyField(const SegmentFields& fields, DesignHost& host) {
    for (const InputField field : kInputFieldOrder) {
        if (!CheckEmptyField(fields.Text(field), FieldCaption(field), host)) {
            return field;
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
        run.fieldOk = DesignerCheck(ctx, request.fields.lining);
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
    const DesignResult& r = run.result;
    run.captions = {std::string(kCaptionPrefixes[0]) + FormatFixed(r.n, kRoughnessDecimals),
                    std::string(kCaptionPrefixes[1]) + FormatFixed(r.v, kVelocityDecimals),
                    std::string(kCaptionPrefixes[2]) + FormatFixed(r.Dn, kDepthDecimals),
                    std::string(kCaptionPrefixes[3]) + FormatFixed(r.Dp, kDepthDecimals),
                    std::string(kCaptionPrefixes[4]) + FormatFixed(r.D50, kRoughnessDecimals),
                    std::string(kCaptionPrefixes[5]) + r.Type};
    run.row = RowToStore(run.fields, run.log, run.captions, r, request.currentSN);
    run.outcome = DesignOutcome::Stored;
    return run;
}

}  // namespace tessary
