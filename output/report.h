#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "format.h"
#include "model/run_sample.h"
#include "model/simulation.h"
#include "record_writer.h"
#include "text_output.h"

namespace kelvor::sim {

// The names of a statistics row's fields, and its values in their order, for records that
// carry more fields before them; with Measures, distinct_genomes, genome_entropy and
// mean_length before best_genome.
std::vector<std::string> StatsFieldNames(bool Measures = false);
void WriteStatsFields(TRecordWriter& Writer, const TRunSample& S);

// Writes a run's rows in one format: the header once, then a row at a time. Statistics go out
// as a table, csv or jsonl records of kind "statistics"; a dump is tab-separated whatever the
// format.
class TReport {
public:
    TReport(TOutput& Out, EFormat Format, bool Dump, bool Measures = false);
    void Header();
    void Row(const TSimulation& Sim);

private:
    void TableRow(const TRunSample& S);
    void StatsRecord(const TRunSample& S);
    void DumpRows(const TSimulation& Sim);

    TOutput& Out;
    bool Dump;
    bool Measures;
    std::optional<TRecordWriter> Writer;  // all but the table
};

}  // namespace kelvor::sim
