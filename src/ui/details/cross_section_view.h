#pragma once

#include <QImage>
#include <QWidget>
#include <optional>
#include <string>

#include "ui/details/cross_section.h"

class QAction;

namespace tessary::ui {

class Prompts;

// The picture drawn into an image `size` (logical pixels) large at `scale`
// device pixels per logical pixel, with `font` as its body text.
[[nodiscard]] QImage CrossSectionImage(const CrossSectionPicture& picture, QSize size,
                                       const QFont& font, qreal scale);

// Write the picture as a PNG image or an SVG drawing. The file appears only
// once it is complete; an existing file stays as it was when writing fails.
// The reason of a failure, or none.
[[nodiscard]] std::optional<std::string> SaveCrossSectionPng(const CrossSectionPicture& picture,
                                                             QSize size, const QFont& font,
                                                             const std::string& path);
[[nodiscard]] std::optional<std::string> SaveCrossSectionSvg(const CrossSectionPicture& picture,
                                                             QSize size, const QFont& font,
                                                             const std::string& path);

// The cross-section on screen. Its context menu copies it to the clipboard
// or saves it as PNG or SVG, the size it has on screen.
class CrossSectionView final : public QWidget {
    Q_OBJECT

  public:
    explicit CrossSectionView(Prompts& prompts, QWidget* parent = nullptr);

    void setPicture(CrossSectionPicture picture);
    [[nodiscard]] const CrossSectionPicture& picture() const { return picture_; }

    [[nodiscard]] QAction* copyAction() const { return copy_; }
    [[nodiscard]] QAction* savePngAction() const { return savePng_; }
    [[nodiscard]] QAction* saveSvgAction() const { return saveSvg_; }

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    void copyToClipboard();
    void saveAs(const char* title, const char* extension, const char* filter);
    [[nodiscard]] QSize exportSize() const;
    [[nodiscard]] QFont exportFont() const;

    Prompts& prompts_;
    CrossSectionPicture picture_;
    QAction* copy_;
    QAction* savePng_;
    QAction* saveSvg_;
};

}  // namespace tessary::ui
