/*
 * Shows the report in a read-only text box under two picture buttons, and sends the selection or
 * the whole text to the shared printer. Sizes are kept in twips and turned into pixels by the
 * screen's resolution. The constructor lays everything out once; after that each resize event fits
 * the text box to the window, while the buttons stay where they are.
 */
#include "ui/dialogs/preview_window.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextCursor>
#include <QToolButton>
#include <algorithm>

#include "ui/dialogs/sheet_layout.h"
#include "ui/dialogs/sheet_painter.h"
#include "ui/dialogs/twips.h"

namespace tessary::ui {
namespace {

constexpr int kWindowWidth = 14880;
constexpr int kWindowHeight = 7125;
constexpr int kButtonSize = 375;
constexpr int kTextTop = 360;
constexpr int kTextWidth = 14775;
constexpr int kTextHeight = 6735;
constexpr int kWidthAllowance = 100;
constexpr int kHeightAllowance = 1000;

QToolButton* PictureButton(QWidget* parent, const char* name, const char* picture,
                           const QString& toolTip) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(QIcon(QStringLiteral(":/dialogs/icons/%1.svg").arg(QLatin1String(picture))));
    button->setToolTip(toolTip);
    button->setAccessibleName(toolTip);
    button->setAutoRaise(true);
    return button;
}

}  // namespace

PreviewWindow::PreviewWindow(ReportPrinter& printer, QWidget* parent)
    : QWidget(parent, Qt::Window),
      printer_(printer),
      PrintFile(PictureButton(this, "PrintFile", "print", QStringLiteral("Print Data"))),
      ExitCmd(PictureButton(this, "ExitCmd", "exit", QStringLiteral("Exit"))),
      RichTextBox1(new QPlainTextEdit(this)) {
    setObjectName(QStringLiteral("PrintPreview"));
    // Closing deletes the window, so whoever keeps a pointer to it needs one that notices, such as
    // a QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromUtf8(kPreviewCaption.data(), kPreviewCaption.size()));

    // A twip is 1/1440 inch: at 96 dots per inch 375 twips make a button of 25 pixels, with an
    // icon of 25 * 4 / 5 = 20.
    const int button = Twips(kButtonSize);
    PrintFile->setGeometry(0, 0, button, button);
    PrintFile->setIconSize(QSize(button, button) * 4 / 5);
    ExitCmd->setGeometry(button, 0, button, button);
    ExitCmd->setIconSize(QSize(button, button) * 4 / 5);

    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    RichTextBox1->setReadOnly(true);
    RichTextBox1->setLineWrapMode(QPlainTextEdit::NoWrap);
    RichTextBox1->setFont(ReportFont());
    // Qt takes the tab distance in pixels, so it is measured from the box's font and must follow
    // setFont.
    RichTextBox1->setTabStopDistance(
        QFontMetricsF(RichTextBox1->font()).horizontalAdvance(QLatin1Char(' ')) * kTabColumns);
    RichTextBox1->setPlainText(QString::fromUtf8(kNoDataText.data(), kNoDataText.size()));
    RichTextBox1->setGeometry(0, Twips(kTextTop), Twips(kTextWidth), Twips(kTextHeight));

    connect(PrintFile, &QToolButton::clicked, this, &PreviewWindow::PrintFile_Click);
    connect(ExitCmd, &QToolButton::clicked, this, &QWidget::close);

    resize(Twips(kWindowWidth), Twips(kWindowHeight));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

// The horizontal resolution serves for heights as well as widths.
int PreviewWindow::Twips(int twips) const {
    return TwipsToPixels(twips, logicalDpiX());
}

void PreviewWindow::ShowReport(const std::string& text) {
    QString shown = QString::fromStdString(text);
    // Lines may end in CR LF or LF; without the CRs, both forms leave a bare LF in the box.
    shown.remove(QLatin1Char('\r'));
    RichTextBox1->setPlainText(shown);
}

void PreviewWindow::PrintFile_Click() {
    const QTextCursor cursor = RichTextBox1->textCursor();
    QString text = RichTextBox1->toPlainText();
    if (cursor.hasSelection()) {
        // Qt separates the lines of a selection with U+2029 instead of a line feed, so these marks
        // are turned back into LF to match what toPlainText gives.
        text = cursor.selectedText();
        text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
        text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    }
    printer_.Print({text.toStdString()}, pdfName_);
}

// The window's measures include its frame, as the allowances assume.
void PreviewWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const QSize frame = frameGeometry().size();
    // A window smaller than an allowance gives 0 here, not a negative size. This replaces the size
    // set in the constructor as soon as the first resize event arrives.
    RichTextBox1->resize(std::max(0, frame.width() - Twips(kWidthAllowance)),
                         std::max(0, frame.height() - Twips(kHeightAllowance)));
}

}  // namespace tessary::ui
