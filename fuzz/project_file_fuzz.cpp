// The check a save reads its bytes back with refuses exactly what the
// reader refuses. Any file the reader accepts must survive a write and a second read: the
// same fields, double quotes turned into apostrophes, nothing left unread,
// and the same bytes when written again.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "files/project_file.h"

namespace {

using tessary::Cell;
using tessary::LoadedProject;
using tessary::Segment;

// Fixed, so that the two writes can be compared byte for byte and the reread entry date is known
// beforehand.
constexpr std::string_view kDate = "12/5/2026";

// Gives the text expected after a write, e.g. 6" rock becomes 6' rock.
std::string Cleaned(std::string text) {
    for (char& c : text) {
        if (c == '"') {
            c = '\'';
        }
    }
    return text;
}

// Cell equality treats unset as empty; the file keeps the difference.
bool SameCell(const Cell& reread, const Cell& first) {
    return reread.IsSet() == first.IsSet() && reread.Text() == Cleaned(first.Text());
}

// Compares field by field: a field added to the segment must be added here too, or its loss would
// pass unnoticed.
bool SameRow(const Segment& r, const Segment& f) {
    return SameCell(r.ilsl, f.ilsl) && SameCell(r.iusl, f.iusl) && SameCell(r.side, f.side) &&
           SameCell(r.da, f.da) && SameCell(r.q, f.q) && SameCell(r.s, f.s) && SameCell(r.b, f.b) &&
           SameCell(r.z1, f.z1) && SameCell(r.z2, f.z2) && SameCell(r.ei, f.ei) &&
           SameCell(r.n, f.n) && SameCell(r.v, f.v) && SameCell(r.Dn, f.Dn) &&
           SameCell(r.Dp, f.Dp) && SameCell(r.D50, f.D50) && SameCell(r.Type, f.Type) &&
           SameCell(r.log, f.log) && SameCell(r.cg, f.cg) && r.SN == f.SN;
}

bool SameProject(const LoadedProject& reread, const LoadedProject& first) {
    const auto& r = reread.header;
    const auto& f = first.header;
    if (r.pn != Cleaned(f.pn.Text()) || r.co != Cleaned(f.co.Text()) ||
        r.lsl != Cleaned(f.lsl.Text()) || r.usl != Cleaned(f.usl.Text()) ||
        r.ProjectDesc != Cleaned(f.ProjectDesc.Text()) || r.drp != f.drp ||
        r.entryDateText != std::string(tessary::kEntryDatePrefix) + std::string(kDate) ||
        reread.table.SegmentCount() != first.table.SegmentCount()) {
        return false;
    }
    for (int i = 0; i <= first.table.SegmentCount(); ++i) {
        if (!SameRow(reread.table.Row(i), first.table.Row(i))) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const tessary::ProjectLoad first = tessary::ReadProjectFile(bytes);
    // A save's read-back, which makes no rows, refuses what the reader
    // refuses, in its words.
    const std::optional<std::string> refusal = tessary::ProjectFileRefusal(bytes);
    if (first ? refusal.has_value() : refusal != first.Failure()) {
        std::abort();
    }
    if (!first) {
        return 0;
    }
    const std::string written = tessary::WriteProjectFile(first->header, first->table, kDate);
    const tessary::ProjectLoad reread = tessary::ReadProjectFile(written);
    // What the writer writes is read whole.
    if (!reread || !SameProject(*reread, *first) || reread->unread.Any() ||
        tessary::WriteProjectFile(reread->header, reread->table, kDate) != written) {
        std::abort();
    }
    return 0;
}
