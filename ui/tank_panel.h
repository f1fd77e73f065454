#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QWidget>
#include <array>
#include <optional>

#include "label_compositor.h"
#include "model/population.h"
#include "model/tank.h"
#include "tank_canvas.h"

class QPainter;

// How a picture of the tank is made: at Scale device pixels a logical pixel, in Bands
// horizontal bands painted side by side (0: one a painting thread); or, for comparison, every
// label drawn in full the plain way.
struct TTankRendering {
    int Scale = 1;
    int Bands = 0;
    bool EveryLabel = false;
};

// The navy panel the critters live in. It is the simulation's tank: the model reads its size
// and has it measure label text, in logical pixels; and it paints every critter's label from
// the population it is shown, so that later critters lie on top. Whoever changes the
// population asks it to repaint (update()).
//
// The picture is made at the screen's resolution, so that on a screen of two device pixels a
// logical one the labels' text is as sharp as the screen allows; positions and extents stay
// logical. Where it can, the panel paints straight into the window's backing store and keeps
// no picture of its own.
class TTankPanel : public QWidget, public kelvor::TTank {
    Q_OBJECT

public:
    explicit TTankPanel(QWidget* parent = nullptr);

    // From now on the tank shows Pop.
    void setPopulation(const kelvor::TPop& Pop) { Population = &Pop; }
    // The tank's own font, which a label has until it takes its own.
    void setTankFont(const QFont& Font);
    QFont labelFont(const kelvor::TLabelFont& Font) const;

    int32_t Width() const override { return width(); }
    int32_t Height() const override { return height(); }
    kelvor::TExtent TextExtent(std::string_view Text,
                               const kelvor::TLabelFont& Font) const override;

    // The tank's picture: the background with the bevel, then every label, newest on top.
    void renderTank(QImage& Image, const TTankRendering& How = {});
    // Device pixels a logical pixel of the picture on screen: the screen's ratio, rounded up.
    int pictureScale() const;
    const TLabelCompositor& compositor() const { return Compositor; }
    // Bytes of a picture the panel keeps of its own, which it needs only where it cannot paint
    // into what the window is painted into.
    size_t ownPictureBytes() const { return static_cast<size_t>(Picture.sizeInBytes()); }

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    void Paint(const TTankCanvas& Canvas, const TTankRendering& How);
    std::optional<TTankCanvas> CanvasIn(QPainter& Painter, const QRect& Area, int Scale);
    const QFontMetrics& MetricsOf(const kelvor::TLabelFont& Font) const;

    QFont TankFont;
    TLabelCompositor Compositor;
    // Measuring goes on for every new genome; the metrics of a face are made once.
    mutable std::array<std::optional<QFontMetrics>, 256> Metrics;
    QImage Picture;
    const kelvor::TPop* Population = nullptr;
};
