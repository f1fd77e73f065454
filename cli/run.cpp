#include "run.h"

#include <algorithm>

#include "model/fixed_metrics_tank.h"
#include "model/simulation.h"
#include "report.h"

namespace kelvor::sim {
namespace {

void Apply(const TEvent& Event, TSimulation& Sim, TFixedMetricsTank& Tank) {
    switch (Event.Kind) {
        case TEvent::EKind::Target:
            Sim.ChangeTarget(Event.Text);
            break;
        case TEvent::EKind::Food:
            Sim.ChangeFoodText(Event.Text);
            break;
        case TEvent::EKind::Plague:
            Sim.Plague();
            break;
        case TEvent::EKind::Tank:
            Tank.Resize(Event.Width, Event.Height);
            break;
    }
}

}  // namespace

void RunSimulation(const TRunPlan& Plan, uint32_t Seed, TOutput& Out) {
    TFixedMetricsTank Tank(Plan.TankWidth, Plan.TankHeight);
    TSimulation Sim(Seed, Plan.Target);
    Sim.ChangeFoodText(Plan.FoodText);
    Sim.AttachTank(Tank);
    Sim.AddSeedCritter();

    std::vector<TEvent> Events = Plan.Events;
    std::stable_sort(Events.begin(), Events.end(),
                     [](const TEvent& A, const TEvent& B) { return A.Cycle < B.Cycle; });
    auto Next = Events.begin();

    TReport Report(Out, Plan.Format, Plan.Dump);
    Report.Header();
    Report.Row(Sim);
    // Counted from 0 so that the largest accepted --cycles cannot step past the end of int64.
    for (int64_t Done = 0; Done < Plan.Cycles; ++Done) {
        const int64_t Cycle = Done + 1;
        for (; Next != Events.end() && Next->Cycle == Cycle; ++Next) {
            Apply(*Next, Sim, Tank);
        }
        Sim.Tick();
        if (Plan.Dump || Cycle % Plan.Every == 0 || Cycle == Plan.Cycles) {
            Report.Row(Sim);
        }
    }
}

}  // namespace kelvor::sim
