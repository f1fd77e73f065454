#pragma once

#include <QLabel>

// The note over the tank's top edge that says the run is paused and how to go on. It lies on
// top of the tank without taking its clicks, so the critters stay within reach.
class TPauseBadge : public QLabel {
    Q_OBJECT

public:
    explicit TPauseBadge(QWidget* parent);

    // Centred on the top edge of Area, which is in the parent's coordinates.
    void placeOver(const QRect& Area);
};
