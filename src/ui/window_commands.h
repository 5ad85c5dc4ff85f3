#pragma once

#include <QString>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <vector>

class QAction;
class QFrame;
class QMenu;
class QMenuBar;
class QWidget;

namespace tessary::ui {

// The window's commands. Each is one QAction: its menu entry and its picture
// button run it, and a button is enabled exactly when its command is.
enum class Command {
    NewProject,
    LoadProject,
    SaveProject,
    ViewReport,
    PrintReport,
    ImportSegments,
    ExportResults,
    ExportDesignSheets,
    Exit,
    NewRecord,
    Calculate,
    CustomDesign,
    PreviousRecord,
    NextRecord,
    FlipDisplay,
    SegmentDetails,
    SegmentList,
    GoToSegment,
    UserGuide,
    About,
};

inline constexpr std::size_t kCommandCount = 20;

enum class RowAlignment { Left, Centre };

// The actions of the commands, owned by the window.
class CommandActions {
  public:
    // Each action with its caption, shortcut, picture and tool tip.
    explicit CommandActions(QWidget& window);

    [[nodiscard]] QAction* operator[](Command command) const;
    [[nodiscard]] std::vector<QAction*> all() const;

    // A menu of the bar holding the commands in order; nullopt stands for a
    // separator.
    QMenu* addMenu(QMenuBar& bar, const char* name, const QString& caption,
                   std::initializer_list<std::optional<Command>> entries) const;
    // A framed row of picture buttons, each taking its command's action.
    QFrame* buttonRow(QWidget* parent, const char* name, std::initializer_list<Command> commands,
                      RowAlignment alignment) const;

  private:
    std::array<QAction*, kCommandCount> actions_{};
};

}  // namespace tessary::ui
