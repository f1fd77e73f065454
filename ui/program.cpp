#include "program.h"

#include <QMenu>
#include <QTimer>

#include "tank_panel.h"

TProgram::TProgram(std::optional<uint32_t> Seed)
    : Host(Seed ? *Seed : kelvor::SeedFromClock(), ControlWindow.targetText()),
      RunControl(Host, TankWindow),
      Help(TankWindow),
      Inspector(Host, *TankWindow.tankPanel()),
      Saver(Host, &TankWindow),
      Opener(Host, &ControlWindow),
      Presets(ControlWindow, Host, &ControlWindow),
      Recorder(Host.simulation()),
      Chart(Recorder) {
    ControlWindow.attach(Host);
    TTankPanel& Tank = *TankWindow.tankPanel();
    ControlWindow.followLabelZoom(Tank.zoom());
    QObject::connect(&TankWindow, &TTankWindow::zoomChanged, &ControlWindow,
                     &TControlWindow::followLabelZoom);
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
    // A new run or one opened leaves nothing of the old: the tank, the chart and the
    // inspector take the new model.
    QObject::connect(&Host, &TSimulationHost::runStarted, &Tank, [this, &Tank] {
        // A run opened goes on in the tank it was kept in, so that it goes on as it would have.
        const kelvor::TExtent Size = kelvor::TankSizeAtEnd(Host.recordedRun());
        TankWindow.resize(TankWindow.size() - Tank.size() + QSize(Size.Width, Size.Height));
        Tank.setPopulation(Host.simulation().Pop());
        Recorder.restart(Host.simulation());
        Inspector.window().hide();
    });
    QObject::connect(&Host, &TSimulationHost::twinStarted, &Recorder,
                     &THistoryRecorder::restartTwin);
    QObject::connect(&Host, &TSimulationHost::twinCycle, &Recorder, &THistoryRecorder::recordTwin);
    QObject::connect(&TankWindow, &TTankWindow::runFileDropped, &Opener, &TRunOpener::openRunFile);
    Chart.openBeside(ControlWindow, &TankWindow);
    Help.openBeside(ControlWindow, &TankWindow);
    // The run starts: the chart's recorder takes its first point as it takes a new run's.
    Host.plantSeed();
    Host.startClock();
    TankWindow.setMenuActions(TankMenu());
}

void TProgram::openAtStart(const QString& Path) {
    // Once the windows are up, so that the progress and any message show over them.
    QTimer::singleShot(0, &Opener, [this, Path] { Opener.openRunFile(Path); });
}

// The tank's context menu, top to bottom, one entry a line; nullptr draws a separator. An
// entry's shortcut works on the tank, and is shown in the menu, from its QAction alone.
QList<QAction*> TProgram::TankMenu() const {
    const QList<QAction*> Zoom = TankWindow.zoomActions();
    return {
        RunControl.pauseAction(),
        RunControl.stepAction(),
        nullptr,
        ControlWindow.newRunAction(),
        Presets.menu()->menuAction(),
        Opener.openAction(),
        Saver.saveAction(),
        TankWindow.savePictureAction(),
        Saver.statisticsAction(),
        nullptr,
        Chart.showAction(),
        Zoom[0],
        Zoom[1],
        Zoom[2],
        ControlWindow.followZoomAction(),
        nullptr,
        Help.howItWorksAction(),
        Help.aboutAction(),
    };
}
