#pragma once

#include <string>
#include <utility>

#include "engine/design_run.h"
#include "engine/recording_host.h"
#include "ui/details/segment_view.h"

namespace tessary::test {

// A segment as a designer types it.
inline SegmentFields Typed(std::string q, std::string s, std::string ei, std::string b,
                           std::string z1, std::string z2) {
    SegmentFields f =
        testing::Channel(std::move(q), std::move(s), std::move(b), std::move(z1), std::move(ei));
    f.z2 = std::move(z2);
    f.side = "LT";
    return f;
}

// The row that Calculate stores for the fields; designer mode when `lining`
// is given. An empty row when nothing is stored.
inline Segment DesignedRow(SegmentFields fields, std::optional<std::string> lining = std::nullopt) {
    testing::RecordingHost host;
    DesignRequest request;
    request.fields = std::move(fields);
    if (lining) {
        request.fields.lining = *lining;
        request.designerMode = true;
    }
    return RunDesign(request, host).row.value_or(Segment{});
}

// The segment after Calculate, as the window shows it: the fields as the
// run reformatted them and the stored row.
inline ui::SegmentView Calculated(SegmentFields fields, int number,
                                  std::optional<std::string> lining = std::nullopt) {
    return ui::StoredSegmentView(DesignedRow(std::move(fields), std::move(lining)), number);
}

}  // namespace tessary::test
