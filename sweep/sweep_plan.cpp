#include "sweep_plan.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <set>

#include "arguments.h"
#include "terminal_text.h"

namespace kelvor::sweep {
namespace {

using sim::QuotedArgument;
using sim::ReadWhole;
using sim::TUsageError;

constexpr uint32_t kLastSeed = std::numeric_limits<uint32_t>::max();

// FIRST..LAST, both seeds, FIRST not past LAST.
void ReadSeedRange(std::string_view Text, TSweepPlan& Plan) {
    const size_t Dots = Text.find("..");
    if (Dots == std::string_view::npos) {
        throw TUsageError("--seeds must be FIRST..LAST, not " + QuotedArgument(Text));
    }
    const auto First = ReadWhole<uint32_t>(Text.substr(0, Dots), 0, kLastSeed, "--seeds' first");
    const auto Last = ReadWhole<uint32_t>(Text.substr(Dots + 2), 0, kLastSeed, "--seeds' last");
    if (Last < First) {
        throw TUsageError("--seeds " + QuotedArgument(Text) + " is empty: " + std::to_string(Last) +
                          " comes before " + std::to_string(First));
    }
    Plan.FirstSeed = First;
    Plan.Seeds = uint64_t{Last} - First + 1;
}

sim::EDialect ReadFormat(std::string_view Text) {
    if (Text == "csv") {
        return sim::EDialect::Csv;
    }
    if (Text == "jsonl") {
        return sim::EDialect::Jsonl;
    }
    throw TUsageError("--format must be csv or jsonl, not " + QuotedArgument(Text));
}

bool EndsWithNoCase(std::string_view Text, std::string_view End) {
    return Text.size() >= End.size() &&
           std::equal(End.begin(), End.end(), Text.end() - static_cast<ptrdiff_t>(End.size()),
                      [](char A, char B) { return std::tolower(A) == std::tolower(B); });
}

sim::EDialect SummaryFormat(std::string_view Path) {
    if (EndsWithNoCase(Path, ".csv")) {
        return sim::EDialect::Csv;
    }
    if (EndsWithNoCase(Path, ".jsonl")) {
        return sim::EDialect::Jsonl;
    }
    throw TUsageError("--summary must name a .csv or .jsonl file, not " + QuotedArgument(Path));
}

// The run option that a --vary of each parameter would contradict.
std::string_view FixedOption(EParameter Parameter) {
    switch (Parameter) {
        case EParameter::Target:
            return "--target";
        case EParameter::Food:
            return "--food";
        case EParameter::Tank:
            return "--tank";
        case EParameter::Selection:
            return "--no-selection";
        case EParameter::Cycles:
            return "--cycles";
    }
    return "";
}

void CheckGrid(const TSweepPlan& Plan, const std::set<std::string, std::less<>>& Given) {
    std::set<EParameter> Varied;
    for (const TVary& V : Plan.Varied) {
        const std::string Name(ParameterName(V.Parameter));
        if (!Varied.insert(V.Parameter).second) {
            throw TUsageError("--vary " + Name + " is given twice; list its values in one");
        }
        if (Given.contains(FixedOption(V.Parameter))) {
            throw TUsageError("--vary " + Name + " and " + std::string(FixedOption(V.Parameter)) +
                              " both set the " + Name);
        }
    }
}

}  // namespace

TSweepPlan ParseSweepCommandLine(const std::vector<std::string_view>& Arguments) {
    TSweepPlan Plan;
    sim::TArguments Args(Arguments);
    std::set<std::string, std::less<>> Given;
    while (Args.Next()) {
        const std::string_view Name = Args.Name();
        Given.emplace(Name);
        if (sim::ReadRunOption(Args, Plan.Run)) {
            continue;
        }
        if (Name == "--help" || Name == "-h") {
            Args.Flag();
            Plan.Help = true;
        } else if (Name == "--version") {
            Args.Flag();
            Plan.Version = true;
        } else if (Name == "--seeds") {
            ReadSeedRange(Args.Value(), Plan);
        } else if (Name == "--runs") {
            Plan.Seeds = ReadWhole<uint64_t>(Args.Value(), 1, uint64_t{kLastSeed} + 1, "--runs");
        } else if (Name == "--base-seed") {
            Plan.FirstSeed = ReadWhole<uint32_t>(Args.Value(), 0, kLastSeed, "--base-seed");
        } else if (Name == "--vary") {
            Plan.Varied.push_back(ReadVary(Args.Value()));
        } else if (Name == "--until") {
            Plan.Until = TUntil::Read(Args.Value());
        } else if (Name == "--jobs") {
            Plan.Jobs = ReadWhole<unsigned>(Args.Value(), 1, kMostJobs, "--jobs");
        } else if (Name == "--format") {
            Plan.Format = ReadFormat(Args.Value());
        } else if (Name == "--summary") {
            Plan.SummaryFile = std::string(Args.Value());
            Plan.SummaryFormat = SummaryFormat(Plan.SummaryFile);
        } else if (Name == "--plot") {
            Plan.PlotFile = std::string(Args.Value());
            if (Plan.PlotFile.empty()) {
                throw TUsageError("--plot needs a file name");
            }
        } else {
            throw TUsageError("unknown option " + QuotedArgument(Args.Given()) + " (see --help)");
        }
    }
    if (Given.contains("--seeds") && (Given.contains("--runs") || Given.contains("--base-seed"))) {
        throw TUsageError("--seeds gives the seeds itself; it goes without --runs and --base-seed");
    }
    if (Plan.FirstSeed + (Plan.Seeds - 1) > kLastSeed) {
        throw TUsageError("--runs " + std::to_string(Plan.Seeds) + " from seed " +
                          std::to_string(Plan.FirstSeed) + " runs past the last seed, " +
                          std::to_string(kLastSeed));
    }
    CheckGrid(Plan, Given);
    const TGrid Grid(Plan.Varied, Plan.Run);
    if (!Plan.PlotFile.empty() && Grid.Conditions() > kMostPlotted) {
        throw TUsageError("--plot draws at most " + std::to_string(kMostPlotted) +
                          " conditions, and the grid has " + std::to_string(Grid.Conditions()));
    }
    return Plan;
}

std::string SweepUsageText() {
    return R"(Usage: kelvor-sweep [OPTION]...
Run the Kelvor simulation many times, seeds crossed with varied parameters, on every core
(and under mpirun on every machine), and write one table of every run's statistics.

The runs:
  --seeds A..B       the seeds A to B, each condition once with each (default 1..10)
  --runs N           N seeds from --base-seed on
  --base-seed S      the first seed of --runs (default 1)
  --vary NAME=V1,V2,...
                     the values a parameter takes: target, food, tank (WxH), selection
                     (on, off) or cycles; several --vary cross, the first the slowest to
                     change; write a comma inside a value as \,
  --until CONDITION  end each run at the first cycle where best=target (a critter is the
                     target) or avg>=X (the average fitness is X or more)

kelvor-sim's run options, for every condition:
  --cycles N         cycles to run (default 1000)
  --target TEXT      starting target (default "Zuppel was wrong.")
  --food TEXT        starting food text, read as the food edit reads it (default 80)
  --tank WxH         tank size in pixels (default 643x344)
  --at C:ACTION      before cycle C do ACTION: target=TEXT, food=TEXT, plague or tank=WxH;
                     repeatable, applied in the order given
  --no-selection     every critter's energy term is its food share alone

What is written:
  --every K          a statistics row every K cycles, and at each run's end (default 1)
  --format F         the table on standard output: csv or jsonl (default csv)
  --summary FILE     each run's and each condition's summary, csv or jsonl by FILE's
                     extension (.csv, .jsonl)
  --plot FILE.svg    a chart: each condition's mean average fitness over the cycles with
                     its 95% interval, and with --until when each run met it
  --jobs N           runs side by side in each process (default: the cores it may use)
  -h, --help         show this help and exit
  --version          show the version and exit

Bad arguments print one line "kelvor-sweep: ..." to standard error and exit with status 2.
)";
}

}  // namespace kelvor::sweep
