#include "tank_panel.h"

#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

#include "tank_background.h"

TTankPanel::TTankPanel(QWidget* parent)
    : QWidget(parent),
      Tank(*this),
      Compositor([this](const kelvor::TLabelFont& F) { return labelFont(F); }) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TTankPanel::setZoom(int Factor) {
    Tank.setZoom(std::clamp(Factor, 1, kMostZoom));
    update();
}

int TTankPanel::pictureScale() const {
    return std::max(1, static_cast<int>(std::ceil(devicePixelRatioF() - 1e-3)));
}

void TTankPanel::renderTank(QImage& Image, const TTankRendering& How) {
    const QSize Size = TankSize() * How.Scale;
    if (Image.size() != Size || Image.format() != QImage::Format_RGB32 || !Image.isDetached()) {
        Image = QImage(Size, QImage::Format_RGB32);
    }
    Image.setDevicePixelRatio(How.Scale);
    Paint(TTankCanvas::Of(Image, How.Scale), How);
}

void TTankPanel::Paint(const TTankCanvas& Canvas, const TTankRendering& How) {
    const TTankBackground Background{palette().color(QPalette::Light).rgb(),
                                     palette().color(QPalette::Dark).rgb()};
    if (Population == nullptr) {
        Background.Paint(Canvas, 0, Canvas.Height());
    } else if (How.EveryLabel) {
        Compositor.PaintEveryLabel(Canvas, Background, *Population);
    } else {
        Compositor.Paint(Canvas, Background, *Population, How.Bands);
    }
}

void TTankPanel::paintEvent(QPaintEvent* Event) {
    const QRect Area = Event->rect() & rect();
    if (Area.isEmpty()) {
        return;
    }
    QPainter Painter(this);
    const int Device = pictureScale();
    // Device pixels a pixel of the tank: the zoom makes each one larger.
    const int Scale = Device * zoom();
    if (std::optional<TTankCanvas> Canvas = CanvasIn(Painter, Area, Device)) {
        Picture = QImage();
        Canvas->TankSize = TankSize() * Scale;
        Canvas->Scale = Scale;
        Paint(*Canvas, {Scale});
        return;
    }
    // Elsewhere the picture is made apart and handed over; at a fractional ratio it is made at
    // the next whole one and scaled down.
    renderTank(Picture, {Scale});
    Painter.setRenderHint(QPainter::SmoothPixmapTransform);
    Painter.drawImage(Area, Picture, QRect(Area.topLeft() * Device, Area.size() * Device));
}

// The pixels the painter would paint Area of the panel into, where they are an image of
// 32-bit pixels that the panel's device pixels map onto one to one: so it is for Qt's raster
// backing store, and for grab(). Any other device, or a transform beyond a shift, and there
// is none.
std::optional<TTankCanvas> TTankPanel::CanvasIn(QPainter& Painter, const QRect& Area, int Ratio) {
    QPaintEngine* Engine = Painter.paintEngine();
    QPaintDevice* Device = Engine != nullptr ? Engine->paintDevice() : nullptr;
    if (Device == nullptr || Device->devType() != QInternal::Image) {
        return std::nullopt;
    }
    auto* Image = static_cast<QImage*>(Device);
    const QImage::Format Format = Image->format();
    // Opaque pixels read the same in all three; a shared image is not ours to write.
    if ((Format != QImage::Format_RGB32 && Format != QImage::Format_ARGB32 &&
         Format != QImage::Format_ARGB32_Premultiplied) ||
        !Image->isDetached()) {
        return std::nullopt;
    }
    const QTransform T = Painter.deviceTransform();
    if (T.type() > QTransform::TxScale || T.m11() != Ratio || T.m22() != Ratio ||
        T.dx() != std::round(T.dx()) || T.dy() != std::round(T.dy())) {
        return std::nullopt;
    }
    const QRect Tank(Area.topLeft() * Ratio, Area.size() * Ratio);
    const QRect InDevice = Tank.translated(static_cast<int>(T.dx()), static_cast<int>(T.dy()));
    if (!Image->rect().contains(InDevice)) {
        return std::nullopt;
    }
    const qsizetype Stride = Image->bytesPerLine();
    return TTankCanvas{Image->bits() + InDevice.y() * Stride + InDevice.x() * qsizetype{4}, Stride,
                       Tank, size() * Ratio, Ratio};
}
