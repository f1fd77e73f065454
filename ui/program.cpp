#include "program.h"

#include "tank_panel.h"

TProgram::TProgram(std::optional<uint32_t> Seed)
    : Host(Seed ? *Seed : kelvor::SeedFromClock(), ControlWindow.targetText()),
      RunControl(Host, TankWindow),
      Help(TankWindow),
      Inspector(Host, *TankWindow.tankPanel()),
      Saver(Host, &TankWindow),
      Recorder(Host.simulation()),
      Chart(Recorder) {
    ControlWindow.attach(Host);
    TTankPanel& Tank = *TankWindow.tankPanel();
    Tank.setPopulation(Host.simulation().Pop());
    QObject::connect(&Host, &TSimulationHost::cycleRan, &Tank, [&Tank] { Tank.update(); });
    QObject::connect(&Host, &TSimulationHost::populationChanged, &Tank, [&Tank] { Tank.update(); });
    Host.attachTank(Tank.tank());
    Host.trackAncestry();
    // The inspector follows the cycles and the plague. An edit shows at the next tick, which
    // spares a rescoring per key; while paused no tick comes, so it shows at once.
    QObject::connect(&Host, &TSimulationHost::cycleRan, &Inspector, &TCritterInspector::refresh);
    QObject::connect(&Host, &TSimulationHost::populationChanged, &Inspector,
                     &TCritterInspector::refresh);
    QObject::connect(&Host, &TSimulationHost::edited, &Inspector, [this] {
        if (Host.isPaused()) {
            Inspector.refresh();
        }
    });
    QObject::connect(&Host, &TSimulationHost::cycleRan, &Recorder, &THistoryRecorder::recordCycle);
    QObject::connect(&Host, &TSimulationHost::eventTookEffect, &Recorder,
                     &THistoryRecorder::noteEvent);
    Host.plantSeed();
    Recorder.recordCycle();
    Host.startClock();
    TankWindow.setMenuActions(TankMenu());
}

// The tank's context menu, top to bottom, one entry a line; nullptr draws a separator. An
// entry's shortcut works on the tank, and is shown in the menu, from its QAction alone.
QList<QAction*> TProgram::TankMenu() const {
    return {
        RunControl.pauseAction(), RunControl.stepAction(), nullptr,
        Chart.showAction(),       Saver.saveAction(),      nullptr,
        Help.howItWorksAction(),  Help.aboutAction(),
    };
}
