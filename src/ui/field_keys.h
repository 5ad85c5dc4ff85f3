#pragma once

#include <QObject>
#include <functional>
#include <unordered_map>
#include <vector>

class QAction;
class QWidget;

namespace tessary::ui {

// The keyboard rules of the input fields: Enter moves through the form, and
// the window's command shortcuts win over a field's own keys (Ctrl+C runs
// Compute in a text box; its context menu still copies).
class FieldKeys final : public QObject {
  public:
    FieldKeys(std::vector<QAction*> commands, QObject* parent);

    // Enter in `field` runs `onEnter`; the key still reaches a one-line field,
    // where it does nothing. A multi-line field takes a line break from
    // Shift+Enter only.
    void OnEnter(QWidget* field, std::function<void()> onEnter, bool multiLine = false);
    // Lets the commands' shortcuts through while `field` has the focus.
    void GiveCommandsPriority(QWidget* field);

    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct EnterRule {
        std::function<void()> onEnter;
        bool multiLine = false;
    };

    [[nodiscard]] QAction* EnabledCommandFor(const QEvent* keyEvent) const;
    bool HandleEnter(QObject* watched, const QEvent* keyEvent);

    std::vector<QAction*> commands_;
    std::unordered_map<const QObject*, EnterRule> enterRules_;
};

}  // namespace tessary::ui
