/*
 * Takes a project's rainfall in one of three forms, shows it with its source and curves, and
 * leaves it for the caller to fetch after OK. Each form's button has its input read; a refused
 * result goes to refuse(), which leaves shown_ alone, and an accepted one to showRainfall(), which
 * replaces shown_ and redraws labels and curves from it. Since rainfall() returns shown_, text
 * typed in a form counts only once its button has read it. The forms are filled from the current
 * rainfall once, in the constructor, and later reads do not refill them.
 */
#include "ui/rainfall/project_rainfall_dialog.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBlock>
#include <QVBoxLayout>

#include "hydrology/rainfall_description.h"
#include "hydrology/rainfall_intensity.h"
#include "ui/base/prompts.h"
#include "ui/rainfall/intensity_curves_view.h"
#include "ui/rainfall/rainfall_file.h"
#include "ui/support/warning_ink.h"
#include "ui/support/work_aside.h"

namespace tessary::ui {
namespace {

constexpr const char* kImportTitle = "Import NOAA Atlas 14 CSV";
constexpr const char* kCsvFilter = "CSV files (*.csv)";

// The tabs, in the order of RainfallForm.
constexpr int kNoaaTab = 0;
constexpr int kEquationsTab = 1;
constexpr int kTableTab = 2;

constexpr int kEquationColumns = 4;
// The grid's least number of rows; growEquationRows() adds more as they are needed.
constexpr int kFirstEquationRows = 6;

const char* const kNoaaHelp =
    "On NOAA's Precipitation Frequency Data Server (PFDS), choose the project's location and "
    "save its point precipitation frequency estimates, by average recurrence interval, as CSV. "
    "Depths or intensities, in inches or millimeters, of the partial duration or the annual "
    "maximum series are read; the confidence bounds are not.";
const char* const kEquationsHelp =
    "i = B / (Tc + D)^E, with i in in/hr and Tc in minutes: one equation for each return "
    "period, as the state's drainage manual gives them for the county.";
const char* const kTableHelp =
    "A header of the return periods in years after the durations' column, then a line for each "
    "duration in minutes with its intensity in in/hr for each return period; cells parted by "
    "commas, or by tabs as a spreadsheet copies them.";
const char* const kTableExample = "minutes,2,10,25\n5,5.5,7.2,8.3\n15,4.1,5.3,6.1\n60,2.0,2.7,3.2";

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// The first letter up: a reason begins a sentence here.
QString Sentence(std::string text) {
    // Only the ASCII letters a to z change, so a text that begins with another character, a digit
    // or a multi-byte UTF-8 letter, passes through as it is.
    if (!text.empty() && text.front() >= 'a' && text.front() <= 'z') {
        text.front() = static_cast<char>(text.front() - 'a' + 'A');
    }
    return Text(text);
}

// A cell as CSV has it: quoted where it holds what parts or quotes cells.
std::string CsvCell(const QString& cell) {
    // Blanks around the cell are dropped first. A cell a"b then becomes "a""b" and 1,5 becomes
    // "1,5", while a plain 25 stays unquoted.
    std::string text = cell.trimmed().toStdString();
    if (text.find_first_of(",\"") == std::string::npos) {
        return text;
    }
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    }
    return quoted + "\"";
}

QLabel* WrappedLabel(const char* text, QWidget* parent) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setWordWrap(true);
    return label;
}

// A label whose text is set later, by showSource(); it can be selected, so that a file name or a
// location can be copied.
QLabel* ValueLabel(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

}  // namespace

// The widgets are made in the initialiser list because buildForms(), fillFrom() and showRainfall()
// all use them. `prompts` and `aside` are kept as references and must outlive the dialog.
ProjectRainfallDialog::ProjectRainfallDialog(Prompts& prompts, WorkAside& aside,
                                             std::optional<ProjectRainfall> current,
                                             Cell projectReturnPeriod, QWidget* parent)
    : QDialog(parent),
      prompts_(prompts),
      aside_(aside),
      projectReturnPeriod_(std::move(projectReturnPeriod)),
      forms_(new QTabWidget(this)),
      equations_(new QTableWidget(kFirstEquationRows, kEquationColumns, this)),
      table_(new QPlainTextEdit(this)),
      refusal_(new QLabel(this)),
      kind_(ValueLabel("rainfallKind", this)),
      series_(ValueLabel("rainfallSeries", this)),
      location_(ValueLabel("rainfallLocation", this)),
      file_(ValueLabel("rainfallFile", this)),
      periods_(ValueLabel("rainfallPeriods", this)),
      curves_(new IntensityCurvesView(this)),
      remove_(new QPushButton(QStringLiteral("&Remove Rainfall"), this)) {
    setObjectName(QStringLiteral("ProjectRainfall"));
    setWindowTitle(QStringLiteral("Project Rainfall"));

    // showSource() puts markup into this label, so whatever text goes in with it has to be escaped
    // there.
    periods_->setTextFormat(Qt::RichText);
    forms_->setObjectName(QStringLiteral("rainfallForms"));
    buildForms(forms_);
    refusal_->setObjectName(QStringLiteral("rainfallRefusal"));
    refusal_->setWordWrap(true);
    refusal_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    refusal_->setStyleSheet(QStringLiteral("color: %1").arg(kWarningInk.name()));
    refusal_->hide();
    auto* left = new QVBoxLayout;
    left->addWidget(forms_, 1);
    left->addWidget(refusal_);

    auto* shownBox = new QGroupBox(QStringLiteral("The project's rainfall"), this);
    shownBox->setObjectName(QStringLiteral("rainfallShown"));
    auto* source = new QFormLayout;
    source->addRow(QStringLiteral("Source:"), kind_);
    source->addRow(QStringLiteral("Series:"), series_);
    source->addRow(QStringLiteral("Location:"), location_);
    source->addRow(QStringLiteral("File:"), file_);
    source->addRow(QStringLiteral("Return periods:"), periods_);
    auto* shown = new QVBoxLayout(shownBox);
    shown->addLayout(source);
    shown->addWidget(curves_, 1);

    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 2);
    columns->addWidget(shownBox, 3);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttons"));
    remove_->setObjectName(QStringLiteral("removeRainfall"));
    // A push button in a QDialog is an auto-default one unless told otherwise, and Enter would
    // then press it while it has the focus.
    remove_->setAutoDefault(false);
    // A button of the reset role triggers neither accepted nor rejected, so the dialog stays open
    // after a removal and OK is still needed to take it.
    buttons->addButton(remove_, QDialogButtonBox::ResetRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(remove_, &QPushButton::clicked, this, &ProjectRainfallDialog::removeRainfall);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addWidget(buttons);

    // Has to come before showRainfall(), which is given `current` by move.
    if (current) {
        fillFrom(*current);
    }
    showRainfall(std::move(current));
    // Room for the curves beside the forms, within the screen.
    const int em = fontMetrics().height();
    // The dialog asks for at least 72 by 42 line heights, 1152 by 672 pixels at a height of 16.
    // The bound to nine tenths of the screen is applied last, so it wins over both that and the
    // size hint; without a screen the same 72 by 42 serves as the bound.
    const QSize room = screen() != nullptr ? screen()->availableSize() * 0.9 : QSize(72, 42) * em;
    resize(sizeHint().expandedTo(QSize(72, 42) * em).boundedTo(room));
}

namespace {

// A form's tab: what it takes, its input (none for a file) and the button
// that reads it.
void AddFormTab(QTabWidget* forms, const char* caption, const char* help, QWidget* input,
                QPushButton* read) {
    auto* tab = new QWidget(forms);
    auto* column = new QVBoxLayout(tab);
    column->addWidget(WrappedLabel(help, tab));
    if (input != nullptr) {
        // The input was made as a child of the dialog; from here on it belongs to its tab and is
        // deleted with it.
        input->setParent(tab);
        column->addWidget(input, 1);
    }
    read->setParent(tab);
    read->setAutoDefault(false);
    column->addWidget(read, 0, Qt::AlignLeft);
    // With no input to take up the height, the stretch keeps the button right under the help.
    if (input == nullptr) {
        column->addStretch(1);
    }
    forms->addTab(tab, QString::fromLatin1(caption));
}

}  // namespace

// The tabs must be added in the order of kNoaaTab, kEquationsTab and kTableTab, as fillFrom()
// picks them by those indexes.
void ProjectRainfallDialog::buildForms(QTabWidget* forms) {
    // Made without a parent, like the other two buttons; AddFormTab() gives it one.
    auto* import = new QPushButton(QStringLiteral("&Import NOAA CSV..."));
    import->setObjectName(QStringLiteral("importNoaa"));
    connect(import, &QPushButton::clicked, this, &ProjectRainfallDialog::importNoaaTable);
    AddFormTab(forms, "&NOAA Atlas 14", kNoaaHelp, nullptr, import);

    equations_->setObjectName(QStringLiteral("idfEquations"));
    equations_->setHorizontalHeaderLabels({QStringLiteral("Return period (years)"),
                                           QStringLiteral("B"), QStringLiteral("D"),
                                           QStringLiteral("E")});
    equations_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Comes after the call for all columns, which would otherwise undo it: the first column fits
    // its long caption and the other three share the rest.
    equations_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    // The signal comes for items set by code as well as for typing, so fillFrom() sets it off too.
    connect(equations_, &QTableWidget::itemChanged, this, &ProjectRainfallDialog::growEquationRows);
    auto* useEquations = new QPushButton(QStringLiteral("&Use Equations"));
    useEquations->setObjectName(QStringLiteral("useEquations"));
    connect(useEquations, &QPushButton::clicked, this, &ProjectRainfallDialog::useEquations);
    AddFormTab(forms, "I&DF Equations", kEquationsHelp, equations_, useEquations);

    table_->setObjectName(QStringLiteral("intensityTable"));
    table_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    table_->setPlaceholderText(QString::fromLatin1(kTableExample));
    // Keeps each line of the table on one visual line, which useTable() relies on to select a
    // refused line whole.
    table_->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* useTable = new QPushButton(QStringLiteral("U&se Table"));
    useTable->setObjectName(QStringLiteral("useTable"));
    connect(useTable, &QPushButton::clicked, this, &ProjectRainfallDialog::useTable);
    AddFormTab(forms, "&Table of Intensities", kTableHelp, table_, useTable);
}

// The form the rainfall came in is where it can be changed.
void ProjectRainfallDialog::fillFrom(const ProjectRainfall& rainfall) {
    switch (rainfall.rainfall.source.form) {
        case RainfallForm::NoaaAtlas14:
            forms_->setCurrentIndex(kNoaaTab);
            return;
        case RainfallForm::IdfEquation: {
            // std::get throws when the intensities hold another alternative, so the source's form
            // and the alternative held must agree.
            const auto& equations = std::get<IdfEquations>(rainfall.rainfall.intensities);
            const auto rows = static_cast<int>(equations.coefficients.size());
            // One row more than the equations leaves an empty one to type in, and keeps
            // growEquationRows() from adding rows while the cells are filled: eight equations make
            // 9 rows, two make 6.
            equations_->setRowCount(std::max(rows + 1, kFirstEquationRows));
            for (int row = 0; row < rows; ++row) {
                const IdfCoefficients& c = equations.coefficients[static_cast<std::size_t>(row)];
                // The return periods and the coefficients run in parallel, so one row index serves
                // both. The cells stand in the order of the grid's columns.
                const std::string cells[] = {
                    rainfall.rainfall.returnPeriods[static_cast<std::size_t>(row)].text,
                    ShortestNumberText(c.b), ShortestNumberText(c.d), ShortestNumberText(c.e)};
                for (int column = 0; column < kEquationColumns; ++column) {
                    equations_->setItem(row, column, new QTableWidgetItem(Text(cells[column])));
                }
            }
            forms_->setCurrentIndex(kEquationsTab);
            return;
        }
        case RainfallForm::IntensityTable:
            // The text the rainfall was read from goes back in, rather than a table written anew
            // from its numbers.
            table_->setPlainText(Text(rainfall.text));
            forms_->setCurrentIndex(kTableTab);
            return;
    }
}

void ProjectRainfallDialog::importNoaaTable() {
    const std::optional<std::string> chosen =
        prompts_.ChooseFile(FileDialogRequest{FileDialogMode::Open, kImportTitle, {}, kCsvFilter});
    // No file chosen leaves everything as it is, with no message.
    if (chosen) {
        importNoaaTableFrom(*chosen);
    }
}

void ProjectRainfallDialog::importNoaaTableFrom(const std::string& path) {
    // The dialog cannot close while the file is read: the input waits.
    aside_.run<Refusable<ProjectRainfall>>(
        [path] { return ReadRainfallFile(RainfallForm::NoaaAtlas14, path); },
        [this, path](Refusable<ProjectRainfall> read) {
            if (!read) {
                const Refusal& refusal = read.Refused();
                // A line of 0 means that the refusal concerns no single line. The message then
                // follows the path after a space, and otherwise after a comma.
                refuse(Text(path) +
                       (refusal.line > 0 ? QStringLiteral(", ") : QStringLiteral(" ")) +
                       Text(refusal.Message()) + QLatin1Char('.'));
                return;
            }
            showRainfall(std::move(*read));
        });
}

std::string ProjectRainfallDialog::equationsText(std::vector<int>& rowOfLine) const {
    std::string text = "return_period,B,D,E\r\n";
    rowOfLine = {-1};
    for (int row = 0; row < equations_->rowCount(); ++row) {
        std::string line;
        bool any = false;
        for (int column = 0; column < kEquationColumns; ++column) {
            const QTableWidgetItem* item = equations_->item(row, column);
            // A cell that was never filled has no item, and counts as empty.
            const QString cell = item != nullptr ? item->text() : QString();
            any = any || !cell.trimmed().isEmpty();
            line += (column == 0 ? "" : ",") + CsvCell(cell);
        }
        // Rows with nothing but blanks are skipped, so gaps in the grid do no harm. A partly
        // filled row is kept with its empty cells, and the reader judges it.
        if (any) {
            text += line + "\r\n";
            rowOfLine.push_back(row);
        }
    }
    return text;
}

// A line of the text the grid makes is named by its row of the grid.
void ProjectRainfallDialog::useEquations() {
    std::vector<int> rowOfLine;
    std::string text = equationsText(rowOfLine);
    // A single entry is the header's, so no row was filled.
    if (rowOfLine.size() < 2) {
        refuse(QStringLiteral("Type B, D and E for at least one return period."));
        return;
    }
    Refusable<ProjectRainfall> read =
        ReadProjectRainfall(RainfallForm::IdfEquation, std::move(text), {});
    if (!read) {
        const Refusal& refusal = read.Refused();
        const auto line = static_cast<std::size_t>(refusal.line);
        if (line >= 2 && line <= rowOfLine.size()) {
            const int row = rowOfLine[line - 1];
            equations_->selectRow(row);
            // The grid's rows count from 0 but are numbered from 1 for the user: row 2 is named
            // "Row 3".
            refuse(QStringLiteral("Row %1: ").arg(row + 1) + Text(refusal.reason) +
                   QLatin1Char('.'));
        } else {
            refuse(Sentence(refusal.Message()) + QLatin1Char('.'));
        }
        return;
    }
    showRainfall(std::move(*read));
}

// Reads the text as typed, without rewriting it, so a refused line number is the editor's own and
// needs no map as in useEquations().
void ProjectRainfallDialog::useTable() {
    Refusable<ProjectRainfall> read =
        ReadProjectRainfall(RainfallForm::IntensityTable, table_->toPlainText().toStdString(), {});
    if (!read) {
        const Refusal& refusal = read.Refused();
        if (refusal.line > 0) {
            const QTextBlock block =
                table_->document()->findBlockByNumber(static_cast<int>(refusal.line - 1));
            if (block.isValid()) {
                QTextCursor cursor(block);
                cursor.select(QTextCursor::LineUnderCursor);
                table_->setTextCursor(cursor);
            }
        }
        // Without a line the bare reason completes a sentence that begins "The table".
        refuse(refusal.line > 0
                   ? Sentence(refusal.Message()) + QLatin1Char('.')
                   : QStringLiteral("The table ") + Text(refusal.reason) + QLatin1Char('.'));
        return;
    }
    showRainfall(std::move(*read));
}

// Clears only what is shown; the forms keep their input, so their buttons can read it again.
void ProjectRainfallDialog::removeRainfall() {
    showRainfall(std::nullopt);
}

// Keeps an empty row at the end of the grid: as soon as a cell of the last row holds more than
// blanks, one row is added. The new row has no items, so adding it does not call this again
// through itemChanged. There is always a last row, as the grid never has fewer than
// kFirstEquationRows.
void ProjectRainfallDialog::growEquationRows() {
    const int last = equations_->rowCount() - 1;
    for (int column = 0; column < kEquationColumns; ++column) {
        const QTableWidgetItem* item = equations_->item(last, column);
        if (item != nullptr && !item->text().trimmed().isEmpty()) {
            equations_->insertRow(last + 1);
            return;
        }
    }
}

// Leaves shown_ and the curves untouched, which the added sentence tells the user. The message
// stays until a rainfall is shown or removed.
void ProjectRainfallDialog::refuse(const QString& why) {
    refusal_->setText(why + QStringLiteral(" The rainfall shown stays as it was."));
    refusal_->show();
}

// The one place where shown_ changes, so that labels, curves and the Remove button cannot fall out
// of step with it. An empty `rainfall` means that the project has none.
void ProjectRainfallDialog::showRainfall(std::optional<ProjectRainfall> rainfall) {
    shown_ = std::move(rainfall);
    // A refusal told earlier no longer applies once another rainfall is shown.
    refusal_->clear();
    refusal_->hide();
    remove_->setEnabled(shown_.has_value());
    // Reads shown_, so it must come after the assignment above.
    showSource();
    curves_->setCurves(shown_ ? CurvesOf(shown_->rainfall, projectReturnPeriod_)
                              : IntensityCurves{});
}

void ProjectRainfallDialog::showSource() {
    if (!shown_) {
        kind_->setText(
            QStringLiteral("None: import an NOAA Atlas 14 table, or give IDF equations "
                           "or a table of intensities."));
        // Cleared so that nothing of a rainfall just removed stays in the labels.
        for (QLabel* label : {series_, location_, file_, periods_}) {
            label->clear();
        }
        return;
    }
    const Rainfall& rainfall = shown_->rainfall;
    const RainfallSourceParts parts = RainfallSourcePartsOf(rainfall.source);
    kind_->setText(Sentence(parts.kind));
    series_->setText(parts.series.empty() ? QStringLiteral("-") : Sentence(parts.series));
    location_->setText(parts.location.empty() ? QStringLiteral("-") : Sentence(parts.location));
    // A source without a file name was typed or pasted into a form.
    QString file = parts.fileName.empty() ? QStringLiteral("- (typed)") : Text(parts.fileName);
    if (shown_->fileDate) {
        file += QStringLiteral(", last changed ") + Text(CalendarDateText(*shown_->fileDate));
    }
    file_->setText(file);
    // The label shows rich text, so a < or & in a return period's text must be escaped to appear
    // as written.
    QString periods = Text(ReturnPeriodsText(rainfall.returnPeriods)).toHtmlEscaped();
    // The result is an index into returnPeriods, or a refusal when the project's return period is
    // not among them; in that case the rainfall is still shown and can still be accepted, with a
    // warning.
    const Refusable<std::size_t> project = FindReturnPeriod(rainfall, projectReturnPeriod_);
    if (project) {
        periods += QStringLiteral("; the project's: %1")
                       .arg(Text(rainfall.returnPeriods[*project].text).toHtmlEscaped());
    } else {
        // Both values go into one arg() call, which replaces the markers in a single pass; a %1
        // inside the project's own text is thus left as it is. That text is a cell's, so it is
        // escaped as well.
        periods += QStringLiteral(
                       "<br><span style=\"color: %1\">The project's return period "
                       "\"%2\" is not one of them: its discharges cannot be computed "
                       "from this rainfall.</span>")
                       .arg(kWarningInk.name(),
                            Text(projectReturnPeriod_.Text()).trimmed().toHtmlEscaped());
    }
    periods_->setText(periods);
}

}  // namespace tessary::ui
