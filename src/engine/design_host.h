#pragma once

#include <string>

namespace tessary {

// How much a notification asks of the designer. Whoever shows it decides how each
// looks; the command line keeps only the text.
enum class Severity {
    Note,        // the run went on with an assumption, or a lining could not be computed
    Warning,     // nothing is stored: no lining was computed, the one named is unknown,
                 // or a number field's text cannot be designed
    InputError,  // a field that the run needs is empty
};

// What a design run tells the designer. Nothing is asked back: the run goes on
// the same way whatever the designer does with it.
struct Notification {
    std::string text;
    Severity severity = Severity::Note;

    friend bool operator==(const Notification&, const Notification&) = default;
};

// What a design run needs of whoever runs it: it follows the log as it
// grows and takes the notifications. A host that shows the log may let the
// designer watch each step; the command line and the tests neither wait nor
// block.
class DesignHost {
  public:
    virtual ~DesignHost() = default;
    // The log has come to a step the designer follows: the start of the
    // sequence and of each trial, and the moment before a trial's result.
    virtual void Progress(const std::string& log) = 0;
    virtual void Notify(const Notification& notification) = 0;
};

}  // namespace tessary
