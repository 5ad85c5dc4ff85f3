/*
 * Reads and writes the quantity assumptions and the stone's angle of repose in QSettings. Numbers
 * and the filter fabric flag are written as text and checked again on reading, since the settings
 * can be edited outside the program. One table of keys serves both directions, so a value is read
 * from the place it was written to. Loading starts from default assumptions and replaces what the
 * settings hold.
 */
#include "ui/document/project_defaults.h"
#include "model/number_text.h"

#include <QSettings>
#include <array>

namespace tessary::ui {
namespace {

struct SettingKey {
    AssumptionValue value;
    const char* key;
};

constexpr std::array<SettingKey, 4> kKeys = {{
    {AssumptionValue::Tp3Thickness, "quantityAssumptions/tp3ThicknessFt"},
    {AssumptionValue::Tp1Thickness, "quantityAssumptions/tp1ThicknessFt"},
    {AssumptionValue::RiprapTonsPerCy, "quantityAssumptions/riprapTonsPerCy"},
    {AssumptionValue::ConcreteThickness, "quantityAssumptions/concreteThicknessFt"},
}};
constexpr const char* kFilterFabricKey = "quantityAssumptions/filterFabric";
constexpr const char* kReposeAngleKey = "comparison/stoneReposeDegrees";

QString ShortestText(double value) {
    return QString::fromStdString(ShortestNumberText(value));
}

}  // namespace

StoredAssumptions LoadQuantityAssumptions(const QSettings& settings) {
    StoredAssumptions stored;
    // Keeps the first refusal and drops later ones; the loop still goes on, so one bad value does
    // not cost the others.
    const auto refuse = [&stored](std::string refusal) {
        if (!stored.refusal) {
            stored.refusal = std::move(refusal);
        }
    };
    for (const SettingKey& key : kKeys) {
        const QString name = QString::fromLatin1(key.key);
        // A missing key is no refusal: the default stands and nothing is reported.
        if (!settings.contains(name)) {
            continue;
        }
        const std::string text = settings.value(name).toString().toStdString();
        if (std::optional<std::string> refusal =
                SetAssumption(stored.assumptions, key.value, text)) {
            refuse(std::move(*refusal));
        }
    }
    const QString fabric = QString::fromLatin1(kFilterFabricKey);
    if (settings.contains(fabric)) {
        const QString text = settings.value(fabric).toString();
        // Just these two spellings count: "True" or "1" is refused and leaves the default flag.
        if (text == QStringLiteral("true") || text == QStringLiteral("false")) {
            stored.assumptions.filterFabric = text == QStringLiteral("true");
        } else {
            refuse("filter fabric must be true or false, not \"" + text.toStdString() + '"');
        }
    }
    return stored;
}

void StoreQuantityAssumptions(QSettings& settings, const QuantityAssumptions& assumptions) {
    for (const SettingKey& key : kKeys) {
        settings.setValue(QString::fromLatin1(key.key),
                          ShortestText(assumptions.*EntryOf(key.value).member));
    }
    settings.setValue(QString::fromLatin1(kFilterFabricKey),
                      assumptions.filterFabric ? QStringLiteral("true") : QStringLiteral("false"));
}

double LoadReposeAngle(const QSettings& settings) {
    bool isNumber = false;
    const double degrees = settings.value(QString::fromLatin1(kReposeAngleKey)).toDouble(&isNumber);
    return isNumber && IsReposeAngle(degrees) ? degrees : kDefaultStoneReposeDegrees;
}

void StoreReposeAngle(QSettings& settings, double degrees) {
    settings.setValue(QString::fromLatin1(kReposeAngleKey), ShortestText(degrees));
}

ProjectSettings LoadProjectDefaults(const QSettings& settings) {
    // The refusal is dropped here; a caller that wants to report it has to call
    // LoadQuantityAssumptions itself.
    return ProjectSettings{LoadQuantityAssumptions(settings).assumptions,
                           LoadReposeAngle(settings)};
}

}  // namespace tessary::ui
