#pragma once

#include <QWidget>
#include <string>

#include "ui/dialogs/report_printer.h"

class QPlainTextEdit;
class QToolButton;

namespace tessary::ui {

inline constexpr std::string_view kPreviewCaption = "Ditch Design Data View Window";
inline constexpr std::string_view kNoDataText = "No data available...";

// The report preview: the report as fixed-pitch plain text, and a Print
// button that prints the selection if there is one, else the whole text.
// It deletes itself when closed.
class PreviewWindow final : public QWidget {
    Q_OBJECT

  public:
    explicit PreviewWindow(ReportPrinter& printer, QWidget* parent = nullptr);

    // Replaces the text shown; CR LF or LF between lines.
    void ShowReport(const std::string& text);
    // The name the PDF dialog offers when there is no printer.
    void SetPdfName(std::string name) { pdfName_ = std::move(name); }

    [[nodiscard]] QPlainTextEdit* textBox() const { return RichTextBox1; }

    void PrintFile_Click();

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    [[nodiscard]] int Twips(int twips) const;

    ReportPrinter& printer_;
    std::string pdfName_ = "report.pdf";
    QToolButton* PrintFile;
    QToolButton* ExitCmd;
    QPlainTextEdit* RichTextBox1;
};

}  // namespace tessary::ui
