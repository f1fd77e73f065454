#pragma once

#include <cstdint>

#include "model/simulation.h"
#include "run_plan.h"
#include "text_output.h"

namespace kelvor::sim {

// The population at one moment, as a statistics row shows it.
struct TStats {
    int64_t Cycle = 0;
    int64_t Population = 0;
    int64_t Births = 0;
    int32_t Food = 0;
    double AvgFitness = 0.0;
    double BestFitness = 0.0;
    std::string BestGenome;  // the oldest of the best
};

TStats TakeStats(const TSimulation& Sim);

// Writes a run's rows in one format: the header once, then a row at a time.
class TReport {
public:
    TReport(TOutput& Out, EFormat Format, bool Dump) : Out(Out), Format(Format), Dump(Dump) {}
    void Header();
    void Row(const TSimulation& Sim);

private:
    void StatsRow(const TStats& S);
    void DumpRows(const TSimulation& Sim);

    TOutput& Out;
    EFormat Format;
    bool Dump;
};

}  // namespace kelvor::sim
