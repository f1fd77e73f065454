#include "run_sample.h"

#include "simulation.h"

namespace kelvor {

// The mean as the read-outs take it, index 0 upward, and the best in the same pass: at a
// million critters this one pass is what taking a sample costs.
TRunSample SampleOf(const TSimulation& Sim, bool Measures) {
    TRunSample Sample;
    Sample.Cycle = Sim.Cycles();
    Sample.TargetLength = static_cast<int64_t>(Sim.Target().size());
    Sample.Births = Sim.Births();
    Sample.Food = Sim.Food();
    const TPopSurvey Survey = Sim.Survey();
    Sample.Population = static_cast<int64_t>(Survey.Count);
    if (Survey.Count > 0) {
        Sample.AveFitness = Survey.AveFitness();
        Sample.BestFitness = Survey.BestFitness;
        Sample.BestGenome = Sim.Pop().Items(Survey.OldestOfTheBest).Genome.Str();
    }
    if (Measures) {
        Sample.Diversity = MeasureDiversity(Sim.Pop());
    }
    return Sample;
}

}  // namespace kelvor
