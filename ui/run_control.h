#pragma once

#include <QAction>
#include <QObject>

class TTankWindow;
class TSimulationHost;

// The tank menu's commands over the clock: pause or resume, and one step while paused. The
// tank shows while the run is paused.
class TRunControl : public QObject {
    Q_OBJECT

public:
    TRunControl(TSimulationHost& Host, TTankWindow& Tank);

    QAction* pauseAction() const { return Pause; }
    QAction* stepAction() const { return Step; }

private:
    void ShowPaused(bool Paused);

    TTankWindow& TankWindow;
    QAction* Pause;
    QAction* Step;
};
