#pragma once

#include <QByteArray>
#include <QObject>
#include <QSize>
#include <QStringList>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/lining_comparison.h"
#include "model/display_units.h"
#include "model/project_settings.h"
#include "quantities/quantity_assumptions.h"

class QSettings;

namespace tessary::ui {

// Assumptions read back from the settings. A value missing is its default;
// a value a hand has made unreadable is its default too, and the refusal of
// the first such value says which.
struct StoredAssumptions {
    QuantityAssumptions assumptions;
    std::optional<std::string> refusal;
};

// The answer "Do not ask again" keeps to the question before a project is
// saved in the older project file.
enum class OlderFormatAnswer { Tessary, Older };

// The window's size and the places of its docks, as the window last closed.
struct KeptLayout {
    QSize size;
    QByteArray docks;
};

// What the window keeps between runs, each value under one key with its
// default: the designer's own settings, or a file of its own, so that tests
// and showcases never touch the designer's. A change is told by a signal
// that every feature showing the value follows; the commands that change a
// value tell no one else.
class WindowSettings final : public QObject {
    Q_OBJECT

  public:
    static constexpr qsizetype kRecentProjects = 8;

    explicit WindowSettings(const std::optional<std::filesystem::path>& file,
                            QObject* parent = nullptr);
    ~WindowSettings() override;
    WindowSettings(const WindowSettings&) = delete;
    WindowSettings& operator=(const WindowSettings&) = delete;

    // Options > Standard Editing Keys; off unless chosen.
    [[nodiscard]] bool standardKeys() const;
    void setStandardKeys(bool on);
    // Options > Continue Stations; off unless chosen.
    [[nodiscard]] bool continueStations() const;
    void setContinueStations(bool on);
    // File > Open Recent, newest first, eight at most whatever a hand wrote.
    [[nodiscard]] QStringList recentProjects() const;
    void setRecentProjects(QStringList files);
    // The stone's angle of repose that the side-slope checks assume: the
    // kept value where it is a usable angle, 42 degrees otherwise.
    [[nodiscard]] ComparisonSettings comparison() const;
    void setComparison(const ComparisonSettings& comparison);
    // Options > Quantity Assumptions, each value kept as the shortest text
    // that reads back to it.
    [[nodiscard]] StoredAssumptions quantityAssumptions() const;
    void setQuantityAssumptions(const QuantityAssumptions& assumptions);
    // What a new project starts with, and an older project file takes when it
    // is loaded (it keeps no settings of its own): the two above.
    [[nodiscard]] ProjectSettings projectDefaults() const;
    // None while Save asks.
    [[nodiscard]] std::optional<OlderFormatAnswer> olderFormatAnswer() const;
    void setOlderFormatAnswer(std::optional<OlderFormatAnswer> answer);
    // None when no layout was kept.
    [[nodiscard]] std::optional<KeptLayout> layout() const;
    void setLayout(const KeptLayout& layout);
    // View > Units: what the window shows its figures in; U.S. customary
    // unless SI was chosen. Entry, the report and the files never follow it.
    [[nodiscard]] UnitSystem units() const;
    void setUnits(UnitSystem units);
    // The folder the file dialogs open in; empty until one was chosen.
    [[nodiscard]] QString dialogFolder() const;
    void setDialogFolder(const QString& folder);

  signals:
    void standardKeysChanged(bool on);
    void continueStationsChanged(bool on);
    void recentProjectsChanged();
    void comparisonChanged(const tessary::ComparisonSettings& comparison);
    void quantityAssumptionsChanged(const tessary::QuantityAssumptions& assumptions);
    void unitsChanged(tessary::UnitSystem units);

  private:
    // An option that is off unless chosen; setting it tells whether it changed.
    [[nodiscard]] bool option(const QString& key) const;
    bool setOption(const QString& key, bool on);

    std::unique_ptr<QSettings> store_;
};

}  // namespace tessary::ui
