#pragma once

#include <QWidget>

class QListWidget;
class QTextBrowser;

namespace tessary::ui {

// The user guide, compiled into the program, with its chapters listed beside
// it. Shown without blocking the main window; it deletes itself when closed.
class UserGuideWindow final : public QWidget {
    Q_OBJECT

  public:
    explicit UserGuideWindow(QWidget* parent = nullptr);

    [[nodiscard]] QTextBrowser* guide() const { return guide_; }
    [[nodiscard]] QListWidget* contents() const { return contents_; }

  private:
    void listChapters();
    void goToChapter(int position);

    QListWidget* contents_;
    QTextBrowser* guide_;
};

}  // namespace tessary::ui
