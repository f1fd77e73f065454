#pragma once

#include <QObject>
#include <QPoint>
#include <memory>

#include "inspector_window.h"
#include "model/simulation.h"
#include "simulation_host.h"

class TTankPanel;

// Opens the inspector on a critter: a left click on a label in the tank opens it on the label
// drawn on top there, and inspectCritter opens it on any critter by index (for a menu entry,
// say). Clicks are caught by watching the tank's events, which reach the tank untouched.
class TCritterInspector : public QObject {
    Q_OBJECT

public:
    // Tank is the panel the critters are shown in.
    TCritterInspector(TSimulationHost& Host, TTankPanel& Tank, QObject* parent = nullptr);
    ~TCritterInspector() override;

    TInspectorWindow& window() const { return *Window; }

public slots:
    // Shows the inspector, following the critter now at Index; an index past the population
    // does nothing.
    void inspectCritter(size_t Index);
    // The same for the label on top at a pixel of the tank (not of the panel, where it is
    // zoomed); returns whether there was one.
    bool inspectAt(const QPoint& TankPoint);
    // After a cycle or an edit: the inspector shows the critter as it is now.
    void refresh();

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    const kelvor::TSimulation& Sim() const { return Host.simulation(); }
    TSimulationHost& Host;
    TTankPanel& Tank;
    std::unique_ptr<TInspectorWindow> Window;
};
