#pragma once

#include <QFont>
#include <QFontMetrics>
#include <array>
#include <optional>

#include "model/tank.h"

class QWidget;

// The tank as the simulation sees it: the current size of the widget the critters are shown
// in, and the extent of a label's text in the font the widget draws that label in. The widget
// paints; this only answers the model's questions, in logical pixels. Zoomed, the widget shows
// the tank Zoom times larger: the tank is that much smaller than the widget, and its labels
// are measured as ever, so that a run goes on as it would at any zoom.
class TWidgetTank : public kelvor::TTank {
public:
    explicit TWidgetTank(const QWidget& Widget) : Widget(Widget) {}

    // The tank's own font, which a label has until it takes its own.
    void setTankFont(const QFont& Font);
    QFont labelFont(const kelvor::TLabelFont& Font) const;

    void setZoom(int Factor) { Zoom = Factor; }
    int zoom() const { return Zoom; }

    int32_t Width() const override;
    int32_t Height() const override;
    kelvor::TExtent TextExtent(std::string_view Text,
                               const kelvor::TLabelFont& Font) const override;

private:
    const QFontMetrics& MetricsOf(const kelvor::TLabelFont& Font) const;

    const QWidget& Widget;
    QFont TankFont;
    int Zoom = 1;
    // Measuring goes on for every new genome; the metrics of a face are made once.
    mutable std::array<std::optional<QFontMetrics>, 256> Metrics;
};
