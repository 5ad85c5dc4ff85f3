#pragma once

#include <string>
#include <vector>

#include "engine/design_host.h"
#include "engine/design_run.h"
#include "ui/base/notification_message.h"

namespace tessary {

// The engine's tests check each notification as the message box the window
// shows for it.
using ui::Message;
using ui::MessageButtons;
using ui::MessageIcon;

namespace testing {

// A host that neither waits nor blocks: it notes every pause (with the log
// shown at that moment) and every notification, as the message box the
// window shows for it.
class RecordingHost : public DesignHost {
  public:
    void Pause(double seconds, const std::string& log) override {
        pauseSeconds.push_back(seconds);
        logsAtPauses.push_back(log);
    }
    void Notify(const Notification& notification) override {
        messages.push_back(ui::MessageFor(notification));
    }

    std::vector<double> pauseSeconds;
    std::vector<std::string> logsAtPauses;
    std::vector<ui::Message> messages;
};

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
