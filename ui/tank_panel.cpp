#include "tank_panel.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "colours.h"

namespace {

QString LabelText(std::string_view Bytes) {
    return QString::fromLatin1(Bytes.data(), static_cast<qsizetype>(Bytes.size()));
}

}  // namespace

TTankPanel::TTankPanel(QWidget* parent)
    : QWidget(parent), Compositor([this](const kelvor::TLabelFont& F) { return labelFont(F); }) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QFont TTankPanel::labelFont(const kelvor::TLabelFont& Font) const {
    if (!Font.Own) {
        return TankFont;
    }
    QFont F = TankFont;
    F.setPointSize(Font.Size);
    F.setBold(Font.Bold);
    return F;
}

kelvor::TExtent TTankPanel::TextExtent(std::string_view Text,
                                       const kelvor::TLabelFont& Font) const {
    const QFontMetrics Metrics(labelFont(Font));
    return {Metrics.horizontalAdvance(LabelText(Text)), Metrics.height()};
}

void TTankPanel::renderTank(QImage& Image, bool PaintEveryLabel) {
    if (Image.size() != size() || Image.format() != QImage::Format_RGB32) {
        Image = QImage(size(), QImage::Format_RGB32);
    }
    PaintBackground(Image);
    if (Population == nullptr) {
        return;
    }
    if (PaintEveryLabel) {
        Compositor.PaintEveryLabel(Image, *Population);
    } else {
        Compositor.Paint(Image, *Population);
    }
}

void TTankPanel::paintEvent(QPaintEvent* Event) {
    renderTank(Picture);
    QPainter Painter(this);
    Painter.drawImage(Event->rect(), Picture, Event->rect());
}

void TTankPanel::PaintBackground(QImage& Image) const {
    Image.fill(ToQColor(kelvor::clNavy));
    // The panel's one-pixel raised bevel: light above and left, dark below and right. Written
    // straight into the pixels; a painter costs more than the lines.
    const int W = Image.width();
    const int H = Image.height();
    if (W == 0 || H == 0) {
        return;
    }
    const QRgb Light = palette().color(QPalette::Light).rgb();
    const QRgb Dark = palette().color(QPalette::Dark).rgb();
    const auto Row = [&Image](int Y) { return reinterpret_cast<QRgb*>(Image.scanLine(Y)); };
    std::fill_n(Row(0), W, Light);
    for (int Y = 0; Y < H; ++Y) {
        Row(Y)[0] = Light;
        Row(Y)[W - 1] = Dark;
    }
    std::fill_n(Row(H - 1), W, Dark);
    Row(0)[W - 1] = Dark;
    Row(H - 1)[0] = Light;
}
