/*
 * Turns edits of the project header into undoable commands, one for each changed field. A table
 * ties each field to its member of Project and to the name of its change, and comparing, naming
 * and writing all go through it. A command keeps the field's text before and after; undo and redo
 * write one or the other into the document and signal the change.
 */
#include "ui/document/header_command.h"

#include <array>

#include "ui/document/project_document.h"

namespace tessary::ui {
namespace {

struct HeaderFieldEntry {
    HeaderField field;
    Cell Project::*text;
    const char* change;
};

// In the order of the form, top to bottom.
constexpr std::array<HeaderFieldEntry, 6> kHeaderFields = {{
    {HeaderField::ProjectNumber, &Project::pn, "Project Number Change"},
    {HeaderField::County, &Project::co, "County Change"},
    {HeaderField::ReturnPeriod, &Project::drp, "Return Period Change"},
    {HeaderField::LowerStation, &Project::lsl, "Lower Station Limit Change"},
    {HeaderField::UpperStation, &Project::usl, "Upper Station Limit Change"},
    {HeaderField::Description, &Project::ProjectDesc, "Description Change"},
}};

// The field's value is the index, so the table's rows must stand in the order of the enum.
const HeaderFieldEntry& EntryOf(HeaderField field) {
    return kHeaderFields[static_cast<std::size_t>(field)];
}

// Apart from the table's commands, which never merge.
constexpr int kFirstHeaderId = 1000;

}  // namespace

std::vector<HeaderField> ChangedHeaderFields(const Project& before, const Project& after) {
    std::vector<HeaderField> changed;
    for (const HeaderFieldEntry& entry : kHeaderFields) {
        if (before.*entry.text != after.*entry.text) {
            changed.push_back(entry.field);
        }
    }
    return changed;
}

HeaderCommand::HeaderCommand(ProjectDocument& document, HeaderField field, const Project& typed)
    : DocumentCommand(QString::fromLatin1(EntryOf(field).change)),
      document_(document),
      field_(field),
      before_((document.header().*EntryOf(field).text).Text()),
      after_((typed.*EntryOf(field).text).Text()) {}

void HeaderCommand::redo() {
    show(after_);
}

void HeaderCommand::undo() {
    show(before_);
}

int HeaderCommand::id() const {
    return kFirstHeaderId + static_cast<int>(field_);
}

// QUndoStack asks this only for a command of the same id, hence the same field, so the cast holds.
// The older command takes over the newer text: "12" typed to "123" and back to "12" ends with
// equal texts, and the stack drops the obsolete command.
bool HeaderCommand::mergeWith(const QUndoCommand* other) {
    after_ = static_cast<const HeaderCommand*>(other)->after_;
    setObsolete(after_ == before_);
    return true;
}

void HeaderCommand::show(const std::string& text) {
    document_.header_.*EntryOf(field_).text = text;
    emit document_.headerChanged();
}

}  // namespace tessary::ui
