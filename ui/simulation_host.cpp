#include "simulation_host.h"

// The simulation starts at the default food supply, which the food edit's default text stands for.
TSimulationHost::TSimulationHost(uint32_t Seed, const QString& TargetText, QObject* parent)
    : QObject(parent),
      // The clock leaves most of each tick free: the next cycle's random outputs are made in
      // it, on a core of their own.
      Sim(kelvor::TRandom(Seed), TargetText.toStdString(),
          kelvor::TSimulationOptions{.DrawAhead = true}),
      Recorder(Seed, TargetText.toStdString(), std::string(kelvor::kDefaultFoodText)),
      Clock(new QTimer(this)) {
    Clock->setInterval(kTickMilliseconds);
    connect(Clock, &QTimer::timeout, this, &TSimulationHost::onClockTick);
}

void TSimulationHost::attachTank(const kelvor::TTank& NewTank) {
    Tank = &NewTank;
    Sim.AttachTank(NewTank);
}

void TSimulationHost::plantSeed() {
    seeTank();
    Sim.AddSeedCritter();
    emit populationChanged();
}

void TSimulationHost::changeTargetText(const QString& Text) {
    PendingTarget = Text.toStdString();
    if (Paused) {
        takeInEdits();
    }
    emit edited();
}

void TSimulationHost::takeInEdits() {
    if (!PendingTarget) {
        return;
    }
    std::string Typed = std::move(*PendingTarget);
    PendingTarget.reset();
    // A target typed and typed back before the next cycle changes nothing, and is no event.
    if (Sim.ChangeTargetText(Typed)) {
        record(kelvor::TRunEvent::EKind::Target, std::move(Typed));
    }
}

void TSimulationHost::changeFoodText(const QString& Text) {
    std::string Typed = Text.toStdString();
    Sim.ChangeFoodText(Typed);
    record(kelvor::TRunEvent::EKind::Food, std::move(Typed));
    emit edited();
}

void TSimulationHost::plague() {
    if (Sim.Plague()) {
        record(kelvor::TRunEvent::EKind::Plague);
        emit populationChanged();
    }
}

void TSimulationHost::onClockTick() {
    takeInEdits();
    seeTank();
    emit cycleRan(Sim.Tick());
}

void TSimulationHost::setPaused(bool Pause) {
    if (Pause == Paused) {
        return;
    }
    Paused = Pause;
    if (Paused) {
        Clock->stop();
        takeInEdits();
    } else {
        Clock->start();
    }
    emit pausedChanged(Paused);
}

void TSimulationHost::step() {
    if (Paused) {
        onClockTick();
    }
}

void TSimulationHost::seeTank() {
    if (Tank != nullptr) {
        Recorder.SeeTank(Sim.Cycles() + 1, Tank->Width(), Tank->Height());
    }
}

void TSimulationHost::record(kelvor::TRunEvent::EKind Kind, std::string Text) {
    kelvor::TRunEvent Event;
    Event.Cycle = Sim.Cycles() + 1;
    Event.Kind = Kind;
    Event.Text = std::move(Text);
    emit eventTookEffect(Event);
    Recorder.Add(std::move(Event));
}
