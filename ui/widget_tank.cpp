/*
 * Answers size queries from the live widget divided by Zoom, and text extents from font metrics
 * cached by face. Each face derives from the tank font, so setTankFont has to empty the cache.
 */
#include "widget_tank.h"

#include <QString>
#include <QWidget>

namespace {

size_t FaceIndex(const kelvor::TLabelFont& Font) {
    // An own, bold face of size 10 gives 1 + 2 + 40 = 43; sizes must stay below 64 to fit the 256
    // slots.
    return Font.Own | Font.Bold << 1 | Font.Size << 2;
}

}  // namespace

void TWidgetTank::setTankFont(const QFont& Font) {
    TankFont = Font;
    Metrics.fill(std::nullopt);
}

QFont TWidgetTank::labelFont(const kelvor::TLabelFont& Font) const {
    if (!Font.Own) {
        return TankFont;
    }
    QFont F = TankFont;
    F.setPointSize(Font.Size);
    F.setBold(Font.Bold);
    return F;
}

// A widget pixel left over by the zoom still shows a part of the tank.
int32_t TWidgetTank::Width() const {
    // Rounded up: 401 pixels at zoom 4 give 404 / 4 = 101.
    return (Widget.width() + Zoom - 1) / Zoom;
}

int32_t TWidgetTank::Height() const {
    return (Widget.height() + Zoom - 1) / Zoom;
}

const QFontMetrics& TWidgetTank::MetricsOf(const kelvor::TLabelFont& Font) const {
    std::optional<QFontMetrics>& Slot = Metrics[FaceIndex(Font)];
    if (!Slot) {
        Slot.emplace(labelFont(Font));
    }
    return *Slot;
}

kelvor::TExtent TWidgetTank::TextExtent(std::string_view Text,
                                        const kelvor::TLabelFont& Font) const {
    const QFontMetrics& M = MetricsOf(Font);
    const QString Label = QString::fromLatin1(Text.data(), static_cast<qsizetype>(Text.size()));
    return {M.horizontalAdvance(Label), M.height()};
}
