/*
 * Shows the Markdown guide from the program's resources next to a list of its chapters. The
 * constructor loads the text first, then listChapters walks the resulting document and stores each
 * listed heading's position in its list item. Selecting an item passes that position to
 * goToChapter, which scrolls the text there.
 */
#include "ui/help/user_guide_window.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QFile>
#include <QHBoxLayout>
#include <QIcon>
#include <QListWidget>
#include <QScrollBar>
#include <QSplitter>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <algorithm>

#include "ui/help/identity_labels.h"

namespace tessary::ui {
namespace {

// Holds the heading's character position in the document, which stays right only as long as the
// guide's text is not changed.
constexpr int kChapterRole = Qt::UserRole;
constexpr int kDeepestListedHeading = 2;

// Gives an empty text when the resource cannot be opened; the window then opens with no text and
// no chapters.
QString UserGuideText() {
    QFile file(QStringLiteral(":/help/user-guide.md"));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

}  // namespace

UserGuideWindow::UserGuideWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), contents_(new QListWidget), guide_(new QTextBrowser) {
    setObjectName(QStringLiteral("HelpWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Tessary User Guide"));
    setWindowIcon(QIcon(QString::fromLatin1(kProgramIcon)));

    guide_->setObjectName(QStringLiteral("guide"));
    guide_->setOpenExternalLinks(true);
    guide_->document()->setDocumentMargin(16);
    guide_->setMarkdown(UserGuideText());
    contents_->setObjectName(QStringLiteral("contents"));
    // Needs the parsed document, so it comes after setMarkdown, and before the width below is
    // measured from the items.
    listChapters();

    auto* splitter = new QSplitter;
    splitter->addWidget(contents_);
    splitter->addWidget(guide_);
    // Extra width goes to the guide; the contents keep theirs when the window grows.
    splitter->setStretchFactor(1, 1);
    // The contents as wide as their longest chapter, so that none is cut.
    const int contentsWidth = contents_->sizeHintForColumn(0) + 2 * contents_->frameWidth() +
                              contents_->verticalScrollBar()->sizeHint().width();
    contents_->setMinimumWidth(contentsWidth);
    contents_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    splitter->setSizes({contentsWidth, 700});
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);
    // Leaves the guide at least about 640 pixels: contents of 250 keep the window at 960, contents
    // of 400 widen it to 1040.
    resize(std::max(960, contentsWidth + 640), 720);

    // Escape and Ctrl+W close it, as they close a document's window elsewhere.
    for (const QKeySequence& key :
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        auto* close = new QAction(this);
        close->setShortcut(key);
        close->setShortcutContext(Qt::WindowShortcut);
        connect(close, &QAction::triggered, this, &QWidget::close);
        addAction(close);
    }

    connect(contents_, &QListWidget::currentRowChanged, this, [this](int row) {
        // The row is -1 when no item is current, and there is no item to read then.
        if (row >= 0) {
            goToChapter(contents_->item(row)->data(kChapterRole).toInt());
        }
    });
}

void UserGuideWindow::listChapters() {
    const QTextDocument* document = guide_->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        // Ordinary paragraphs have level 0. Levels 1 and 2 are listed, the second indented by four
        // spaces; deeper headings are left out.
        if (level > 0 && level <= kDeepestListedHeading) {
            auto* item = new QListWidgetItem(
                (level > 1 ? QStringLiteral("    ") : QString()) + block.text(), contents_);
            item->setData(kChapterRole, block.position());
        }
    }
}

void UserGuideWindow::goToChapter(int position) {
    QTextDocument* document = guide_->document();
    const QTextBlock block = document->findBlock(position);
    const QRectF area = document->documentLayout()->blockBoundingRect(block);
    // The block's top is in document coordinates, the same as the scroll bar's value. The bar
    // limits the value to its range, so a chapter near the end may stop below the top of the view.
    guide_->verticalScrollBar()->setValue(static_cast<int>(area.top()));
}

}  // namespace tessary::ui
