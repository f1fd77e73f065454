#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "format.h"
#include "model/diversity.h"
#include "model/simulation.h"
#include "record_writer.h"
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
    std::string BestGenome;               // the oldest of the best
    std::optional<TDiversity> Diversity;  // --measures
};

// Measures: the genomes' diversity too, which costs a pass with a table of every genome.
TStats TakeStats(const TSimulation& Sim, bool Measures = false);

// The names of a statistics row's fields, and its values in their order, for records that
// carry more fields before them; with Measures, distinct_genomes, genome_entropy and
// mean_length before best_genome.
std::vector<std::string> StatsFieldNames(bool Measures = false);
void WriteStatsFields(TRecordWriter& Writer, const TStats& S);

// Writes a run's rows in one format: the header once, then a row at a time. Statistics go out
// as a table, csv or jsonl records of kind "statistics"; a dump is tab-separated whatever the
// format.
class TReport {
public:
    TReport(TOutput& Out, EFormat Format, bool Dump, bool Measures = false);
    void Header();
    void Row(const TSimulation& Sim);

private:
    void TableRow(const TStats& S);
    void StatsRecord(const TStats& S);
    void DumpRows(const TSimulation& Sim);

    TOutput& Out;
    bool Dump;
    bool Measures;
    std::optional<TRecordWriter> Writer;  // all but the table
};

}  // namespace kelvor::sim
