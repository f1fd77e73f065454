#pragma once

#include <QFont>
#include <QImage>
#include <QWidget>
#include <optional>

#include "label_compositor.h"
#include "model/population.h"
#include "tank_canvas.h"
#include "widget_tank.h"

class QPainter;

// How a picture of the tank is made: at Scale device pixels a logical pixel, in Bands
// horizontal bands painted side by side (0: one a painting thread); or, for comparison, every
// label drawn in full the plain way.
struct TTankRendering {
    int Scale = 1;
    int Bands = 0;
    bool EveryLabel = false;
};

// The navy panel the critters live in. It paints every critter's label from the population it
// is shown, so that later critters lie on top; whoever changes the population asks it to
// repaint (update()). The simulation's tank (tank()) is its size and its fonts' measures.
//
// The picture is made at the screen's resolution, so that on a screen of two device pixels a
// logical one the labels' text is as sharp as the screen allows; positions and extents stay
// logical. Where it can, the panel paints straight into the window's backing store and keeps
// no picture of its own.
class TTankPanel : public QWidget {
    Q_OBJECT

public:
    explicit TTankPanel(QWidget* parent = nullptr);

    // From now on the tank shows Pop.
    void setPopulation(const kelvor::TPop& Pop) { Population = &Pop; }
    // The tank's own font, which a label has until it takes its own.
    void setTankFont(const QFont& Font) { Tank.setTankFont(Font); }
    QFont labelFont(const kelvor::TLabelFont& Font) const { return Tank.labelFont(Font); }
    // What the simulation reads of the panel: its size and the extent of a label's text.
    const kelvor::TTank& tank() const { return Tank; }
    // The panel shows the tank Factor times larger (1 to kMostZoom), for a projector.
    static constexpr int kMostZoom = 4;
    void setZoom(int Factor);
    int zoom() const { return Tank.zoom(); }
    // The tank's pixel under a pixel of the panel.
    QPoint tankPoint(const QPoint& PanelPoint) const {
        return {PanelPoint.x() / zoom(), PanelPoint.y() / zoom()};
    }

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
    std::optional<TTankCanvas> CanvasIn(QPainter& Painter, const QRect& Area, int Ratio);
    QSize TankSize() const { return {Tank.Width(), Tank.Height()}; }

    TWidgetTank Tank;
    TLabelCompositor Compositor;
    QImage Picture;
    const kelvor::TPop* Population = nullptr;
};
