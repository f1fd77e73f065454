/*
 * Offers pausing and stepping as actions and keeps them in line with the simulation's clock. A
 * trigger goes straight to the host, and the host's pausedChanged signal comes back to ShowPaused,
 * so texts and enabling follow the host's state and not the click.
 */
#include "run_control.h"

#include "simulation_host.h"
#include "tank_window.h"

TRunControl::TRunControl(TSimulationHost& Host, TTankWindow& Tank)
    : TankWindow(Tank), Pause(new QAction(this)), Step(new QAction(this)) {
    Pause->setShortcut(QKeySequence(Qt::Key_Space));
    Step->setText(tr("&Step One Cycle"));
    Step->setShortcut(QKeySequence(Qt::Key_S));
    for (QAction* Action : {Pause, Step}) {
        // Space and S are the tank's: in the control window they are typing.
        Action->setShortcutContext(Qt::WindowShortcut);
    }
    connect(Pause, &QAction::triggered, &Host, &TSimulationHost::togglePause);
    connect(Step, &QAction::triggered, &Host, &TSimulationHost::step);
    connect(&Host, &TSimulationHost::pausedChanged, this, &TRunControl::ShowPaused);
    // The Pause action has no text until this first call, which also sets Step and the tank for
    // the state the host is in now.
    ShowPaused(Host.isPaused());
}

void TRunControl::ShowPaused(bool Paused) {
    Pause->setText(Paused ? tr("&Resume") : tr("&Pause"));
    Step->setEnabled(Paused);
    // The keys are read from the actions, so the hint stays true when a shortcut changes.
    const QString Hint = tr("Paused: %1 resumes, %2 steps one cycle")
                             .arg(Pause->shortcut().toString(QKeySequence::NativeText),
                                  Step->shortcut().toString(QKeySequence::NativeText));
    TankWindow.showPaused(Paused, Hint);
}
