/*
 * Shows a cross-section on screen and turns it into a clipboard image, a PNG or an SVG, all drawn
 * by PaintCrossSection. setPicture stores the picture and asks for a repaint; the widget paints a
 * copy without title and caption, while copies and files use the stored picture whole. Both save
 * functions render into memory first and pass the finished bytes to one atomic write, so a failed
 * rendering never touches the target file. The menu's actions lead to copyToClipboard or to
 * saveAs, which settles the path, the extension and overwriting before it draws anything, and
 * reports a failure through the prompts.
 */
#include "ui/details/cross_section_view.h"

#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QFontInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QSvgGenerator>
#include <utility>

#include "files/safe_save.h"
#include "ui/base/questions.h"

namespace tessary::ui {
namespace {

// Exported pictures are drawn at twice their size, crisp on a 200 % screen
// and in a printed document.
constexpr qreal kExportScale = 2;

// Puts the bytes in place only when all of them are written, as a project
// file is saved.
std::optional<std::string> WriteWhole(const QByteArray& bytes, const std::string& path) {
    // The view is built with an explicit length because PNG data contains zero bytes, which would
    // otherwise cut it short.
    const SaveResult saved = SaveFileAtomically(
        path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!saved.Ok()) {
        return "Cannot write " + path + ": " + saved.failure->reason;
    }
    return std::nullopt;
}

// "Segment 3: Sta. 15+00 to 17+50, LT" → "segment-3-sta-15-00-to-17-50-lt"
QString FileStem(const CrossSectionPicture& picture) {
    QString stem;
    // A run of other characters becomes one hyphen, since none is added after another or at the
    // start: the ": " in "3: Sta" gives "3-sta".
    for (const QChar c : QString::fromStdString(picture.title).toLower()) {
        if (c.isLetterOrNumber()) {
            stem += c;
        } else if (!stem.isEmpty() && !stem.endsWith(QLatin1Char('-'))) {
            stem += QLatin1Char('-');
        }
    }
    // Closing punctuation leaves one hyphen behind: "Ditch (LT)" gives "ditch-lt-" and then
    // "ditch-lt".
    while (stem.endsWith(QLatin1Char('-'))) {
        stem.chop(1);
    }
    // The prefix stands before every stem, as in "cross-section-segment-3"; a title without
    // letters or digits gives plain "cross-section".
    return QStringLiteral("cross-section") + (stem.isEmpty() ? QString() : QLatin1Char('-') + stem);
}

}  // namespace

QImage CrossSectionImage(const CrossSectionPicture& picture, QSize size, const QFont& font,
                         qreal scale) {
    // A size of 400 by 300 at scale 2 makes 800 by 600 pixels. The device pixel ratio, set before
    // the painter opens, lets the drawing keep to coordinates of 400 by 300.
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    // A new QImage holds uninitialised pixels, so it must be filled before anything is drawn.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    PaintCrossSection(painter, QRectF(QPointF(0, 0), QSizeF(size)), picture);
    return image;
}

std::optional<std::string> SaveCrossSectionPng(const CrossSectionPicture& picture, QSize size,
                                               const QFont& font, const std::string& path) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!CrossSectionImage(picture, size, font, kExportScale).save(&buffer, "PNG")) {
        return "Cannot draw the picture as PNG.";
    }
    return WriteWhole(bytes, path);
}

std::optional<std::string> SaveCrossSectionSvg(const CrossSectionPicture& picture, QSize size,
                                               const QFont& font, const std::string& path) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // This scope ends the painter first and the generator after it. The SVG is complete in the
        // buffer only once painting has ended, so the bytes must not be read inside the braces.
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(size);
        // A view box equal to the size makes one drawing unit one logical pixel.
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setTitle(QString::fromStdString(picture.title));
        svg.setDescription(QString::fromStdString(picture.caption));
        QPainter painter(&svg);
        painter.setFont(font);
        PaintCrossSection(painter, QRectF(QPointF(0, 0), QSizeF(size)), picture);
    }
    return WriteWhole(bytes, path);
}

// The actions are children of the view and die with it. The prompts are kept by reference and must
// outlive it.
CrossSectionView::CrossSectionView(Prompts& prompts, QWidget* parent)
    : QWidget(parent),
      prompts_(prompts),
      copy_(new QAction(QStringLiteral("&Copy"), this)),
      savePng_(new QAction(QStringLiteral("Save as &PNG..."), this)),
      saveSvg_(new QAction(QStringLiteral("Save as &SVG..."), this)) {
    setObjectName(QStringLiteral("crossSectionView"));
    setAccessibleName(QStringLiteral("Cross-section"));
    setContextMenuPolicy(Qt::DefaultContextMenu);
    // Focus lets the menu key open the context menu. Its commands take no
    // shortcuts: the window's shortcuts are all spoken for.
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer clears the background before paintEvent, so the painting has to cover the whole
    // widget or old pixels may remain.
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(copy_, &QAction::triggered, this, &CrossSectionView::copyToClipboard);
    connect(savePng_, &QAction::triggered, this,
            [this] { saveAs("Save Cross-Section as PNG", "png", "PNG images (*.png)"); });
    connect(saveSvg_, &QAction::triggered, this,
            [this] { saveAs("Save Cross-Section as SVG", "svg", "SVG drawings (*.svg)"); });
}

void CrossSectionView::setPicture(CrossSectionPicture picture) {
    // An equal picture causes no repaint and no change to the accessible description.
    if (picture == picture_) {
        return;
    }
    picture_ = std::move(picture);
    setAccessibleDescription(
        QString::fromStdString(picture_.title + ". " + picture_.caption +
                               (picture_.section ? std::string() : ". " + picture_.emptyText)));
    update();
}

QSize CrossSectionView::sizeHint() const {
    // Sizes follow the font: a font height of 16 gives a hint of 448 by 272 and a minimum of 224
    // by 160.
    return QSize(fontMetrics().height() * 28, fontMetrics().height() * 17);
}

QSize CrossSectionView::minimumSizeHint() const {
    return QSize(fontMetrics().height() * 14, fontMetrics().height() * 10);
}

void CrossSectionView::paintEvent(QPaintEvent* /*event*/) {
    // The panel names the segment and its lining above the picture; copies
    // and files carry their own title.
    CrossSectionPicture untitled = picture_;
    untitled.title.clear();
    untitled.caption.clear();
    QPainter painter(this);
    painter.setFont(font());
    PaintCrossSection(painter, QRectF(rect()), untitled);
}

void CrossSectionView::contextMenuEvent(QContextMenuEvent* event) {
    // The menu lives on the stack, but the view owns the actions, so they outlast it.
    QMenu menu(this);
    menu.addAction(copy_);
    menu.addSeparator();
    menu.addAction(savePng_);
    menu.addAction(saveSvg_);
    menu.exec(event->globalPos());
}

QSize CrossSectionView::exportSize() const {
    // An image needs a width and a height above zero, so the hint stands in while the view has no
    // area.
    return size().isEmpty() ? sizeHint() : size();
}

// The widget's font in pixels, so that a file shows the text as large
// as the screen does whatever resolution it assumes.
QFont CrossSectionView::exportFont() const {
    QFont exported = font();
    exported.setPixelSize(QFontInfo(font()).pixelSize());
    return exported;
}

void CrossSectionView::copyToClipboard() {
    QGuiApplication::clipboard()->setImage(
        CrossSectionImage(picture_, exportSize(), exportFont(), kExportScale));
}

void CrossSectionView::saveAs(const char* title, const char* extension, const char* filter) {
    const std::optional<std::string> chosen = prompts_.ChooseFile(FileDialogRequest{
        FileDialogMode::Save, title,
        (FileStem(picture_) + QLatin1Char('.') + QLatin1String(extension)).toStdString(), filter});
    if (!chosen) {
        return;
    }
    // A name without a suffix gets one, "plot" becoming "plot.png". Any other suffix stays as
    // typed, and the format still follows the chosen command.
    std::string path = *chosen;
    if (QFileInfo(QString::fromStdString(path)).suffix().isEmpty()) {
        path += std::string(".") + extension;
    }
    // Asked after the suffix is added, so that the question is about the path that will be
    // written.
    if (QFileInfo::exists(QString::fromStdString(path)) &&
        AskOkCancel(prompts_, path + " already exists. Replace it?") != MessageAnswer::Ok) {
        return;
    }
    // Comparing through string_view compares the characters; two const char pointers would compare
    // addresses.
    const bool png = std::string_view(extension) == "png";
    const std::optional<std::string> failure =
        png ? SaveCrossSectionPng(picture_, exportSize(), exportFont(), path)
            : SaveCrossSectionSvg(picture_, exportSize(), exportFont(), path);
    if (failure) {
        Tell(prompts_, *failure, MessageIcon::Warning);
    }
}

}  // namespace tessary::ui
