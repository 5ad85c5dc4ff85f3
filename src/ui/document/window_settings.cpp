/*
 * Keeps the window's values in one QSettings store: an INI file when the constructor is given a
 * path, else the application's default store. Getters read the store on each call, so nothing is
 * cached beside it, and the typed ones fall back to a default when the stored value is missing or
 * does not parse. The setters of the two options, the comparison and the units first compare with
 * their own getter, and write and signal only on a change.
 */
#include "ui/document/window_settings.h"

#include <QSettings>
#include <array>

#include "engine/side_shear.h"
#include "model/number_text.h"

namespace tessary::ui {
namespace {

// Every key the window keeps, once.
const QString kStandardKeysKey = QStringLiteral("editing/standardKeys");
const QString kContinueStationsKey = QStringLiteral("editing/continueStations");
const QString kRecentProjectsKey = QStringLiteral("files/recentProjects");
const QString kStoneReposeKey = QStringLiteral("comparison/stoneReposeDegrees");
const QString kWindowSizeKey = QStringLiteral("window/size");
const QString kWindowDocksKey = QStringLiteral("window/docks");
const QString kUnitsKey = QStringLiteral("view/units");
const QString kDialogFolderKey = QStringLiteral("fileDialog/folder");
const QString kOlderFormatAnswerKey = QStringLiteral("files/olderFormatAnswer");
const QString kTessaryAnswer = QStringLiteral("tessary");
const QString kOlderAnswer = QStringLiteral("older");

// The key is a plain char pointer so that the table below can be constexpr; it becomes a QString
// at each use.
struct AssumptionKey {
    AssumptionValue value;
    const char* key;
};

// The order matters to a reader of a damaged store: quantityAssumptions() reports the first
// refusal it meets, going down this table and then to the filter fabric, which is a bool and so
// has a key of its own.
constexpr std::array<AssumptionKey, 4> kAssumptionKeys = {{
    {AssumptionValue::Tp3Thickness, "quantityAssumptions/tp3ThicknessFt"},
    {AssumptionValue::Tp1Thickness, "quantityAssumptions/tp1ThicknessFt"},
    {AssumptionValue::RiprapTonsPerCy, "quantityAssumptions/riprapTonsPerCy"},
    {AssumptionValue::ConcreteThickness, "quantityAssumptions/concreteThicknessFt"},
}};
const QString kFilterFabricKey = QStringLiteral("quantityAssumptions/filterFabric");

QString ShortestText(double value) {
    return QString::fromStdString(ShortestNumberText(value));
}

// Without a path, QSettings finds its store by the organization and application names, which must
// be set on the application before this runs.
std::unique_ptr<QSettings> OpenStore(const std::optional<std::filesystem::path>& file) {
    if (file) {
        return std::make_unique<QSettings>(QString::fromStdString(file->string()),
                                           QSettings::IniFormat);
    }
    return std::make_unique<QSettings>();
}

}  // namespace

WindowSettings::WindowSettings(const std::optional<std::filesystem::path>& file, QObject* parent)
    : QObject(parent), store_(OpenStore(file)) {}

// Defined here because the header only declares QSettings, and unique_ptr needs the whole type to
// delete it.
WindowSettings::~WindowSettings() = default;

bool WindowSettings::option(const QString& key) const {
    return store_->value(key, false).toBool();
}

// Compares with the value in effect, so turning off an option that was never stored writes nothing
// and returns false. The callers signal only on true, which ends the round trip between a menu
// entry and its setting.
bool WindowSettings::setOption(const QString& key, bool on) {
    if (on == option(key)) {
        return false;
    }
    store_->setValue(key, on);
    return true;
}

bool WindowSettings::standardKeys() const {
    return option(kStandardKeysKey);
}

void WindowSettings::setStandardKeys(bool on) {
    if (setOption(kStandardKeysKey, on)) {
        emit standardKeysChanged(on);
    }
}

bool WindowSettings::continueStations() const {
    return option(kContinueStationsKey);
}

void WindowSettings::setContinueStations(bool on) {
    if (setOption(kContinueStationsKey, on)) {
        emit continueStationsChanged(on);
    }
}

QStringList WindowSettings::recentProjects() const {
    // The cap is applied on reading too: of 12 paths in a hand-edited store the first 8 are
    // returned, and a shorter list comes back whole.
    return store_->value(kRecentProjectsKey).toStringList().mid(0, kRecentProjects);
}

void WindowSettings::setRecentProjects(QStringList files) {
    // The newest come first, so the oldest are dropped from the end.
    while (files.size() > kRecentProjects) {
        files.removeLast();
    }
    store_->setValue(kRecentProjectsKey, files);
    emit recentProjectsChanged();
}

ComparisonSettings WindowSettings::comparison() const {
    ComparisonSettings comparison;
    bool isNumber = false;
    const double degrees = store_->value(kStoneReposeKey).toDouble(&isNumber);
    // A missing key or text that is no number clears isNumber, and an angle out of range fails the
    // second test; either way the default member value stands.
    if (isNumber && IsReposeAngle(degrees)) {
        comparison.stoneReposeDegrees = degrees;
    }
    return comparison;
}

void WindowSettings::setComparison(const ComparisonSettings& comparison) {
    if (comparison != this->comparison()) {
        store_->setValue(kStoneReposeKey, comparison.stoneReposeDegrees);
        // Synced before the signal, so that the value is already written when the followers run.
        store_->sync();
        emit comparisonChanged(comparison);
    }
}

StoredAssumptions WindowSettings::quantityAssumptions() const {
    StoredAssumptions stored;
    // Only the first refusal is kept; later ones are dropped, but the loop still reads the
    // remaining values.
    const auto refuse = [&stored](std::string refusal) {
        if (!stored.refusal) {
            stored.refusal = std::move(refusal);
        }
    };
    for (const AssumptionKey& key : kAssumptionKeys) {
        const QString name = QString::fromLatin1(key.key);
        if (!store_->contains(name)) {
            continue;
        }
        const std::string text = store_->value(name).toString().toStdString();
        if (std::optional<std::string> refusal =
                SetAssumption(stored.assumptions, key.value, text)) {
            refuse(std::move(*refusal));
        }
    }
    if (store_->contains(kFilterFabricKey)) {
        const QString text = store_->value(kFilterFabricKey).toString();
        // The match is exact: "True" or "1" is refused and filterFabric keeps its default.
        if (text == QStringLiteral("true") || text == QStringLiteral("false")) {
            stored.assumptions.filterFabric = text == QStringLiteral("true");
        } else {
            refuse("filter fabric must be true or false, not \"" + text.toStdString() + '"');
        }
    }
    return stored;
}

// Written through at once: a window that ends badly keeps what OK accepted.
void WindowSettings::setQuantityAssumptions(const QuantityAssumptions& assumptions) {
    for (const AssumptionKey& key : kAssumptionKeys) {
        // EntryOf gives a pointer to the member of QuantityAssumptions that belongs to the value,
        // so one loop serves all the numbers in the table.
        store_->setValue(QString::fromLatin1(key.key),
                         ShortestText(assumptions.*EntryOf(key.value).member));
    }
    store_->setValue(kFilterFabricKey,
                     assumptions.filterFabric ? QStringLiteral("true") : QStringLiteral("false"));
    store_->sync();
    emit quantityAssumptionsChanged(assumptions);
}

ProjectSettings WindowSettings::projectDefaults() const {
    // A refusal among the stored assumptions is not passed on here; callers that must report it
    // read quantityAssumptions() themselves.
    return ProjectSettings{quantityAssumptions().assumptions, comparison().stoneReposeDegrees};
}

std::optional<OlderFormatAnswer> WindowSettings::olderFormatAnswer() const {
    const QString kept = store_->value(kOlderFormatAnswerKey).toString();
    if (kept == kTessaryAnswer) {
        return OlderFormatAnswer::Tessary;
    }
    if (kept == kOlderAnswer) {
        return OlderFormatAnswer::Older;
    }
    return std::nullopt;
}

void WindowSettings::setOlderFormatAnswer(std::optional<OlderFormatAnswer> answer) {
    if (!answer) {
        // Removing the key brings back the state of a store that never held an answer, which
        // olderFormatAnswer() reads as none.
        store_->remove(kOlderFormatAnswerKey);
    } else {
        store_->setValue(kOlderFormatAnswerKey,
                         *answer == OlderFormatAnswer::Tessary ? kTessaryAnswer : kOlderAnswer);
    }
}

std::optional<KeptLayout> WindowSettings::layout() const {
    KeptLayout layout{store_->value(kWindowSizeKey).toSize(),
                      store_->value(kWindowDocksKey).toByteArray()};
    // A missing size reads as an invalid QSize (-1 by -1). Both parts are needed, so a size
    // without docks counts as no layout.
    if (!layout.size.isValid() || layout.docks.isEmpty()) {
        return std::nullopt;
    }
    return layout;
}

void WindowSettings::setLayout(const KeptLayout& layout) {
    store_->setValue(kWindowSizeKey, layout.size);
    store_->setValue(kWindowDocksKey, layout.docks);
    store_->sync();
}

UnitSystem WindowSettings::units() const {
    const std::string word = store_->value(kUnitsKey).toString().toStdString();
    // A missing key gives an empty word; a word that names no unit system falls back to U.S.
    // customary.
    return UnitSystemNamed(word).value_or(UnitSystem::UsCustomary);
}

void WindowSettings::setUnits(UnitSystem units) {
    if (units != this->units()) {
        store_->setValue(kUnitsKey, QString::fromLatin1(UnitSystemWord(units)));
        store_->sync();
        emit unitsChanged(units);
    }
}

QString WindowSettings::dialogFolder() const {
    return store_->value(kDialogFolderKey).toString();
}

void WindowSettings::setDialogFolder(const QString& folder) {
    // Neither synced nor signalled: QSettings writes it out later by itself.
    store_->setValue(kDialogFolderKey, folder);
}

}  // namespace tessary::ui
