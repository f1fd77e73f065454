#pragma once

#include <QAction>
#include <QObject>

class TForm2;
class TSimulationHost;

// The tank menu's commands over the clock: pause or resume, and one step while paused. The
// tank shows while the run is paused.
class TRunControl : public QObject {
    Q_OBJECT

public:
    TRunControl(TSimulationHost& Host, TForm2& Tank);

    QAction* pauseAction() const { return Pause; }
    QAction* stepAction() const { return Step; }

private:
    void ShowPaused(bool Paused);

    TForm2& TankWindow;
    QAction* Pause;
    QAction* Step;
};
