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

TTankPanel::TTankPanel(QWidget* parent) : QWidget(parent) {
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

void TTankPanel::paintEvent(QPaintEvent* Event) {
    QPainter Painter(this);
    Painter.setClipRegion(Event->region());
    Painter.fillRect(rect(), ToQColor(kelvor::clNavy));
    PaintBevel(Painter);
    PaintLabels(Painter);
}

void TTankPanel::PaintBevel(QPainter& Painter) const {
    const QRect R = rect();
    Painter.setPen(palette().color(QPalette::Light));
    Painter.drawLine(R.topLeft(), R.topRight());
    Painter.drawLine(R.topLeft(), R.bottomLeft());
    Painter.setPen(palette().color(QPalette::Dark));
    Painter.drawLine(R.bottomLeft(), R.bottomRight());
    Painter.drawLine(R.topRight(), R.bottomRight());
}

void TTankPanel::PaintLabels(QPainter& Painter) const {
    if (Population == nullptr) {
        return;
    }
    const QColor Navy = ToQColor(kelvor::clNavy);
    kelvor::TLabelFont Current{};
    bool HaveFont = false;
    for (const kelvor::TCritter& C : Population->All()) {
        const kelvor::TCritterLabel& L = C.Label;
        const QRect Box(L.Left, L.Top, L.Width, L.Height);
        Painter.fillRect(Box, Navy);
        if (!HaveFont || L.Font.Own != Current.Own || L.Font.Size != Current.Size ||
            L.Font.Bold != Current.Bold) {
            Painter.setFont(labelFont(L.Font));
            Current = L.Font;
            HaveFont = true;
        }
        Painter.setPen(ToQColor(L.Font.Color));
        Painter.drawText(Box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                         LabelText(C.Genome.View()));
    }
}
