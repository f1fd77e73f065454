#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "format.h"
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
    std::string BestGenome;  // the oldest of the best
};

TStats TakeStats(const TSimulation& Sim);

// The names of a statistics row's fields, and its values in their order, for records that
// carry more fields before them.
const std::vector<std::string>& StatsFieldNames();
void WriteStatsFields(TRecordWriter& Writer, const TStats& S);

// Writes a run's rows in one format: the header once, then a row at a time. Statistics go out
// as a table, csv or jsonl records of kind "statistics"; a dump is tab-separated whatever the
// format.
class TReport {
public:
    TReport(TOutput& Out, EFormat Format, bool Dump);
    void Header();
    void Row(const TSimulation& Sim);

private:
    void TableRow(const TStats& S);
    void StatsRecord(const TStats& S);
    void DumpRows(const TSimulation& Sim);

    TOutput& Out;
    bool Dump;
    std::optional<TRecordWriter> Writer;  // all but the table
};

}  // namespace kelvor::sim
