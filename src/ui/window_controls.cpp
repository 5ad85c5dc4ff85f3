/*
 * Creates the main window's widgets, lays them out and returns pointers to them; it connects no
 * signals, so nothing here reacts to a click. BuildWindowControls is the entry point: it registers
 * the pictures, then passes one WindowControls by reference through the frame, menu and status bar
 * builders, and each fills its own part. The small factories at the top create, name and style
 * single controls for these builders. FieldWidget later leads from an InputField back to the
 * control that holds it.
 */
#include "ui/window_controls.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

// The pictures are compiled into this library; a static library needs them
// registered by hand.
static void RegisterPictures() {
    // This macro declares a function in the scope where it is used, so it must stand outside any
    // namespace; hence this function comes before tessary::ui opens.
    Q_INIT_RESOURCE(icons);
}

namespace tessary::ui {
namespace {

constexpr int kPictureSize = 32;

// Returns the pointer with its own type, so that creating, naming and assigning fit in one
// expression. The name passed for a WindowControls member is the member's own, so findChild finds
// the widget under the same name.
template <typename Widget>
Widget* Named(Widget* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// The picture name completes the resource path: "save" gives :/icons/save.svg. Since the button
// shows no text, its tool tip also serves as the accessible name for screen readers.
QToolButton* PictureButton(QWidget* parent, const char* name, const char* picture,
                           const QString& toolTip) {
    auto* button = Named(new QToolButton(parent), name);
    button->setIcon(QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(picture))));
    button->setIconSize(QSize(kPictureSize, kPictureSize));
    button->setToolTip(toolTip);
    button->setAccessibleName(toolTip);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    return button;
}

QLabel* Label(QWidget* parent, const char* name, const QString& caption) {
    return Named(new QLabel(caption, parent), name);
}

// The empty-field message quotes the same caption.
QLabel* FieldCaptionLabel(QWidget* parent, const char* name, InputField field) {
    const std::string_view caption = FieldCaption(field);
    return Label(parent, name,
                 QString::fromLatin1(caption.data(), static_cast<qsizetype>(caption.size())));
}

QLineEdit* OneLineBox(QWidget* parent, const char* name, const QString& text = {}) {
    auto* box = Named(new QLineEdit(text, parent), name);
    box->setAlignment(Qt::AlignRight);
    return box;
}

QComboBox* EditableCombo(QWidget* parent, const char* name, const QStringList& items,
                         const QString& text) {
    auto* combo = Named(new QComboBox(parent), name);
    // Must come first: it creates the line edit that the completer and the text belong to. It also
    // installs a default completer, so clearing the completer any earlier would have no effect.
    combo->setEditable(true);
    // Typing a text that is not in the list must not add it to the list.
    combo->setInsertPolicy(QComboBox::NoInsert);
    // What is typed stays as typed: no completion from the list.
    combo->setCompleter(nullptr);
    combo->addItems(items);
    // Follows addItems, because filling an empty combo selects its first entry and would overwrite
    // a text set before.
    combo->setEditText(text);
    return combo;
}

// Works on a copy of the current font, so family and size are kept. Even a normal weight is then
// fixed on the widget, which stops following its parent's weight.
void SetBold(QWidget* widget, bool bold) {
    QFont font = widget->font();
    font.setBold(bold);
    widget->setFont(font);
}

// Labels draw with WindowText and input boxes with Text, so setting both lets one function colour
// either kind.
void SetTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}

// A frame's caption is bold; the controls inside it are not unless named so.
void BoldCaptionOnly(QGroupBox* frame) {
    // Children inherit the frame's font, so the loop has to undo the bold for each of them.
    // findChildren searches every level but sees only widgets that exist already: call this once
    // the frame is filled, and make bold exceptions afterwards.
    SetBold(frame, true);
    for (QWidget* child : frame->findChildren<QWidget*>()) {
        SetBold(child, false);
    }
}

QFrame* BuildToolbar(QWidget* parent, WindowControls& c) {
    c.Frame4 = Named(new QFrame(parent), "Frame4");
    c.Frame4->setFrameShape(QFrame::StyledPanel);
    auto* row = new QHBoxLayout(c.Frame4);
    row->setContentsMargins(4, 2, 4, 2);
    c.NewProject = PictureButton(c.Frame4, "NewProject", "new-project", "New Project");
    c.LoadFile = PictureButton(c.Frame4, "LoadFile", "load-project", "Load Project");
    c.SaveFile = PictureButton(c.Frame4, "SaveFile", "save", "Save");
    c.ViewFile = PictureButton(c.Frame4, "ViewFile", "view-report", "View Report");
    c.PrintFile = PictureButton(c.Frame4, "PrintFile", "print-report", "Print Report");
    c.ExitCmd = PictureButton(c.Frame4, "ExitCmd", "exit", "Exit");
    c.HelpFile = PictureButton(c.Frame4, "HelpFile", "help", "Help");
    for (QToolButton* button :
         {c.NewProject, c.LoadFile, c.SaveFile, c.ViewFile, c.PrintFile, c.ExitCmd, c.HelpFile}) {
        row->addWidget(button);
    }
    row->addStretch();
    return c.Frame4;
}

QGroupBox* BuildHeaderFrame(QWidget* parent, WindowControls& c) {
    c.Frame3 =
        Named(new QGroupBox(QStringLiteral("General Project Information"), parent), "Frame3");
    auto* grid = new QGridLayout(c.Frame3);
    c.Label2 = Label(c.Frame3, "Label2", "Project Number:");
    c.pn = OneLineBox(c.Frame3, "pn");
    c.Label3 = Label(c.Frame3, "Label3", "County:");
    c.co = EditableCombo(c.Frame3, "co", {}, {});
    c.Label1 = Label(c.Frame3, "Label1", "Design Return Period (years):");
    c.drp = OneLineBox(c.Frame3, "drp", "25");
    c.Label4 = Label(c.Frame3, "Label4", "Lower Station Limit");
    c.lsl = OneLineBox(c.Frame3, "lsl");
    c.Label5 = Label(c.Frame3, "Label5", "Upper Station Limit");
    c.usl = OneLineBox(c.Frame3, "usl");
    const std::array<std::pair<QLabel*, QWidget*>, 5> rows = {{{c.Label2, c.pn},
                                                               {c.Label3, c.co},
                                                               {c.Label1, c.drp},
                                                               {c.Label4, c.lsl},
                                                               {c.Label5, c.usl}}};
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        grid->addWidget(rows[i].first, i, 0);
        grid->addWidget(rows[i].second, i, 1);
    }
    c.EntryDate = Label(c.Frame3, "EntryDate", "Last Entry Date:");
    c.Label22 = Label(c.Frame3, "Label22", "Project Description:");
    c.ProjectDesc = Named(new QPlainTextEdit(c.Frame3), "ProjectDesc");
    c.ProjectDesc->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    c.ProjectDesc->setTabChangesFocus(true);
    grid->addWidget(c.EntryDate, 0, 3);
    grid->addWidget(c.Label22, 1, 3);
    // Spans rows 2 to 4, so it ends level with the last of the five inputs on the left; a sixth
    // row there would need a span of 4 here.
    grid->addWidget(c.ProjectDesc, 2, 3, 3, 1);
    // Column 2 stays empty as a gap. Spare width is shared 2 to 3 between columns 1 and 3, so 500
    // extra pixels become about 200 and 300.
    grid->setColumnMinimumWidth(2, 24);
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(3, 3);
    BoldCaptionOnly(c.Frame3);
    return c.Frame3;
}

// Puts the six result labels and the text log into one grid cell, so that either can be seen in
// the same place. At the start the labels show, because the log is hidden.
QWidget* BuildResultArea(QWidget* parent, WindowControls& c) {
    auto* area = new QWidget(parent);
    auto* stack = new QGridLayout(area);
    stack->setContentsMargins(0, 0, 0, 0);
    auto* labels = new QWidget(area);
    auto* column = new QVBoxLayout(labels);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    // Holds the addresses of the members, as the labels do not exist yet; the loop creates each
    // label and stores it in c through that address. The order, top to bottom, is the one
    // ResultLabels returns.
    const std::array<std::pair<QLabel**, const char*>, 6> names = {{{&c.RuffCoeV, "RuffCoeV"},
                                                                    {&c.VelocityV, "VelocityV"},
                                                                    {&c.DeepV, "DeepV"},
                                                                    {&c.DpV, "DpV"},
                                                                    {&c.D50V, "D50V"},
                                                                    {&c.TypeV, "TypeV"}}};
    // A label without text would shrink, so each gets a minimum height of one text line plus 8
    // pixels.
    for (const auto& [label, name] : names) {
        *label = Label(labels, name, {});
        (*label)->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        (*label)->setMinimumHeight((*label)->fontMetrics().height() + 8);
        column->addWidget(*label);
    }
    c.screen = Named(new QPlainTextEdit(area), "screen");
    c.screen->setReadOnly(true);
    c.screen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette palette = c.screen->palette();
    palette.setColor(QPalette::Base, Qt::black);
    palette.setColor(QPalette::Text, QColor(0, 255, 0));
    c.screen->setPalette(palette);
    c.screen->setFont(QFont(QStringLiteral("DejaVu Sans Mono")));
    // The log lies in the same cell as the labels, on top of them.
    stack->addWidget(labels, 0, 0);
    stack->addWidget(c.screen, 0, 0);
    c.screen->raise();
    c.screen->hide();
    return area;
}

QGroupBox* BuildSegmentFrame(QWidget* parent, WindowControls& c) {
    c.Frame1 =
        Named(new QGroupBox(QStringLiteral(" Channel Design Criteria and Result Recommendation:"),
                            parent),
              "Frame1");
    auto* columns = new QHBoxLayout(c.Frame1);
    auto* left = new QGridLayout;
    // Each entry ties a label and a box to the InputField whose caption they carry. The order is
    // the one from top to bottom and, because Qt's default Tab order follows creation, also the
    // one in which Tab reaches the boxes.
    const std::array<std::tuple<QLabel**, const char*, InputField, QLineEdit**, const char*>, 9>
        inputs = {{{&c.Label11, "Label11", InputField::ilsl, &c.ilsl, "ilsl"},
                   {&c.Label10, "Label10", InputField::iusl, &c.iusl, "iusl"},
                   {&c.Label13, "Label13", InputField::da, &c.da, "da"},
                   {&c.Label14, "Label14", InputField::q, &c.q, "q"},
                   {&c.Label15, "Label15", InputField::s, &c.s, "s"},
                   {&c.Label16, "Label16", InputField::ei, &c.ei, "ei"},
                   {&c.Label20, "Label20", InputField::b, &c.b, "b"},
                   {&c.Label19, "Label19", InputField::z1, &c.z1, "z1"},
                   {&c.Label18, "Label18", InputField::z2, &c.z2, "z2"}}};
    int row = 0;
    for (const auto& [label, labelName, field, box, boxName] : inputs) {
        *label = FieldCaptionLabel(c.Frame1, labelName, field);
        *box = OneLineBox(c.Frame1, boxName);
        left->addWidget(*label, row, 0);
        left->addWidget(*box, row, 1);
        ++row;
    }
    // After the nine inputs, row is 9: an empty row that takes the spare height and keeps the
    // inputs together at the top.
    left->setRowStretch(row, 1);

    auto* right = new QGridLayout;
    c.Label17 = FieldCaptionLabel(c.Frame1, "Label17", InputField::cg);
    c.cg = EditableCombo(c.Frame1, "cg", {"Trapezoidal"}, "Trapezoidal");
    c.cg->setToolTip(QStringLiteral("Right now, there is only one type."));
    c.Label9 = FieldCaptionLabel(c.Frame1, "Label9", InputField::side);
    c.side = EditableCombo(c.Frame1, "side", {"RT", "LT", "MED"}, "RT");
    c.Label12 = FieldCaptionLabel(c.Frame1, "Label12", InputField::lining);
    // These are the six codes that the command line accepts too. The combo is editable, so the
    // text read from it may be something else.
    c.lining = EditableCombo(c.Frame1, "lining",
                             {"GRASS", "BTGFM", "PSRM", "RRTP1", "RRTP3", "CONC"}, "GRASS");
    right->addWidget(c.Label17, 0, 0);
    right->addWidget(c.cg, 0, 1);
    right->addWidget(c.Label9, 1, 0);
    right->addWidget(c.side, 1, 1);
    right->addWidget(c.Label12, 2, 0);
    right->addWidget(c.lining, 2, 1);
    // The result area spans both columns of row 3, and that row alone stretches, so extra height
    // goes here and not between the combos.
    right->addWidget(BuildResultArea(c.Frame1, c), 3, 0, 1, 2);
    right->setRowStretch(3, 1);
    right->setColumnStretch(1, 1);

    columns->addLayout(left, 1);
    columns->addSpacing(16);
    columns->addLayout(right, 1);

    // Has to precede the SetBold calls for Label12 and TypeV, since it sets every child back to
    // normal weight.
    BoldCaptionOnly(c.Frame1);
    SetBold(c.Label12, true);
    SetTextColour(c.Label12, Qt::red);
    SetTextColour(c.lining, Qt::red);
    SetBold(c.TypeV, true);
    SetTextColour(c.TypeV, Qt::blue);
    c.Label12->setEnabled(false);  // greyed until the segment fields are first unlocked
    c.Label12->hide();
    c.lining->hide();
    return c.Frame1;
}

QFrame* BuildCommandStrip(QWidget* parent, WindowControls& c) {
    c.Frame2 = Named(new QFrame(parent), "Frame2");
    c.Frame2->setFrameShape(QFrame::StyledPanel);
    auto* row = new QHBoxLayout(c.Frame2);
    row->setContentsMargins(4, 2, 4, 2);
    row->addStretch();
    c.MakeChanges =
        PictureButton(c.Frame2, "MakeChanges", "custom-design", "Custom Design Channel");
    c.NewChannel = PictureButton(c.Frame2, "NewChannel", "new-record", "New Record");
    c.OKCmd = PictureButton(c.Frame2, "OKCmd", "calculate", "Calculate Data");
    c.BackBttn = PictureButton(c.Frame2, "BackBttn", "previous-record", "Previous Record");
    c.ForwardBttn = PictureButton(c.Frame2, "ForwardBttn", "next-record", "Next Record");
    c.SoftBttn1 = PictureButton(c.Frame2, "SoftBttn1", "flip-display", "Flip Display");
    for (QToolButton* button :
         {c.MakeChanges, c.NewChannel, c.OKCmd, c.BackBttn, c.ForwardBttn, c.SoftBttn1}) {
        row->addWidget(button);
    }
    c.PrintCmd = Named(new QPushButton(QStringLiteral("Print"), c.Frame2), "PrintCmd");
    c.PrintCmd->hide();
    row->addStretch();
    return c.Frame2;
}

QAction* MenuEntry(QMenu* menu, const char* name, const QString& caption, const char* shortcut) {
    QAction* action = Named(menu->addAction(caption), name);
    action->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
    return action;
}

// Each caption marks with & the letter its shortcut uses: "Save Pr&oject" goes with Ctrl+O, while
// Ctrl+S belongs to "New &Segment". Shortcuts have to differ across all three menus, as Qt
// triggers neither action when two share a key.
void BuildMenus(QMainWindow& window, WindowControls& c) {
    QMenuBar* bar = window.menuBar();
    c.fileCmd = Named(bar->addMenu(QStringLiteral("&File")), "fileCmd");
    c.newCmd = MenuEntry(c.fileCmd, "newCmd", "&New Project", "Ctrl+N");
    c.loadCmd = MenuEntry(c.fileCmd, "loadCmd", "&Load Project", "Ctrl+L");
    c.saveCmd = MenuEntry(c.fileCmd, "saveCmd", "Save Pr&oject", "Ctrl+O");
    c.fileCmd->addSeparator();
    c.viewCmd = MenuEntry(c.fileCmd, "viewCmd", "&View Report", "Ctrl+V");
    c.printerCmd = MenuEntry(c.fileCmd, "printerCmd", "&Print Report", "Ctrl+P");
    c.fileCmd->addSeparator();
    c.unloadCmd = MenuEntry(c.fileCmd, "unloadCmd", "&Exit", "Ctrl+E");

    c.opCmd = Named(bar->addMenu(QStringLiteral("&Options")), "opCmd");
    c.newSeg = MenuEntry(c.opCmd, "newSeg", "New &Segment", "Ctrl+S");
    c.compCmd = MenuEntry(c.opCmd, "compCmd", "&Compute", "Ctrl+C");
    c.typeCmd = MenuEntry(c.opCmd, "typeCmd", "Chan&ge Type", "Ctrl+G");
    c.opCmd->addSeparator();
    c.prevCmd = MenuEntry(c.opCmd, "prevCmd", "P&revious", "Ctrl+R");
    c.nextCmd = MenuEntry(c.opCmd, "nextCmd", "Nex&t", "Ctrl+T");
    c.opCmd->addSeparator();
    c.dispCmd = MenuEntry(c.opCmd, "dispCmd", "&Display", "Ctrl+D");

    c.helpCmd = Named(bar->addMenu(QStringLiteral("&Help")), "helpCmd");
    c.userCmd = MenuEntry(c.helpCmd, "userCmd", "&User Guide", "Ctrl+U");
    c.helpCmd->addSeparator();
    c.aboutCmd = MenuEntry(c.helpCmd, "aboutCmd", "&About", "Ctrl+A");
}

void BuildStatusBar(QMainWindow& window, WindowControls& c) {
    QStatusBar* bar = Named(window.statusBar(), "StatusBar2");
    bar->setSizeGripEnabled(true);
    // One factor per entry of statusPanel, so the two arrays must keep the same length. With 600
    // pixels to share, the panels get about 400, 100 and 100.
    const std::array<int, 3> stretch = {4, 1, 1};
    for (size_t i = 0; i < c.statusPanel.size(); ++i) {
        c.statusPanel[i] = new QLabel(bar);
        // Object names count from 1: statusPanel[0] is StatusPanel1.
        c.statusPanel[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i + 1));
        c.statusPanel[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        bar->addWidget(c.statusPanel[i], stretch[i]);
    }
}

}  // namespace

WindowControls BuildWindowControls(QMainWindow& window) {
    // Comes before the builders, whose picture buttons look up their icons in these resources.
    RegisterPictures();
    WindowControls c;
    auto* central = new QWidget(&window);
    auto* column = new QVBoxLayout(central);
    column->addWidget(BuildToolbar(central, c));
    column->addWidget(BuildHeaderFrame(central, c));
    // The only part with a stretch factor above 0, so it takes the extra height when the window
    // grows.
    column->addWidget(BuildSegmentFrame(central, c), 1);
    column->addWidget(BuildCommandStrip(central, c));
    // Keeps the toolbar at the top while the frames are hidden.
    column->addStretch(0);
    c.Frame4->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    c.Frame2->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    window.setCentralWidget(central);
    BuildMenus(window, c);
    BuildStatusBar(window, c);
    return c;
}

// Defined here, since converting a QLineEdit or QComboBox pointer to QWidget needs the full
// classes, which the header only declares. Without a default case, the compiler can warn about an
// InputField that has no case yet.
QWidget* WindowControls::FieldWidget(InputField field) const {
    switch (field) {
        case InputField::ilsl:
            return ilsl;
        case InputField::iusl:
            return iusl;
        case InputField::da:
            return da;
        case InputField::q:
            return q;
        case InputField::s:
            return s;
        case InputField::ei:
            return ei;
        case InputField::b:
            return b;
        case InputField::z1:
            return z1;
        case InputField::z2:
            return z2;
        case InputField::cg:
            return cg;
        case InputField::side:
            return side;
        case InputField::lining:
            return lining;
    }
    return nullptr;
}

}  // namespace tessary::ui
