#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cmdline/option_table.h"
#include "cmdline/run_options.h"
#include "grid.h"
#include "output/record_writer.h"
#include "until.h"

namespace kelvor::sweep {

// What a kelvor-sweep command line asks for, checked through.
struct TSweepPlan {
    uint32_t FirstSeed = 1;
    uint64_t Seeds = 10;  // FirstSeed, FirstSeed + 1, ...
    std::vector<TVary> Varied;
    sim::TRunOptions Run;  // what every condition starts from
    std::optional<TUntil> Until;
    std::optional<unsigned> Jobs;  // threads per process; none given: the cores it may use
    sim::EDialect Format = sim::EDialect::Csv;
    std::string SummaryFile;  // none when empty
    sim::EDialect SummaryFormat = sim::EDialect::Csv;
    std::string PlotFile;   // none when empty
    std::string StoreFile;  // none when empty
    // --merge OUT PART...: the stores of a sweep's shards into one store; no sweep runs.
    std::string MergeInto;
    std::vector<std::string> MergeParts;
    bool Measures = false;  // the genomes' diversity in every row of the table
    // --progress, --no-progress; neither: shown when standard error is a terminal.
    std::optional<bool> Progress;
    uint64_t Shard = 1;  // --shard I/N: the I-th of N parts of the runs
    uint64_t Shards = 1;
    std::vector<std::string> Arguments;  // as given, after the program's name
    // What the command line asks for that would not do what it seems to, one line each for
    // standard error (see sim::RunOptionWarnings).
    std::vector<std::string> Warnings;
    bool Help = false;
    bool Version = false;
};

// The most threads --jobs takes.
constexpr unsigned kMostJobs = 4096;
// The most conditions --plot draws side by side.
constexpr size_t kMostPlotted = 12;

// kelvor-sweep's options: the one list its help, its manual page, its shell completion and
// its parser take them from. The run options are kelvor-sim's own entries.
const sim::TOptionTable& SweepOptionTable();

// Reads the arguments after the program's name. Throws TUsageError; a name the table lacks is
// refused before anything else is made of it. Throws std::logic_error for an option of the
// table that the parser does not read, a fault of the program.
TSweepPlan ParseSweepCommandLine(const std::vector<std::string_view>& Args);

// The run option that a --vary of Parameter would contradict ("--food"); none for at.
std::string_view FixedOption(EParameter Parameter);

// --help: the table, laid out.
std::string SweepUsageText();

}  // namespace kelvor::sweep
