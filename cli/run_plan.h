#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cmdline/arguments.h"
#include "cmdline/option_table.h"
#include "cmdline/run_options.h"
#include "output/format.h"

namespace kelvor::sim {

// What a command line asks for, checked through: the run, and how kelvor-sim shows it.
// The recipe's seed is --seed's, or the run file's; without either the program takes one from
// the clock.
struct TRunPlan : TRunOptions {
    bool SeedGiven = false;
    EFormat Format = EFormat::Table;
    bool Dump = false;
    bool Measures = false;  // the genomes' diversity in every statistics row
    // --lineage: after the run, the line of descent of one critter; empty when not asked for,
    // "best" for the oldest of the best, else an index.
    std::optional<std::string> Lineage;
    std::string PlotFile;  // --plot: an SVG chart of the run
    // --replay: a run file whose recipe LoadReplay puts in this plan, and its count of cycles
    // unless --cycles gave one.
    std::string ReplayFile;
    bool CyclesFromReplay = false;
    // What the command line asks for that would not do what it seems to, one line each for
    // standard error (see RunOptionWarnings).
    std::vector<std::string> Warnings;
    bool Help = false;
    bool Version = false;
};

// kelvor-sim's options: the one list its help, its manual page, its shell completion and its
// parser take them from.
const TOptionTable& SimOptionTable();

// Reads the arguments after the program's name. Throws TUsageError; a name the table lacks is
// refused before anything else is made of it. Throws std::logic_error for an option of the
// table that the parser does not read, a fault of the program.
TRunPlan ParseCommandLine(const std::vector<std::string_view>& Args);

// Reads the run file a plan names, if any, into it. Throws TUsageError, naming the file and
// the line, when the file cannot be read or holds something that is not a run.
void LoadReplay(TRunPlan& Plan);

// --help: the table, laid out.
std::string UsageText();

}  // namespace kelvor::sim
