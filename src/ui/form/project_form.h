#pragma once

#include <QObject>
#include <QPointer>
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "engine/segment_fields.h"
#include "model/display_units.h"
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
    // The result labels show `row`'s results in the units chosen, a
    // designer's lining that does not hold marked; an empty row leaves only
    // their captions.
    void showResults(const Segment& row);
    void setUnits(UnitSystem units);
    void clearStationFields();
    // The geometry and the location stay for the next segment.
    void clearSegmentFields();
    void hideLiningBox();
    // Designer mode's look: the red lining box with its label, and the
    // segment frame's caption.
    void showDesignerLook();
    // The field takes the keyboard, its text selected, where it is shown and
    // enabled: a check the designer picks elsewhere asks for its field.
    void focusField(InputField field);

  signals:
    // The pointer moves over the segment frame's own surface, not over a
    // box or label inside it.
    void segmentFrameHovered();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void setResultCaptions(const std::array<std::string, 6>& captions);
    void setLog(std::string log);
    // The lining type's label says so where `row`, whose results the labels
    // show, holds a designer's lining that does not hold.
    void showLiningHold(const Segment& row);
    // The lining box is not among them: it only shows in designer mode.
    void unlockSegmentFields();
    void connectEdits();
    void followDocument();
    // A design run as the document tells it: the log shows as it begins, the
    // refused field takes the keyboard, and the outcome comes into the fields,
    // the result labels and the log.
    void showRunBegun();
    void showRunRefused(InputField field);
    void showRunOutcome(const DesignRunResult& run);
    // While designer mode is on, the designer sees the lining the next
    // Calculate checks.
    void keepDesignerLook();
    void focusAfterRun();
    void connectEnterChain();
    void applyState(WindowState state);
    void setHeaderLocked(bool locked);
    void showHeader(bool withEntryDate);
    void projectReplaced(ProjectOrigin origin);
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
    std::string log_;  // the text of the result box, CR LF between lines
    QPointer<QWidget> focusedBeforeRun_;
    bool filling_ = false;  // the fields are being filled from the document
    UnitSystem units_ = UnitSystem::UsCustomary;
    Segment resultsShown_;  // the row whose results the labels show, without its log
};

}  // namespace tessary::ui
