#pragma once

#include <QDialog>
#include <array>
#include <optional>
#include <string>

#include "quantities/quantity_assumptions.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace tessary::ui {

// Options > Quantity Assumptions...: the thickness of each riprap class and
// of concrete, in feet or inches, the weight of riprap in place and whether
// filter fabric goes under it. OK refuses a value that is not a positive
// number, naming it, and keeps the dialog open on it.
class QuantityAssumptionsDialog final : public QDialog {
    Q_OBJECT

  public:
    explicit QuantityAssumptionsDialog(const QuantityAssumptions& current,
                                       QWidget* parent = nullptr);

    // What OK accepted; the assumptions given until then.
    [[nodiscard]] const QuantityAssumptions& assumptions() const { return accepted_; }
    // Whether the assumptions are to be the ones new projects start with.
    [[nodiscard]] bool useAsDefault() const;

    void restoreDefaults();
    // Says what is wrong with the values shown until the next OK.
    void showRefusal(const std::string& refusal);

    void accept() override;

  private:
    // A value's text box, with its unit where it may be feet or inches. The
    // value shown is kept exactly while its text stays as shown.
    struct Field {
        AssumptionValue value;
        QLineEdit* edit = nullptr;
        QComboBox* unit = nullptr;  // feet or inches; none for the weight
        double shown = 0;           // in the value's own unit
        QString shownText;
    };

    void showValue(Field& field, double value);
    void changeUnit(Field& field);
    // The value in the value's own unit, or the core's refusal of the text.
    [[nodiscard]] std::optional<std::string> read(const Field& field,
                                                  QuantityAssumptions& into) const;
    void showAll(const QuantityAssumptions& assumptions);

    QuantityAssumptions accepted_;
    std::array<Field, 4> fields_;
    QCheckBox* filterFabric_;
    QCheckBox* useAsDefault_ = nullptr;
    QLabel* refusal_ = nullptr;
};

}  // namespace tessary::ui
