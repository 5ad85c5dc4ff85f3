/*
 * Builds the About dialog: a picture beside a column of wrapped labels, with OK and System buttons
 * underneath. A helper makes each label with the same width and wrapping, and another stacks them
 * into a layout that the constructor places in the dialog. OK closes the dialog and thereby
 * deletes it, while System hands over to the shared starter and prompts and leaves the dialog
 * open.
 */
#include "ui/help/about_box.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/help/identity_labels.h"

namespace tessary::ui {
namespace {

// A set width lets each wrapped label know its height.
constexpr int kTextWidth = 380;

// The label belongs to the parent from the start, so it is freed with the box even before a layout
// holds it.
QLabel* Label(QWidget* parent, const char* name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    label->setFixedWidth(kTextWidth);
    return label;
}

// The program's name and version, what it does, its maker and the
// designer's responsibility, top to bottom.
QVBoxLayout* TextColumn(QWidget* box) {
    auto* title = Label(box, "lblTitle", ProgramTitle());
    QFont titleFont = title->font();
    // The title grows with the font in use instead of having a size of its own: a 10 point font
    // gives a 16 point title.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    titleFont.setBold(true);
    title->setFont(titleFont);

    auto* disclaimer = Label(
        box, "lblDisclaimer",
        QStringLiteral("Warning: Tessary is a design aid. Its recommendations rest on the inputs "
                       "entered and on the tractive-force method alone; the designer remains "
                       "responsible for checking every lining against the project's site "
                       "conditions and the design guidance in force."));
    disclaimer->setFrameShape(QFrame::StyledPanel);
    disclaimer->setMargin(6);

    auto* text = new QVBoxLayout;
    text->addWidget(title);
    text->addWidget(Label(box, "lblVersion", VersionLabel()));
    text->addWidget(Label(box, "lblDescription",
                          QStringLiteral("Lining design of roadside drainage ditches by the "
                                         "tractive-force method: grass, glass fiber mat, soil "
                                         "reinforcing mat, riprap and concrete paving.")));
    text->addWidget(Label(box, "lblDate", QStringLiteral("Released 14 March 2025")));
    text->addWidget(Label(box, "lblCompany", QStringLiteral("Tessary project")));
    text->addWidget(
        Label(box, "lblContact", QStringLiteral("Questions and reports: tessary@example.org")));
    text->addSpacing(8);
    text->addWidget(disclaimer);
    return text;
}

}  // namespace

// The starter and the prompts are kept as references and used when System is clicked, so both must
// outlive the box.
AboutBox::AboutBox(ProgramStarter& starter, Prompts& prompts, QWidget* parent)
    : QDialog(parent),
      starter_(starter),
      prompts_(prompts),
      cmdOK(new QPushButton(QStringLiteral("OK"), this)),
      cmdSysInfo(new QPushButton(QStringLiteral("&System"), this)) {
    setObjectName(QStringLiteral("frmAbout"));
    // Closing deletes the object, so it has to be created with new and nobody may keep a plain
    // pointer to it past that moment.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowTitle(QStringLiteral("About ") + ProgramTitle());
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    cmdOK->setDefault(true);

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("picIcon"));
    picture->setPixmap(QIcon(QString::fromLatin1(kProgramIcon)).pixmap(64, 64));
    // The text column is taller than the picture; top alignment keeps the picture level with the
    // title instead of centred.
    picture->setAlignment(Qt::AlignTop);

    auto* text = TextColumn(this);

    auto* body = new QHBoxLayout;
    body->addWidget(picture);
    // The column comes back without a parent, and adding it here hands it to the outer layout. The
    // stretch of 1 gives the text any spare width.
    body->addLayout(text, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdSysInfo);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addLayout(buttons);
    // Ties the dialog to the size its contents ask for, so the user cannot resize it and the fixed
    // width labels always fit.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdSysInfo, &QPushButton::clicked, this,
            [this] { StartSystemInformation(starter_, prompts_); });
}

}  // namespace tessary::ui
