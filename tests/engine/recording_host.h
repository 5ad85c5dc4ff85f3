#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/design_host.h"
#include "engine/design_run.h"

namespace tessary {
namespace testing {

// A host that neither waits nor blocks: it notes the log at every step the
// designer follows, and every notification.
class RecordingHost : public DesignHost {
  public:
    void Progress(const std::string& log) override { logsAtSteps.push_back(log); }
    void Notify(const Notification& notification) override { messages.push_back(notification); }

    std::vector<std::string> logsAtSteps;
    std::vector<Notification> messages;
};

// The captions the window's result labels would show for a stored run,
// prefixes and the row's texts, as the engine's tests compare them.
inline std::array<std::string, 6> Captions(const DesignRunResult& run) {
    const Segment row = run.row.value_or(Segment{});
    return {"N: " + row.n.Text(),   "V: " + row.v.Text(),     "Dn: " + row.Dn.Text(),
            "Dp: " + row.Dp.Text(), "D50: " + row.D50.Text(), "Lining Type: " + row.Type.Text()};
}

// A segment as a designer types it into a fresh window.
inline SegmentFields Channel(std::string q, std::string s, std::string b, std::string z,
                             std::string ei) {
    SegmentFields f;
    f.ilsl = "10+00";
    f.iusl = "12+50";
    f.da = "2.5";
    f.q = std::move(q);
    f.s = std::move(s);
    f.b = std::move(b);
    f.z1 = z;
    f.z2 = std::move(z);
    f.ei = std::move(ei);
    return f;
}

// Lines joined with CR LF, as the result box holds them.
inline std::string Lines(std::initializer_list<std::string_view> lines) {
    std::string text;
    bool first = true;
    for (const std::string_view line : lines) {
        if (!first)
            text += "\r\n";
        text += line;
        first = false;
    }
    return text;
}

}  // namespace testing
}  // namespace tessary
