/*
 * Takes the place of a printed sheet so that a test can read back the texts drawn on it and where
 * they stand. A QPainter opened on the page gets its size and resolution from metric() and sends
 * its drawing to the engine, which stores each text item and its vertical extent and drops the
 * rest. The two lists grow in step and are not cleared between paintings, so a page painted on
 * twice holds both.
 */
#pragma once

#include <QPaintDevice>
#include <QPaintEngine>
#include <QStringList>
#include <utility>
#include <vector>

namespace tessary::test {

// A page that keeps the texts painted on it, and nothing else.
class TextPage final : public QPaintDevice {
  public:
    [[nodiscard]] QPaintEngine* paintEngine() const override { return &engine_; }
    [[nodiscard]] const QStringList& Texts() const { return engine_.texts; }
    // From the top of the text's line to its bottom.
    [[nodiscard]] const std::vector<std::pair<double, double>>& Spans() const {
        return engine_.spans;
    }

  protected:
    // Pixel and millimetre sizes must agree, or a layout that mixes them would shift: 2480 / 300 *
    // 25.4 gives 210 mm and 3508 / 300 * 25.4 gives 297 mm.
    [[nodiscard]] int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
            case PdmWidth:
                return 2480;  // A4 at 300 dpi
            case PdmHeight:
                return 3508;
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return 300;
            case PdmWidthMM:
                return 210;
            case PdmHeightMM:
                return 297;
            case PdmDepth:
                return 32;
            case PdmNumColors:
                return 256;
            case PdmDevicePixelRatio:
                return 1;
            case PdmDevicePixelRatioScaled:
                return static_cast<int>(devicePixelRatioFScale());
            default:
                return QPaintDevice::metric(metric);
        }
    }

  private:
    class Engine final : public QPaintEngine {
      public:
        Engine() : QPaintEngine(AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        // The other shapes end here as polygons.
        using QPaintEngine::drawPolygon;
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF& at, const QTextItem& item) override {
            texts << item.text();
            // A text item's y is its baseline: at 100, with an ascent of 12 and a descent of 3,
            // the span is 88 to 103.
            spans.emplace_back(at.y() - item.ascent(), at.y() + item.descent());
        }
        [[nodiscard]] Type type() const override { return User; }

        QStringList texts;
        std::vector<std::pair<double, double>> spans;
    };
    // Mutable because the const paintEngine() has to hand out a non-const engine, which then
    // records.
    mutable Engine engine_;
};

}  // namespace tessary::test
