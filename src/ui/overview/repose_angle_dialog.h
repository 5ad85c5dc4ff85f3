#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace tessary::ui {

// Options > Angle of Repose...: the angle of repose of riprap stone that the
// side slopes are checked under, in degrees. OK refuses an angle that is not
// a number above 0 and below 90, saying so, and keeps the dialog open.
class ReposeAngleDialog final : public QDialog {
  public:
    explicit ReposeAngleDialog(double current, QWidget* parent = nullptr);

    // What OK accepted; the angle given until then.
    [[nodiscard]] double degrees() const { return accepted_; }
    // Whether the angle is to be the one new projects start with.
    [[nodiscard]] bool useAsDefault() const;

    void restoreDefault();
    void accept() override;

  private:
    void showAngle(double degrees);

    double accepted_;
    double shown_;
    QString shownText_;
    QLineEdit* angle_;
    QCheckBox* useAsDefault_ = nullptr;
    QLabel* refusal_ = nullptr;
};

}  // namespace tessary::ui
