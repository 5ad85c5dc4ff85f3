#pragma once

#include <string>
#include <vector>

namespace tessary {

// A member of a Tessary project file's object that this version does not
// read: a later version's addition, kept as it came and written back into the
// same object, so that a project passed through this version loses nothing.
struct LaterMember {
    std::string name;
    std::string json;  // the value as JSON text

    friend bool operator==(const LaterMember&, const LaterMember&) = default;
};
using LaterMembers = std::vector<LaterMember>;

// The later members of the file's objects above the segments; a segment's
// own go with its row (Segment::laterMembers), wherever the row moves.
struct LaterItems {
    LaterMembers document;
    LaterMembers header;
    LaterMembers settings;
    LaterMembers quantityAssumptions;

    [[nodiscard]] bool empty() const {
        return document.empty() && header.empty() && settings.empty() &&
               quantityAssumptions.empty();
    }

    friend bool operator==(const LaterItems&, const LaterItems&) = default;
};

}  // namespace tessary
