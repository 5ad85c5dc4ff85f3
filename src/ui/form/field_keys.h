#pragma once

#include <QObject>
#include <functional>
#include <unordered_map>

class QWidget;

namespace tessary::ui {

// Enter in the input fields: it moves through the form, and from the last
// field it runs Calculate.
class FieldKeys final : public QObject {
  public:
    explicit FieldKeys(QObject* parent);

    // Enter in `field` runs `onEnter`; the key still reaches a one-line field,
    // where it does nothing. A multi-line field takes a line break from
    // Shift+Enter only.
    void onEnter(QWidget* field, std::function<void()> onEnter, bool multiLine = false);

    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct EnterRule {
        std::function<void()> onEnter;
        bool multiLine = false;
    };

    std::unordered_map<const QObject*, EnterRule> enterRules_;
};

}  // namespace tessary::ui
