#pragma once

#include <QObject>
#include <filesystem>
#include <memory>
#include <optional>

class QMainWindow;
class QSettings;

namespace tessary::ui {

// Where the window keeps its size and its docks between runs: the designer's
// own settings, or a file of its own, so that tests never touch the
// designer's. The window saves it once a close is accepted; a program that
// quits with the window still open saves it then.
class WindowLayoutStore final : public QObject {
  public:
    WindowLayoutStore(QMainWindow& window, const std::optional<std::filesystem::path>& file);
    ~WindowLayoutStore() override;

    // Puts back the size and the docks of the last run, the size cut to the
    // screen; false when no layout was kept yet.
    bool restore();
    void save();

  private:
    QMainWindow& window_;
    std::unique_ptr<QSettings> settings_;
};

}  // namespace tessary::ui
