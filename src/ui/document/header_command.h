#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/project.h"
#include "ui/document/table_commands.h"

namespace tessary::ui {

// A field of the project header as the designer types it.
enum class HeaderField {
    ProjectNumber,
    County,
    ReturnPeriod,
    LowerStation,
    UpperStation,
    Description
};

// The fields in which `after` differs from `before`, top to bottom.
[[nodiscard]] std::vector<HeaderField> ChangedHeaderFields(const Project& before,
                                                           const Project& after);

// A change of one header field: "Project Number Change". Changes of the same
// field that follow each other, as its typing does, are one change, and one
// that comes back to where it started is none.
class HeaderCommand final : public DocumentCommand {
  public:
    // The field's text as `typed` holds it.
    HeaderCommand(ProjectDocument& document, HeaderField field, const Project& typed);
    void redo() override;
    void undo() override;
    [[nodiscard]] int id() const override;
    bool mergeWith(const QUndoCommand* other) override;
    [[nodiscard]] std::optional<int> segmentToShow(bool /*undone*/) const override {
        return std::nullopt;
    }

  private:
    void show(const std::string& text);

    ProjectDocument& document_;
    HeaderField field_;
    std::string before_;
    std::string after_;
};

}  // namespace tessary::ui
