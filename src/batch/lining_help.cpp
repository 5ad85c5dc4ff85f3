/*
 * Fills the marks of a help text with lists of lining codes built from the catalogue and wraps the
 * lines this changes. WithLiningCodes takes the text line by line; PutCodes edits a line in place,
 * and only when it found a mark does the line go through AppendWrapped. Other lines are copied as
 * they are, however long.
 */
#include "batch/lining_help.h"

#include <vector>

#include "engine/lining_catalogue.h"

namespace tessary {
namespace {

constexpr std::size_t kHelpWidth = 79;

std::vector<const LiningDescriptor*> InTrialOrder() {
    std::vector<const LiningDescriptor*> linings;
    for (const LiningDescriptor& d : Linings()) {
        linings.push_back(&d);
    }
    return linings;
}

std::vector<const LiningDescriptor*> JudgedByShear() {
    std::vector<const LiningDescriptor*> linings;
    for (const LiningDescriptor& d : Linings()) {
        if (d.permissibleShear != nullptr) {
            linings.push_back(&d);
        }
    }
    return linings;
}

// Replaces every mark in one line; whether any was there.
bool PutCodes(std::string& line) {
    const struct {
        std::string_view mark;
        std::string codes;
    } marks[] = {
        {"{codes}", CodeList(InListOrder())},
        {"{trial order}", CodeList(InTrialOrder())},
        {"{shear linings}", CodeList(JudgedByShear(), " and ")},
    };
    bool put = false;
    for (const auto& [mark, codes] : marks) {
        // The search goes on behind the codes just put in, so they are not scanned again for this
        // mark.
        for (std::size_t at = line.find(mark); at != std::string::npos; at = line.find(mark, at)) {
            line.replace(at, mark.size(), codes);
            at += codes.size();
            put = true;
        }
    }
    return put;
}

void AppendWrapped(std::string& out, std::string_view line) {
    while (line.size() > kHelpWidth) {
        // rfind may match at index 79 itself, so a piece holds up to 79 characters; the blank at
        // the break is dropped.
        const std::size_t blank = line.rfind(' ', kHelpWidth);
        if (blank == std::string_view::npos || blank == 0) {
            break;
        }
        out += line.substr(0, blank);
        out += '\n';
        line.remove_prefix(blank + 1);
    }
    out += line;
}

}  // namespace

std::string WithLiningCodes(std::string_view help) {
    std::string out;
    out.reserve(help.size() + 64);
    while (!help.empty()) {
        const std::size_t end = help.find('\n');
        std::string line(help.substr(0, end));
        if (PutCodes(line)) {
            AppendWrapped(out, line);
        } else {
            out += line;
        }
        // A text that does not end in a newline gets none added.
        if (end == std::string_view::npos) {
            break;
        }
        out += '\n';
        help.remove_prefix(end + 1);
    }
    return out;
}

}  // namespace tessary
