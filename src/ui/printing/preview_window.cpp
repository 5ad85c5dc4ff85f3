/*
 * Shows a report as plain text with buttons, a find field and shortcut keys, and hands the text to
 * a ReportPrinter. showReport puts in the first part and keeps the report in pending_, from which
 * a timer lets fillMore add the rest until filled_ reaches its end. findNext and the box's
 * selection signal share finding_ and selectionIsFound_, by which printShownText tells a match
 * from a selection made by hand.
 */
#include "ui/printing/preview_window.h"

#include <QAction>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollBar>
#include <QTextCursor>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

#include "ui/printing/sheet_layout.h"
#include "ui/printing/sheet_painter.h"
#include "ui/printing/twips.h"

namespace tessary::ui {
namespace {

// Measures are in twips, 1440 to the inch: at 96 dots per inch 15 make a pixel, so a button of 375
// is 25 pixels wide.
constexpr int kWindowWidth = 14880;
constexpr int kWindowHeight = 7125;
constexpr int kButtonSize = 375;
constexpr int kTextTop = 360;
constexpr int kTextWidth = 14775;
constexpr int kTextHeight = 6735;
// What resizeEvent takes off the framed window's size to get the text box's; the height's share
// includes the strip above the box.
constexpr int kWidthAllowance = 100;
constexpr int kHeightAllowance = 1000;
constexpr int kFindGap = 240;
constexpr int kFindWidth = 3600;
// About five hundred segments of the report go in at once; a longer report
// follows part by part.
constexpr qsizetype kLinesPerPart = 1000;

QToolButton* PictureButton(QWidget* parent, const char* name, const char* picture,
                           const QString& toolTip) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(QIcon(QStringLiteral(":/printing/icons/%1.svg").arg(QLatin1String(picture))));
    button->setToolTip(toolTip);
    // The button shows a picture only, so the tool tip's text also names it to screen readers.
    button->setAccessibleName(toolTip);
    button->setAutoRaise(true);
    return button;
}

QLabel* NamedLabel(QWidget* parent, const char* name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

}  // namespace

PreviewWindow::PreviewWindow(ReportPrinter& printer, QWidget* parent)
    : QWidget(parent, Qt::Window),
      printer_(printer),
      PrintFile(PictureButton(this, "PrintFile", "print", QStringLiteral("Print Data"))),
      ExitCmd(PictureButton(this, "ExitCmd", "exit", QStringLiteral("Exit"))),
      findLabel_(NamedLabel(this, "FindLabel", QStringLiteral("Find:"))),
      findText_(new QLineEdit(this)),
      findStatus_(NamedLabel(this, "FindStatus", {})),
      RichTextBox1(new QPlainTextEdit(this)),
      filler_(new QTimer(this)) {
    setObjectName(QStringLiteral("PrintPreview"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromUtf8(kPreviewCaption.data(), kPreviewCaption.size()));

    const int button = twips(kButtonSize);
    PrintFile->setGeometry(0, 0, button, button);
    // Four fifths leave a margin around the picture: 20 pixels in a button of 25.
    PrintFile->setIconSize(QSize(button, button) * 4 / 5);
    ExitCmd->setGeometry(button, 0, button, button);
    ExitCmd->setIconSize(QSize(button, button) * 4 / 5);

    placeFindField(button);

    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    RichTextBox1->setReadOnly(true);
    RichTextBox1->setLineWrapMode(QPlainTextEdit::NoWrap);
    RichTextBox1->setFont(ReportFont());
    // Qt takes the tab stop in pixels, so it is measured from the box's font, which must be set
    // before this.
    RichTextBox1->setTabStopDistance(
        QFontMetricsF(RichTextBox1->font()).horizontalAdvance(QLatin1Char(' ')) * kTabColumns);
    RichTextBox1->setPlainText(QString::fromUtf8(kNoDataText.data(), kNoDataText.size()));
    RichTextBox1->setGeometry(0, twips(kTextTop), twips(kTextWidth), twips(kTextHeight));

    // Each change of selection is marked by who made it: findNext holds finding_ true while it
    // searches, and at other times the change counts as made by hand.
    connect(RichTextBox1, &QPlainTextEdit::selectionChanged, this,
            [this] { selectionIsFound_ = finding_; });
    connect(PrintFile, &QToolButton::clicked, this, &PreviewWindow::printShownText);
    connect(ExitCmd, &QToolButton::clicked, this, &QWidget::close);

    addKey(QKeySequence(Qt::CTRL | Qt::Key_Home), &PreviewWindow::firstLine);
    addKey(QKeySequence(Qt::CTRL | Qt::Key_End), &PreviewWindow::lastLine);
    addKey(QKeySequence(Qt::CTRL | Qt::Key_F), &PreviewWindow::focusFind);
    addKey(QKeySequence(Qt::Key_F3), &PreviewWindow::findNext);

    // An interval of 0 fires once per pass of the event loop, so waiting input and painting get
    // their turn between two parts.
    filler_->setInterval(0);
    connect(filler_, &QTimer::timeout, this, &PreviewWindow::fillMore);

    resize(twips(kWindowWidth), twips(kWindowHeight));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
    RichTextBox1->setFocus();
}

// The find field follows the buttons along the top strip, `button` pixels
// high.
void PreviewWindow::placeFindField(int button) {
    findText_->setObjectName(QStringLiteral("FindText"));
    findText_->setToolTip(
        QStringLiteral("Text to find, such as a station or a lining (Ctrl+F; F3 finds again)"));
    findLabel_->setBuddy(findText_);
    // At 96 dots per inch the label starts at 2 * 25 + 16 = 66 pixels, a gap of 240 twips after
    // the two buttons.
    int x = 2 * button + twips(kFindGap);
    const int labelWidth = findLabel_->sizeHint().width();
    findLabel_->setGeometry(x, 0, labelWidth, button);
    x += labelWidth + twips(kFindGap) / 4;
    findText_->setGeometry(x, (button - findText_->sizeHint().height()) / 2, twips(kFindWidth),
                           findText_->sizeHint().height());
    x += twips(kFindWidth) + twips(kFindGap) / 2;
    // The label is empty at first, so its width is measured from the text it may have to show
    // later.
    findStatus_->setGeometry(
        x, 0,
        findStatus_->fontMetrics().horizontalAdvance(QString::fromLatin1(kNotFoundText)) +
            twips(kFindGap),
        button);
    connect(findText_, &QLineEdit::returnPressed, this, &PreviewWindow::findNext);
}

int PreviewWindow::twips(int length) const {
    // The horizontal resolution serves for heights too, so that proportions stay the same.
    return TwipsToPixels(length, logicalDpiX());
}

void PreviewWindow::addKey(const QKeySequence& key, void (PreviewWindow::*handler)()) {
    auto* action = new QAction(this);
    action->setShortcut(key);
    // The window's context lets the key work while a child widget has the focus; the action must
    // also be added to the window to be heard at all.
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
    connect(action, &QAction::triggered, this, handler);
}

// Without the CRs, "a\r\nb" becomes "a\nb", the form in which partEnd looks for line ends.
QString PreviewText(const std::string& report) {
    QString text = QString::fromStdString(report);
    text.remove(QLatin1Char('\r'));
    return text;
}

// May be called while an earlier report is still going in: the new text replaces both pending_ and
// what the box shows, and filling starts over. Of 2500 lines, 1000 show at once and fillMore adds
// the rest in two steps.
void PreviewWindow::showReport(QString text) {
    pending_ = std::move(text);
    filled_ = partEnd(0);
    RichTextBox1->setPlainText(pending_.left(filled_));
    if (filled_ < pending_.size()) {
        // Until the last part is in, the box's text is only the beginning of the report, and that
        // is what Print would take.
        PrintFile->setEnabled(false);
        filler_->start();
    } else {
        // The timer may still be running for a longer report that this one replaces.
        filler_->stop();
        pending_.clear();
        PrintFile->setEnabled(true);
    }
}

// Just after the line end that closes the part starting at `from`.
qsizetype PreviewWindow::partEnd(qsizetype from) const {
    // With fewer line ends left than a part holds, the part runs to the end of the text. Thus
    // "a\nb" from 0 finds one line end, goes on from 2, finds none and gives 3.
    qsizetype end = from;
    for (qsizetype line = 0; line < kLinesPerPart; ++line) {
        end = pending_.indexOf(QLatin1Char('\n'), end);
        if (end < 0) {
            return pending_.size();
        }
        ++end;
    }
    return end;
}

void PreviewWindow::fillMore() {
    const qsizetype end = partEnd(filled_);
    // A cursor of its own adds the text without replacing what is selected in the box. The part
    // before ended just after a line end, so this one begins on the empty last line.
    QTextCursor atEnd(RichTextBox1->document());
    atEnd.movePosition(QTextCursor::End);
    atEnd.insertText(QStringView(pending_).sliced(filled_, end - filled_).toString());
    filled_ = end;
    if (filled_ >= pending_.size()) {
        filler_->stop();
        // filling() goes by pending_, so emptying it is what reports the end.
        pending_.clear();
        PrintFile->setEnabled(true);
    }
}

void PreviewWindow::printShownText() {
    const QTextCursor cursor = RichTextBox1->textCursor();
    QString text = RichTextBox1->toPlainText();
    // A match left by Find does not count, so Print after a search still takes the whole text.
    if (cursor.hasSelection() && !selectionIsFound_) {
        text = cursor.selectedText();
        // Qt's selectedText separates lines by U+2029 instead of LF; this gives it the same line
        // ends as toPlainText.
        text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
        text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    }
    // The preview stays open in front: its questions and its progress must
    // not leave the main window over it.
    printer_.print({text.toStdString()}, pdfName_, this, SheetFit::RunOn, [this](PrintOutcome) {
        raise();
        activateWindow();
    });
}

void PreviewWindow::firstLine() {
    RichTextBox1->moveCursor(QTextCursor::Start);
    RichTextBox1->ensureCursorVisible();
}

void PreviewWindow::lastLine() {
    RichTextBox1->moveCursor(QTextCursor::End);
    // Going back to the start of the line keeps its left edge in view, since long lines do not
    // wrap.
    RichTextBox1->moveCursor(QTextCursor::StartOfBlock);
    RichTextBox1->ensureCursorVisible();
}

void PreviewWindow::focusFind() {
    findText_->setFocus(Qt::ShortcutFocusReason);
    findText_->selectAll();
}

void PreviewWindow::findNext() {
    const QString wanted = findText_->text();
    if (wanted.isEmpty()) {
        focusFind();
        return;
    }
    // Kept because a search that starts over moves the cursor to the top and loses the selection.
    const QTextCursor before = RichTextBox1->textCursor();
    const bool beforeWasFound = selectionIsFound_;
    // Stays true until the function returns, so the selection signals of all the moves below count
    // as Find's.
    const QScopedValueRollback marking(finding_, true);
    bool found = RichTextBox1->find(wanted);
    if (!found) {
        // The second search covers the whole text, so a sole match that is already selected is
        // found again.
        RichTextBox1->moveCursor(QTextCursor::Start);
        found = RichTextBox1->find(wanted);
    }
    if (!found) {
        // A selection made by hand stays one.
        RichTextBox1->setTextCursor(before);
        // Must follow setTextCursor, whose signal would mark the restored selection as a match
        // while finding_ is true.
        selectionIsFound_ = beforeWasFound;
    }
    findStatus_->setText(found ? QString() : QString::fromLatin1(kNotFoundText));
}

// The window's measures include its frame, as the allowances assume.
void PreviewWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const QSize frame = frameGeometry().size();
    // A window smaller than the allowances gives an empty box, not a negative size.
    RichTextBox1->resize(std::max(0, frame.width() - twips(kWidthAllowance)),
                         std::max(0, frame.height() - twips(kHeightAllowance)));
}

}  // namespace tessary::ui
