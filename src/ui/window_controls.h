/*
 * Declares the set of pointers through which code reaches the main window's controls.
 * BuildWindowControls creates the widgets and returns the filled struct by value; until then each
 * pointer is null. Copies of the struct refer to the same widgets, and the pointers are valid only
 * as long as the window keeps those widgets. ResultLabels and FieldWidget group or look up
 * members, so that callers need not name each one.
 */
#pragma once

#include <array>

#include "engine/segment_fields.h"

// Forward declarations are enough here because the struct holds only pointers; a file that uses a
// control includes that control's Qt header itself.
class QAction;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMainWindow;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class QWidget;

namespace tessary::ui {

// Every control of the main window, named as the designer knows them. The
// widgets belong to the window through Qt's parent ownership.
struct WindowControls {
    // Toolbar
    QFrame* Frame4 = nullptr;
    QToolButton* NewProject = nullptr;
    QToolButton* LoadFile = nullptr;
    QToolButton* SaveFile = nullptr;
    QToolButton* ViewFile = nullptr;
    QToolButton* PrintFile = nullptr;
    QToolButton* ExitCmd = nullptr;
    QToolButton* HelpFile = nullptr;

    // Header frame
    QGroupBox* Frame3 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* pn = nullptr;
    QLabel* Label3 = nullptr;
    QComboBox* co = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* drp = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* lsl = nullptr;
    QLabel* Label5 = nullptr;
    QLineEdit* usl = nullptr;
    QLabel* EntryDate = nullptr;
    QLabel* Label22 = nullptr;
    QPlainTextEdit* ProjectDesc = nullptr;

    // Segment frame
    QGroupBox* Frame1 = nullptr;
    QLabel* Label11 = nullptr;
    QLineEdit* ilsl = nullptr;
    QLabel* Label10 = nullptr;
    QLineEdit* iusl = nullptr;
    QLabel* Label13 = nullptr;
    QLineEdit* da = nullptr;
    QLabel* Label14 = nullptr;
    QLineEdit* q = nullptr;
    QLabel* Label15 = nullptr;
    QLineEdit* s = nullptr;
    QLabel* Label16 = nullptr;
    QLineEdit* ei = nullptr;
    QLabel* Label20 = nullptr;
    QLineEdit* b = nullptr;
    QLabel* Label19 = nullptr;
    QLineEdit* z1 = nullptr;
    QLabel* Label18 = nullptr;
    QLineEdit* z2 = nullptr;
    QLabel* Label17 = nullptr;
    QComboBox* cg = nullptr;
    QLabel* Label9 = nullptr;
    QComboBox* side = nullptr;
    // Label12 and lining start out hidden, and Label12 also disabled.
    QLabel* Label12 = nullptr;
    QComboBox* lining = nullptr;
    QLabel* RuffCoeV = nullptr;
    QLabel* VelocityV = nullptr;
    QLabel* DeepV = nullptr;
    QLabel* DpV = nullptr;
    QLabel* D50V = nullptr;
    QLabel* TypeV = nullptr;
    // Lies in the same place as the six labels above and covers them while it is shown.
    QPlainTextEdit* screen = nullptr;

    // Command strip
    QFrame* Frame2 = nullptr;
    QToolButton* MakeChanges = nullptr;
    QToolButton* NewChannel = nullptr;
    QToolButton* OKCmd = nullptr;
    QToolButton* BackBttn = nullptr;
    QToolButton* ForwardBttn = nullptr;
    QToolButton* SoftBttn1 = nullptr;
    QPushButton* PrintCmd = nullptr;

    // Menus
    QMenu* fileCmd = nullptr;
    QAction* newCmd = nullptr;
    QAction* loadCmd = nullptr;
    QAction* saveCmd = nullptr;
    QAction* viewCmd = nullptr;
    QAction* printerCmd = nullptr;
    QAction* unloadCmd = nullptr;
    QMenu* opCmd = nullptr;
    QAction* newSeg = nullptr;
    QAction* compCmd = nullptr;
    QAction* typeCmd = nullptr;
    QAction* prevCmd = nullptr;
    QAction* nextCmd = nullptr;
    QAction* dispCmd = nullptr;
    QMenu* helpCmd = nullptr;
    QAction* userCmd = nullptr;
    QAction* aboutCmd = nullptr;

    // Status bar panels 1 to 3
    std::array<QLabel*, 3> statusPanel{};

    // The order matches the labels from top to bottom on the window. The array is a copy of the
    // pointers, so changing it leaves the struct alone.
    [[nodiscard]] std::array<QLabel*, 6> ResultLabels() const {
        return {RuffCoeV, VelocityV, DeepV, DpV, D50V, TypeV};
    }
    // Gives one of the nine line edits or three combos, as their common base class; null for a
    // value that is no listed field.
    [[nodiscard]] QWidget* FieldWidget(InputField field) const;
};

// Builds the controls, menus and status bar into the window.
WindowControls BuildWindowControls(QMainWindow& window);

}  // namespace tessary::ui
