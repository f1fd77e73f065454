#include "tank_panel.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPaintEvent>

namespace {

QColor ToQColor(kelvor::TColor C) { return QColor(C & 0xFF, (C >> 8) & 0xFF, (C >> 16) & 0xFF); }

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

kelvor::TExtent TTankPanel::TextExtent(std::string_view Text, const kelvor::TLabelFont& Font) const {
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
    // The panel's one-pixel raised bevel: light above and left, dark below and right.
    QPainter Painter(&Image);
    const QRect R = Image.rect();
    Painter.setPen(palette().color(QPalette::Light));
    Painter.drawLine(R.topLeft(), R.topRight());
    Painter.drawLine(R.topLeft(), R.bottomLeft());
    Painter.setPen(palette().color(QPalette::Dark));
    Painter.drawLine(R.bottomLeft(), R.bottomRight());
    Painter.drawLine(R.topRight(), R.bottomRight());
}
