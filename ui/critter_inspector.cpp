#include "critter_inspector.h"

#include <QMouseEvent>
#include <QWidget>

#include <QtMath>
#include "tank_panel.h"

#include "model/label_hit.h"

TCritterInspector::TCritterInspector(TSimulationHost& SimulationHost, TTankPanel& TankPanel,
                                     QObject* parent)
    : QObject(parent),
      Host(SimulationHost),
      Tank(TankPanel),
      Window(std::make_unique<TInspectorWindow>(SimulationHost)) {
    Tank.installEventFilter(this);
}

TCritterInspector::~TCritterInspector() {
    Tank.removeEventFilter(this);
}

void TCritterInspector::inspectCritter(size_t Index) {
    if (Index >= Sim().Pop().Count()) {
        return;
    }
    Window->follow(Index);
    Window->show();
    Window->raise();
}

bool TCritterInspector::inspectAt(const QPoint& TankPoint) {
    const std::optional<size_t> Index = kelvor::TopmostLabelAt(
        Sim().Pop(), TankPoint.x(), TankPoint.y(), Tank.tank().Width(), Tank.tank().Height());
    if (Index) {
        inspectCritter(*Index);
    }
    return Index.has_value();
}

void TCritterInspector::refresh() {
    if (Window->isVisible()) {
        Window->refresh();
    }
}

bool TCritterInspector::eventFilter(QObject* Watched, QEvent* Event) {
    // The press picks the label: labels drift ten times a second, and the one aimed at is the
    // one under the pointer when the button went down.
    if (Watched == &Tank && Event->type() == QEvent::MouseButtonPress) {
        const auto* Mouse = static_cast<QMouseEvent*>(Event);
        if (Mouse->button() == Qt::LeftButton) {
            // The pixel the pointer is in, even between device pixels on a scaled screen.
            const QPointF At = Mouse->position();
            inspectAt(Tank.tankPoint(QPoint(qFloor(At.x()), qFloor(At.y()))));
        }
    }
    return QObject::eventFilter(Watched, Event);
}
