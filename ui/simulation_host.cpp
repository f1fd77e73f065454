#include "simulation_host.h"

TSimulationHost::TSimulationHost(uint32_t Seed, const QString& TargetText, QObject* parent)
    : QObject(parent), Sim(Seed, TargetText.toStdString()), Timer1(new QTimer(this)) {
    Timer1->setInterval(kTickMilliseconds);
    connect(Timer1, &QTimer::timeout, this, &TSimulationHost::Timer1Timer);
}

void TSimulationHost::attachTank(const kelvor::TTank& Tank) {
    Sim.AttachTank(Tank);
}

void TSimulationHost::plantSeed() {
    Sim.AddSeedCritter();
    emit populationChanged();
}

void TSimulationHost::changeTargetText(const QString& Text) {
    PendingTarget = Text.toStdString();
    emit edited();
}

void TSimulationHost::applyEdits() {
    if (PendingTarget) {
        Sim.ChangeTargetText(*PendingTarget);
        PendingTarget.reset();
    }
}

void TSimulationHost::changeFoodText(const QString& Text) {
    Sim.ChangeFoodText(Text.toStdString());
    emit edited();
}

void TSimulationHost::plague() {
    if (Sim.Plague()) {
        emit populationChanged();
    }
}

void TSimulationHost::Timer1Timer() {
    applyEdits();
    emit cycleRan(Sim.Tick());
}

void TSimulationHost::setPaused(bool Pause) {
    if (Pause == Paused) {
        return;
    }
    Paused = Pause;
    if (Paused) {
        Timer1->stop();
    } else {
        Timer1->start();
    }
    emit pausedChanged(Paused);
}

void TSimulationHost::step() {
    if (Paused) {
        Timer1Timer();
    }
}
