#pragma once

#include <QFont>
#include <QImage>
#include <QWidget>

#include "label_compositor.h"
#include "model/population.h"
#include "model/tank.h"

// The navy panel the critters live in. It is the simulation's tank: the model reads its size
// and has it measure label text; and it paints every critter's label from the population it
// is shown, so that later critters lie on top. Whoever changes the population asks it to
// repaint (update()).
class TTankPanel : public QWidget, public kelvor::TTank {
    Q_OBJECT

public:
    explicit TTankPanel(QWidget* parent = nullptr);

    // From now on the tank shows Pop.
    void setPopulation(const kelvor::TPop& Pop) { Population = &Pop; }
    // The tank's own font, which a label has until it takes its own.
    void setTankFont(const QFont& Font) { TankFont = Font; }
    QFont labelFont(const kelvor::TLabelFont& Font) const;

    int32_t Width() const override { return width(); }
    int32_t Height() const override { return height(); }
    kelvor::TExtent TextExtent(std::string_view Text,
                               const kelvor::TLabelFont& Font) const override;

    // The tank's picture: the background with the bevel, then every label, newest on top.
    // PaintEveryLabel picks the plain way of drawing the labels, for comparison.
    void renderTank(QImage& Image, bool PaintEveryLabel = false);
    const TLabelCompositor& compositor() const { return Compositor; }

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    void PaintBackground(QImage& Image) const;

    QFont TankFont;
    TLabelCompositor Compositor;
    QImage Picture;  // kept between paints to spare the allocation
    const kelvor::TPop* Population = nullptr;
};
