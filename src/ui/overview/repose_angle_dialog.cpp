/*
 * Edits one angle in a dialog and keeps the accepted number apart from the one on show. The number
 * on show and its text are set together, which lets OK tell an untouched angle from a typed one.
 * Only an angle that passes OK's checks becomes the accepted one and closes the dialog.
 */
#include "ui/overview/repose_angle_dialog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <optional>

#include "model/number_text.h"
#include "model/project_settings.h"
#include "ui/overview/settings_dialog_layout.h"

namespace tessary::ui {
namespace {

const char* const kHelp =
    "The side slopes of a riprap lining are checked against the angle at which its stone "
    "stays in place. 42 degrees is the program's default; the project keeps the angle it is "
    "given.";

}  // namespace

ReposeAngleDialog::ReposeAngleDialog(double current, QWidget* parent)
    : QDialog(parent), accepted_(current), shown_(current), angle_(new QLineEdit(this)) {
    setObjectName(QStringLiteral("ReposeAngle"));
    setWindowTitle(QStringLiteral("Angle of Repose"));
    auto* help = new QLabel(QString::fromLatin1(kHelp), this);
    angle_->setObjectName(QStringLiteral("reposeAngle"));
    auto* row = new QHBoxLayout;
    row->addWidget(angle_, 1);
    row->addWidget(new QLabel(QStringLiteral("degrees"), this));
    auto* label = new QLabel(QStringLiteral("Stone's angle of &repose:"), this);
    label->setBuddy(angle_);
    auto* form = new QFormLayout;
    form->addRow(label, row);
    const SettingsDialogParts parts =
        LayOutSettingsDialog(*this, help, form, "reposeAngleRefusal", [this] { restoreDefault(); });
    useAsDefault_ = parts.useAsDefault;
    refusal_ = parts.refusal;
    // Must follow the layout, which supplies the refusal label that showAngle hides.
    showAngle(current);
}

bool ReposeAngleDialog::useAsDefault() const {
    return useAsDefault_->isChecked();
}

void ReposeAngleDialog::showAngle(double degrees) {
    shown_ = degrees;
    shownText_ = QString::number(degrees, 'g', QLocale::FloatingPointShortest);
    angle_->setText(shownText_);
    refusal_->hide();
}

// Replaces the angle on show only; degrees() still gives the accepted one until OK.
void ReposeAngleDialog::restoreDefault() {
    showAngle(kDefaultStoneReposeDegrees);
}

void ReposeAngleDialog::accept() {
    // The angle shown is kept exactly while its text stays as shown.
    const std::optional<double> typed = angle_->text() == shownText_
                                            ? std::optional(shown_)
                                            : ParseNumber(angle_->text().toStdString());
    // No value means the text did not parse, and is tested first because the range test reads the
    // value. An untouched angle is tested too, so a `current` out of range is refused even when
    // nobody edited it.
    if (!typed || !IsReposeAngle(*typed)) {
        refusal_->setText(QStringLiteral("The angle of repose must be a number of degrees above 0 "
                                         "and below 90, not \"%1\".")
                              .arg(angle_->text()));
        refusal_->show();
        angle_->setFocus();
        angle_->selectAll();
        return;
    }
    accepted_ = *typed;
    QDialog::accept();
}

}  // namespace tessary::ui
