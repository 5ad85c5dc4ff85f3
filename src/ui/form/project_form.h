#pragma once

#include <QObject>
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "engine/segment_fields.h"
#include "model/project.h"
#include "ui/document/feature_context.h"
#include "ui/document/project_document.h"
#include "ui/form/form_controls.h"
#include "ui/form/lining_hold.h"

class QFrame;

namespace tessary::ui {

class CalculateCommand;
class HeaderEditing;
class SegmentNavigation;

// The form: the header frame, the segment frame with its results and log,
// and the strip of segment commands. It shows the document and writes what
// the designer types back into it; Enter moves through its fields and runs
// Calculate from the last one.
class ProjectForm final : public QObject {
    Q_OBJECT

  public:
    ProjectForm(const FeatureContext& context, QWidget* central);
    ~ProjectForm() override;

    [[nodiscard]] QWidget* headerFrame() const;
    [[nodiscard]] QWidget* segmentFrame() const;
    [[nodiscard]] QFrame* commandStrip() const { return commandStrip_; }

    [[nodiscard]] const HeaderControls& header() const { return header_; }
    [[nodiscard]] const SegmentControls& segment() const { return segment_; }
    [[nodiscard]] const std::string& log() const { return log_; }

    // The fields as the designer sees them.
    [[nodiscard]] SegmentFields fieldsShown() const;
    // The row on screen in the fields, the log and the result labels.
    void showSegment();
    // A run's fields; the lining is not shown back, since a row does not keep it.
    void showFields(const SegmentFields& fields);
    void setLog(std::string log);
    void setResultCaptions(const std::array<std::string, 6>& captions);
    // The lining type's label says so where `row`, whose results the labels
    // show, holds a designer's lining that does not hold; what it said, or
    // none.
    std::optional<LiningHold> showLiningHold(const Segment& row);
    void clearStationFields();
    // The geometry and the location stay for the next segment.
    void clearSegmentFields();
    // The lining box is not among them: it only shows in designer mode.
    void unlockSegmentFields();
    void hideLiningBox();
    // Designer mode's look: the red lining box with its label, and the
    // segment frame's caption.
    void showDesignerLook();

  signals:
    // The pointer moves over the segment frame's own surface, not over a
    // box or label inside it.
    void segmentFrameHovered();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void connectEdits();
    void followDocument();
    void connectEnterChain();
    void applyState(WindowState state);
    void setHeaderLocked(bool locked);
    void showHeader(bool withEntryDate);
    void projectReplaced(ProjectOrigin origin);
    void focusField(InputField field);
    void writeHeaderBack();
    void writeFieldsBack();
    void fillFields(const std::function<std::string(const InputFieldEntry&)>& textOf);

    ProjectDocument& document_;
    HeaderControls header_;
    SegmentControls segment_;
    QFrame* commandStrip_ = nullptr;
    SegmentNavigation* navigation_ = nullptr;
    CalculateCommand* calculate_ = nullptr;
    HeaderEditing* headerEditing_ = nullptr;
    std::string log_;       // the text of the result box, CR LF between lines
    bool filling_ = false;  // the fields are being filled from the document
};

}  // namespace tessary::ui
