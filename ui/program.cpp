#include "program.h"

#include <QLineEdit>
#include <utility>

#include "tank_panel.h"

TProgram::TProgram(std::optional<uint32_t> Seed)
    : Host(Seed ? *Seed : kelvor::SeedFromClock(), Form1.targetText()),
      Inspector(std::as_const(Host).simulation(), *Form2.Tank()) {
    Form1.attach(Host);
    TTankPanel& Tank = *Form2.Tank();
    Tank.setPopulation(Host.simulation().Pop());
    QObject::connect(&Host, &TSimulationHost::cycleRan, &Tank, [&Tank] { Tank.update(); });
    QObject::connect(&Host, &TSimulationHost::populationChanged, &Tank, [&Tank] { Tank.update(); });
    Host.attachTank(Tank);
    Host.simulation().TrackAncestry();
    // The inspector follows the cycles and the edits; the target edit's own handler has changed
    // the target by the time this one runs.
    QObject::connect(&Host, &TSimulationHost::cycleRan, &Inspector, &TCritterInspector::refresh);
    QObject::connect(&Host, &TSimulationHost::populationChanged, &Inspector,
                     &TCritterInspector::refresh);
    QObject::connect(Form1.findChild<QLineEdit*>(QStringLiteral("edTarget1")),
                     &QLineEdit::textChanged, &Inspector, &TCritterInspector::refresh);
    Host.plantSeed();
    Host.startClock();
}
