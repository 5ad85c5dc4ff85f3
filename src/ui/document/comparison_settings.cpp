/*
 * Takes the repose angle from the settings only if it reads as a number and passes IsReposeAngle;
 * a missing key or plain words leave the default.
 */
#include "ui/document/comparison_settings.h"

#include <QSettings>

#include "engine/side_shear.h"

namespace tessary::ui {

ComparisonSettings ReadComparisonSettings(const QSettings& settings) {
    ComparisonSettings comparison;
    bool isNumber = false;
    const double degrees =
        settings.value(QStringLiteral("comparison/stoneReposeDegrees")).toDouble(&isNumber);
    if (isNumber && IsReposeAngle(degrees)) {
        comparison.stoneReposeDegrees = degrees;
    }
    return comparison;
}

}  // namespace tessary::ui
