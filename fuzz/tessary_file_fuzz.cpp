// Any document the Tessary project file's reader accepts must survive a write
// and a second read (the same project, its rainfall and later members
// included, and the same bytes when written again), and must make an older
// project file that reads back into the same rows, double quotes as
// apostrophes.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "files/project_store.h"

namespace {

using tessary::LoadedProject;
using tessary::ProjectFileBytes;
using tessary::ProjectFormat;

ProjectFileBytes Written(ProjectFormat format, const LoadedProject& project) {
    return tessary::WriteProject(format, tessary::PartsOf(project),
                                 project.header.entryDateText.Text());
}

bool SameProject(const LoadedProject& a, const LoadedProject& b) {
    return a.header == b.header && a.table == b.table && a.settings == b.settings &&
           a.rainfall == b.rainfall && a.later == b.later;
}

std::string Cleaned(std::string text) {
    for (char& c : text) {
        c = c == '"' ? '\'' : c;
    }
    return text;
}

// The older file keeps the rows' texts with apostrophes for quotes, and the
// header but for the return period.
bool SameRows(const LoadedProject& older, const LoadedProject& tessary) {
    const auto& a = older.header;
    const auto& b = tessary.header;
    if (a.pn != Cleaned(b.pn.Text()) || a.co != Cleaned(b.co.Text()) ||
        a.lsl != Cleaned(b.lsl.Text()) || a.usl != Cleaned(b.usl.Text()) ||
        a.ProjectDesc != Cleaned(b.ProjectDesc.Text()) ||
        a.entryDateText != Cleaned(b.entryDateText.Text()) ||
        older.table.SegmentCount() != tessary.table.SegmentCount()) {
        return false;
    }
    for (int i = 0; i < older.table.SegmentCount(); ++i) {
        const tessary::Segment& r = older.table.Row(i);
        const tessary::Segment& t = tessary.table.Row(i);
        for (const auto cell :
             {&tessary::Segment::ilsl, &tessary::Segment::iusl, &tessary::Segment::side,
              &tessary::Segment::da, &tessary::Segment::q, &tessary::Segment::s,
              &tessary::Segment::b, &tessary::Segment::z1, &tessary::Segment::z2,
              &tessary::Segment::ei, &tessary::Segment::n, &tessary::Segment::v,
              &tessary::Segment::Dn, &tessary::Segment::Dp, &tessary::Segment::D50,
              &tessary::Segment::Type, &tessary::Segment::log, &tessary::Segment::cg}) {
            if ((r.*cell).IsSet() != (t.*cell).IsSet() ||
                (r.*cell).Text() != Cleaned((t.*cell).Text())) {
                return false;
            }
        }
        if (r.SN != t.SN) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const tessary::ProjectLoad first = tessary::ReadTessaryFile(bytes);
    if (!first) {
        return 0;
    }
    const ProjectFileBytes written = Written(ProjectFormat::Tessary, *first);
    const tessary::ProjectLoad reread = tessary::ReadProject(written.bytes);
    if (written.refusal || !written.lostCharacters.empty() || !reread ||
        reread->format != ProjectFormat::Tessary || !SameProject(*reread, *first) ||
        Written(ProjectFormat::Tessary, *reread).bytes != written.bytes) {
        std::abort();
    }
    const ProjectFileBytes older = Written(ProjectFormat::Older, *first);
    const tessary::ProjectLoad fromOlder = tessary::ReadProject(older.bytes);
    if (older.refusal || !fromOlder || fromOlder->format != ProjectFormat::Older ||
        !SameRows(*fromOlder, *first)) {
        std::abort();
    }
    return 0;
}
