/*
 * Carries one segment from its typed fields to result cells and a row to store. RunDesign and
 * RunDesignOnFields both go through RunOnFields, which first refuses empty or undesignable fields,
 * then runs either the check of the designer's lining or the catalogue's trials. These work on the
 * result and log inside the DesignRunResult by way of a TrialContext. The result cells, and the
 * row when asked for, are made only after a lining has been found or accepted.
 */
#include "engine/design_run.h"

#include "engine/channel_inputs.h"
#include "engine/designer_check.h"
#include "engine/lining_catalogue.h"
#include "engine/messages.h"
#include "engine/refused_numbers.h"
#include "engine/trial_context.h"

#include <cmath>
#include "model/number_text.h"

namespace tessary {
namespace {

// The trial sequence: the catalogue's trials in its order; the first that
// leaves a Type ends it.
void RunTrialSequence(const TrialContext& ctx) {
    ctx.StartLog(log_text::kComputing);
    ctx.Progress();
    // Read is used instead of Value because Value throws ComputationFailed when there is no
    // number, and nothing in this function catches it. Without a slope, the linings limited by
    // slope are passed over.
    const std::optional<double>& S = ctx.in.S.Read();
    for (const LiningDescriptor& lining : Linings()) {
        if (!lining.trial || (lining.usedBelowSlope && !(S && lining.UsedOn(S)))) {
            continue;
        }
        ctx.AppendLine(lining.trial->checkingLine);
        lining.trial->run(ctx);
        if (!ctx.result.Type.empty()) {
            return;
        }
    }
}

// A field a row keeps reformatted, in its fixed format; a text that is no
// finite number, or one the row keeps as typed, stays as it is.
Cell StoredCell(const SegmentFields& fields, const InputFieldEntry& entry) {
    const Cell& entered = fields.*entry.entered;
    const std::optional<StoredNumberFormat> format = StoredFormat(entry.field);
    const std::optional<double> value = entered.Number();
    if (!format || !value || !std::isfinite(*value)) {
        return entered;
    }
    return FormatFixedNumber(*value, format->decimals);
}

void ReformatInputs(SegmentFields& f) {
    for (const InputFieldEntry& entry : kInputFields) {
        // StoredCell would give back a field without a format unchanged, so this test just spares
        // copying its text onto itself.
        if (StoredFormat(entry.field)) {
            f.*entry.entered = StoredCell(f, entry);
        }
    }
}

ResultCells ResultCellsFrom(const DesignResult& result) {
    // The values are matched to the members of ResultCells by position. All six are cells, so a
    // changed order there would compile and put numbers in the wrong columns.
    return ResultCells{FormatFixedNumber(result.n, kRoughnessDecimals),
                       FormatFixedNumber(result.v.value(), kVelocityDecimals),
                       FormatFixedNumber(result.Dn.value(), kDepthDecimals),
                       FormatFixedNumber(result.Dp.value(), kDepthDecimals),
                       FormatFixedNumber(result.D50.value(), kRoughnessDecimals),
                       result.Type};
}

// The row is made from the fields as typed, in its place, so that a long
// text is copied once, into the row.
void FillRowToStore(Segment& row, const SegmentFields& fields, const std::string& log,
                    const ResultCells& results, int currentSN) {
    for (const InputFieldEntry& entry : kInputFields) {
        // An entry without a cell has no place of its own in the row, and its null member pointer
        // must not be followed.
        if (entry.cell != nullptr) {
            row.*entry.cell = StoredCell(fields, entry);
        }
    }
    // Runoff fields are stored as typed, without StoredCell. FirstEmptyField does not go through
    // them, so they may be empty here.
    for (const InputFieldEntry& entry : kRunoffFields) {
        row.*entry.cell = fields.*entry.entered;
    }
    row.n = results.n;
    row.v = results.v;
    row.Dn = results.Dn;
    row.Dp = results.Dp;
    row.D50 = results.D50;
    row.Type = results.Type;
    row.SN = currentSN;
    row.log = log;
}

// The run on fields the caller keeps: everything but the reformatted fields
// to show. `run` comes with the working result and the log to start
// from. The designer's lining, when the run recognised one.
std::optional<Lining> RunOnFields(const SegmentFields& fields, bool designerMode, int currentSN,
                                  RunKeeps keeps, DesignRunResult& run, DesignHost& host) {
    if (const std::optional<InputField> refused = FirstRefusedField(fields, host)) {
        // Empty fields are looked for before bad numbers, so the refused field's own text tells
        // the two outcomes apart. The working result and log have not been touched yet.
        run.outcome = fields.Text(*refused).empty() ? DesignOutcome::EmptyField
                                                    : DesignOutcome::RefusedNumber;
        run.refusedField = refused;
        run.fieldOk = false;
        return std::nullopt;
    }

    const ChannelInputs inputs = ChannelInputs::FromFields(fields);
    // A designer's check writes only its verdict, which a row left out
    // quotes: its log is always kept.
    const bool keepLog = keeps == RunKeeps::Row || designerMode;
    const TrialContext ctx{inputs, run.result, run.log, host, keepLog};
    std::optional<Lining> lining;
    if (designerMode) {
        lining = LiningOfTypedCode(fields.lining.Text());
        if (!lining) {
            host.Notify({UnknownLiningMessage(fields.lining.Text()), Severity::Warning});
            run.outcome = DesignOutcome::UnknownLining;
            run.fieldOk = false;
            return std::nullopt;
        }
        run.fieldOk = DesignerCheck(ctx, *lining);
        if (!run.fieldOk) {
            run.outcome = DesignOutcome::DesignerRejected;
            // The lining is returned even though it was rejected, so that RunDesign can still
            // write its code into the fields shown. The result cells and the row stay unset.
            return lining;
        }
    } else {
        run.fieldOk = true;
        RunTrialSequence(ctx);
        if (run.result.Type.empty()) {
            run.outcome = DesignOutcome::NoLining;
            return std::nullopt;
        }
    }

    run.results = ResultCellsFrom(run.result);
    if (keeps == RunKeeps::Row) {
        FillRowToStore(run.row.emplace(), fields, run.log, *run.results, currentSN);
    }
    // Stored is also the outcome with ResultsOnly, where no row exists: a caller must look at row
    // itself before using it.
    run.outcome = DesignOutcome::Stored;
    return lining;
}

}  // namespace

bool CheckEmptyField(std::string_view text, std::string_view caption, DesignHost& host) {
    if (!text.empty()) {
        return true;
    }
    // One trailing colon is dropped for the message: the caption "Slope:" gives "Field Slope is
    // empty!".
    if (!caption.empty() && caption.back() == ':') {
        caption.remove_suffix(1);
    }
    host.Notify({"Field " + std::string(caption) + " is empty!", Severity::InputError});
    return false;
}

std::optional<InputField> FirstEmptyField(const SegmentFields& fields, DesignHost& host) {
    for (const InputFieldEntry& entry : kInputFields) {
        if (!CheckEmptyField((fields.*entry.entered).Text(), entry.caption, host)) {
            return entry.field;
        }
    }
    return std::nullopt;
}

std::optional<InputField> FirstRefusedField(const SegmentFields& fields, DesignHost& host) {
    if (const std::optional<InputField> empty = FirstEmptyField(fields, host)) {
        return empty;
    }
    if (const std::optional<RefusedNumber> refused = FirstRefusedNumber(fields)) {
        host.Notify({refused->Message(), Severity::Warning});
        return refused->field;
    }
    return std::nullopt;
}

DesignRunResult RunDesign(const DesignRequest& request, DesignHost& host) {
    DesignRunResult run;
    // The earlier result and log are put in before the run, so a run refused at its fields hands
    // them back unchanged.
    run.result = request.result;
    run.log = request.log;
    const std::optional<Lining> designers = RunOnFields(
        request.fields, request.designerMode, request.currentSN, RunKeeps::Row, run, host);
    run.fields = request.fields;
    // The recognised lining's code replaces what the designer typed; an unknown text stays as it
    // was.
    if (designers) {
        run.fields.lining = std::string(LiningCode(*designers));
    }
    // The shown fields are reformatted only when a row was made, and through the same StoredCell,
    // so that both hold the same texts. After any other outcome the designer sees the numbers as
    // typed.
    if (run.row) {
        ReformatInputs(run.fields);
    }
    return run;
}

DesignRunResult RunDesignOnFields(const SegmentFields& fields, bool designerMode, DesignHost& host,
                                  RunKeeps keeps) {
    // The run starts with a default result and an empty log. Its fields member is left unfilled,
    // and a row made here has 0 as its SN.
    DesignRunResult run;
    (void)RunOnFields(fields, designerMode, 0, keeps, run, host);
    return run;
}

std::array<const Cell*, 6> ResultCellsOf(const Segment& row) {
    return {&row.n, &row.v, &row.Dn, &row.Dp, &row.D50, &row.Type};
}

std::array<const Cell*, 6> ResultCellsOf(const ResultCells& results) {
    return {&results.n, &results.v, &results.Dn, &results.Dp, &results.D50, &results.Type};
}

}  // namespace tessary
