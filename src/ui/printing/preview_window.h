#pragma once

#include <QString>
#include <QWidget>
#include <string>

#include "ui/printing/report_printer.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTimer;
class QToolButton;

namespace tessary::ui {

inline constexpr std::string_view kPreviewCaption = "Ditch Design Data View Window";
inline constexpr std::string_view kNoDataText = "No data available...";
inline constexpr char kNotFoundText[] = "Not found";

// A report text (CR LF or LF between lines) as the preview shows it.
[[nodiscard]] QString PreviewText(const std::string& report);

// The report preview: the report as fixed-pitch plain text, and a Print
// button that prints the text the designer selected if there is such,
// else the whole text (what Find selects is no selection to print).
// Ctrl+Home and Ctrl+End go to the first and last line, Ctrl+F to the find
// field, F3 finds again. It deletes itself when closed.
class PreviewWindow final : public QWidget {
    Q_OBJECT

  public:
    explicit PreviewWindow(ReportPrinter& printer, QWidget* parent = nullptr);

    // Replaces the text shown, LF between lines (PreviewText). A long report
    // goes in by parts from the event loop, so that the windows keep
    // answering; Print waits for the last part.
    void showReport(QString text);
    [[nodiscard]] bool filling() const { return !pending_.isEmpty(); }
    // The name the PDF dialog offers when there is no printer.
    void setPdfName(std::string name) { pdfName_ = std::move(name); }

    [[nodiscard]] QPlainTextEdit* textBox() const { return RichTextBox1; }

    void printShownText();
    // From the cursor on, starting over at the top when the end is reached.
    void findNext();

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    [[nodiscard]] int twips(int length) const;
    void placeFindField(int button);
    void addKey(const QKeySequence& key, void (PreviewWindow::*handler)());
    void firstLine();
    void lastLine();
    void focusFind();
    void fillMore();
    [[nodiscard]] qsizetype partEnd(qsizetype from) const;

    ReportPrinter& printer_;
    std::string pdfName_ = "report.pdf";
    QToolButton* PrintFile;
    QToolButton* ExitCmd;
    QLabel* findLabel_;
    QLineEdit* findText_;
    QLabel* findStatus_;
    QPlainTextEdit* RichTextBox1;
    QTimer* filler_;
    QString pending_;  // the report while it goes in by parts
    qsizetype filled_ = 0;
    // The selection is the match Find made, not one made by hand.
    bool selectionIsFound_ = false;
    bool finding_ = false;
};

}  // namespace tessary::ui
