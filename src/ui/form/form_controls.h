#pragma once

#include <QString>
#include <array>
#include <utility>

#include "engine/segment_fields.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace tessary::ui {

// The text of a text box or of a combo box's edit line.
[[nodiscard]] QString FieldText(const QWidget* field);

// Fills a one-line box as the form fills it: the text's start in view, as
// much as the box holds.
void ShowStart(QLineEdit* box, const QString& text);

// The header frame: the project's number, county, return period, station
// limits, entry date and description, each with its label.
struct HeaderControls {
    QGroupBox* frame = nullptr;
    QLabel* projectNumberLabel = nullptr;
    QLineEdit* projectNumberEdit = nullptr;
    QLabel* countyLabel = nullptr;
    QComboBox* countyCombo = nullptr;
    QLabel* returnPeriodLabel = nullptr;
    QLineEdit* returnPeriodEdit = nullptr;
    QLabel* lowerStationLabel = nullptr;
    QLineEdit* lowerStationEdit = nullptr;
    QLabel* upperStationLabel = nullptr;
    QLineEdit* upperStationEdit = nullptr;
    QLabel* entryDateLabel = nullptr;
    QLabel* descriptionLabel = nullptr;
    QPlainTextEdit* descriptionEdit = nullptr;

    // The five one-line fields with their labels, top to bottom.
    [[nodiscard]] std::array<std::pair<QLabel*, QWidget*>, 5> labelledFields() const;
};

// The segment frame: the twelve input fields and the runoff fields with their
// labels, Compute beside the discharge, the six result labels, and the
// result log that lies over them when shown.
struct SegmentControls {
    QGroupBox* frame = nullptr;
    // Indexed by InputField: a text box, or a combo box for cg, side and lining.
    std::array<QWidget*, kEnteredFieldCount> fields{};
    std::array<QLabel*, kEnteredFieldCount> labels{};
    QPushButton* computeButton = nullptr;
    std::array<QLabel*, 6> resultLabels{};
    QPlainTextEdit* logView = nullptr;

    [[nodiscard]] QWidget* field(InputField f) const { return fields[IndexOf(f)]; }
    [[nodiscard]] QLabel* label(InputField f) const { return labels[IndexOf(f)]; }
    [[nodiscard]] QString text(InputField f) const { return FieldText(field(f)); }
    void setText(InputField f, const QString& text) const;
    // Empties a text box as an edit the designer can undo.
    void clear(InputField f) const;
};

// An editable field shows the highlight-text colour (white) as its
// background; a locked one the button face (grey).
void SetFieldColour(QWidget* field, bool editable);

// The lining type's result label in blue, or in the warning colour for a
// designer's lining that does not hold.
void SetLiningTypeWarning(QLabel* liningType, bool warning);

HeaderControls BuildHeaderFrame(QWidget* parent);
SegmentControls BuildSegmentFrame(QWidget* parent);

}  // namespace tessary::ui
