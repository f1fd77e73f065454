#include "program.h"

#include "tank_panel.h"

TProgram::TProgram(std::optional<uint32_t> Seed)
    : Host(Seed ? *Seed : kelvor::SeedFromClock(), Form1.targetText()), Saver(Host, &Form2) {
    Form1.attach(Host);
    TTankPanel& Tank = *Form2.Tank();
    Tank.setPopulation(Host.simulation().Pop());
    QObject::connect(&Host, &TSimulationHost::cycleRan, &Tank, [&Tank] { Tank.update(); });
    QObject::connect(&Host, &TSimulationHost::populationChanged, &Tank, [&Tank] { Tank.update(); });
    Host.attachTank(Tank);
    Host.plantSeed();
    Host.startClock();
}
