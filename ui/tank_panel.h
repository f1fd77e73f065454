#pragma once

#include <QFont>
#include <QWidget>

#include "model/population.h"
#include "model/tank.h"

// The navy panel the critters live in. It is the simulation's tank: the model reads its size
// and has it measure label text; and it paints every critter's label from the population,
// oldest first, so that later critters lie on top.
class TTankPanel : public QWidget, public kelvor::TTank {
    Q_OBJECT

public:
    explicit TTankPanel(QWidget* parent = nullptr);

    void setPopulation(const kelvor::TPop* Pop) { Population = Pop; }
    // The tank's own font, which a label has until it takes its own.
    void setTankFont(const QFont& Font) { TankFont = Font; }
    QFont labelFont(const kelvor::TLabelFont& Font) const;

    int32_t Width() const override { return width(); }
    int32_t Height() const override { return height(); }
    kelvor::TExtent TextExtent(std::string_view Text, const kelvor::TLabelFont& Font) const override;
    void Invalidate() override { update(); }

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    void PaintBevel(class QPainter& Painter) const;
    void PaintLabels(class QPainter& Painter) const;

    QFont TankFont;
    const kelvor::TPop* Population = nullptr;
};
