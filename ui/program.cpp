#include "program.h"

#include <QLineEdit>

#include "tank_panel.h"

TProgram::TProgram(std::optional<uint32_t> Seed)
    : Host(Seed ? *Seed : kelvor::SeedFromClock(), Form1.targetText()),
      Recorder(Host.simulation()),
      Chart(Recorder) {
    Form1.attach(Host);
    TTankPanel& Tank = *Form2.Tank();
    Tank.setPopulation(Host.simulation().Pop());
    QObject::connect(&Host, &TSimulationHost::cycleRan, &Tank, [&Tank] { Tank.update(); });
    QObject::connect(&Host, &TSimulationHost::populationChanged, &Tank, [&Tank] { Tank.update(); });
    Host.attachTank(Tank);
    QObject::connect(&Host, &TSimulationHost::cycleRan, &Recorder, &TRunRecorder::recordCycle);
    Host.plantSeed();
    Recorder.recordCycle();
    // The events are taken where the user makes them, after the control window has applied
    // them; from here on only a plague changes the population outside a cycle.
    using kelvor::ERunEvent;
    const auto Note = [this](ERunEvent Kind) { return [this, Kind] { Recorder.noteEvent(Kind); }; };
    QObject::connect(Form1.findChild<QLineEdit*>(QStringLiteral("edTarget1")),
                     &QLineEdit::textChanged, &Recorder, Note(ERunEvent::TargetEdit));
    QObject::connect(Form1.findChild<QLineEdit*>(QStringLiteral("edFood1")),
                     &QLineEdit::textChanged, &Recorder, Note(ERunEvent::FoodChange));
    QObject::connect(&Host, &TSimulationHost::populationChanged, &Recorder,
                     Note(ERunEvent::Plague));
    Host.startClock();
}
