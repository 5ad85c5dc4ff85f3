#pragma once

#include <QObject>

class QAction;
class QWidget;

namespace tessary::ui {

class CommandTable;

// The window's command shortcuts win over a widget's own keys while it has
// the focus: Ctrl+C runs Compute in a text box, whose context menu still
// copies.
class CommandKeys final : public QObject {
  public:
    CommandKeys(const CommandTable& commands, QObject* parent);

    void giveCommandsPriority(QWidget* widget);
    // Every widget under `area` that takes the focus.
    void giveCommandsPriorityWithin(QWidget* area);

    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    [[nodiscard]] QAction* enabledCommandFor(const QEvent* keyEvent) const;

    const CommandTable& commands_;
};

}  // namespace tessary::ui
