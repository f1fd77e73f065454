#include "run_plan.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>

#include "model/run_file.h"
#include "terminal_text.h"

namespace kelvor::sim {
namespace {

EFormat ReadFormat(std::string_view Text) {
    if (Text == "table") {
        return EFormat::Table;
    }
    if (Text == "csv") {
        return EFormat::Csv;
    }
    if (Text == "jsonl") {
        return EFormat::Jsonl;
    }
    throw TUsageError("--format must be table, csv or jsonl, not " + QuotedArgument(Text));
}

// A run file brings its own seed, start and events; --cycles may change how long it runs.
void CheckReplay(TRunPlan& Plan, const std::vector<std::string_view>& Given) {
    const auto Has = [&](std::string_view Name) {
        return std::find(Given.begin(), Given.end(), Name) != Given.end();
    };
    for (const std::string_view Name : {"--seed", "--target", "--food", "--tank", "--at"}) {
        if (Has(Name)) {
            throw TUsageError(std::string(Name) +
                              " cannot go with --replay, which takes the seed, the start and "
                              "the events from the run file");
        }
    }
    Plan.CyclesFromReplay = !Has("--cycles");
}

// The whole of a file, or why it cannot be read.
std::string ReadWholeFile(const std::string& Path) {
    const auto Fail = [&] {
        return TUsageError("cannot read " + QuotedArgument(Path) + ": " + std::strerror(errno));
    };
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> File(std::fopen(Path.c_str(), "rb"),
                                                               &std::fclose);
    if (!File) {
        throw Fail();
    }
    std::string Text;
    char Block[64 * 1024];
    size_t Got = 0;
    while ((Got = std::fread(Block, 1, sizeof Block, File.get())) > 0) {
        Text.append(Block, Got);
    }
    if (std::ferror(File.get()) != 0) {
        throw Fail();
    }
    return Text;
}

}  // namespace

TRunPlan ParseCommandLine(const std::vector<std::string_view>& Arguments) {
    TRunPlan Plan;
    TArguments Args(Arguments);
    std::vector<std::string_view> Given;
    while (Args.Next()) {
        Given.push_back(Args.Name());
        if (ReadRunOption(Args, Plan)) {
            continue;
        }
        const std::string_view Name = Args.Name();
        if (Name == "--help" || Name == "-h") {
            Args.Flag();
            Plan.Help = true;
        } else if (Name == "--version") {
            Args.Flag();
            Plan.Version = true;
        } else if (Name == "--dump") {
            Args.Flag();
            Plan.Dump = true;
        } else if (Name == "--seed") {
            Plan.Seed = ReadWhole<uint32_t>(Args.Value(), 0, std::numeric_limits<uint32_t>::max(),
                                            "--seed");
        } else if (Name == "--format") {
            Plan.Format = ReadFormat(Args.Value());
        } else if (Name == "--lineage") {
            // The value is optional: "best", an index, or nothing for the best.
            const std::string_view Which = Args.OptionalValue([](std::string_view Next) {
                                                   return Next == "best" || IsWhole(Next);
                                               })
                                               .value_or("best");
            if (Which != "best") {
                ReadWhole<uint32_t>(Which, 0, std::numeric_limits<uint32_t>::max(),
                                    "--lineage's index");
            }
            Plan.Lineage = std::string(Which);
        } else if (Name == "--plot") {
            Plan.PlotFile = std::string(Args.Value());
            if (Plan.PlotFile.empty()) {
                throw TUsageError("--plot needs a file name");
            }
        } else if (Name == "--replay") {
            Plan.ReplayFile = std::string(Args.Value());
            if (Plan.ReplayFile.empty()) {
                throw TUsageError("--replay needs a file name");
            }
        } else {
            throw TUsageError("unknown option " + QuotedArgument(Args.Given()) + " (see --help)");
        }
    }
    if (Plan.Lineage && (Plan.Dump || Plan.Format == EFormat::Csv)) {
        throw TUsageError("--lineage goes with --format table or jsonl, without --dump");
    }
    if (!Plan.ReplayFile.empty()) {
        CheckReplay(Plan, Given);
    }
    return Plan;
}

void LoadReplay(TRunPlan& Plan) {
    if (Plan.ReplayFile.empty() || Plan.Help || Plan.Version) {
        return;
    }
    TRunRecord Run;
    try {
        Run = ReadRunFile(ReadWholeFile(Plan.ReplayFile));
    } catch (const TRunFileError& Error) {
        const std::string Found =
            Error.Found().empty() ? "" : ", not " + QuotedArgument(Error.Found());
        throw TUsageError(QuotedArgument(Plan.ReplayFile) + ", line " +
                          std::to_string(Error.Line()) + ": " + Error.Problem() + Found);
    }
    Plan.Seed = Run.Seed;
    Plan.Target = Run.Target;
    Plan.FoodText = Run.FoodText;
    Plan.TankWidth = Run.TankWidth;
    Plan.TankHeight = Run.TankHeight;
    Plan.Events = std::move(Run.Events);
    if (Plan.CyclesFromReplay) {
        Plan.Cycles = Run.Cycles;
    }
}

std::string UsageText() {
    return R"(Usage: kelvor-sim [OPTION]...
Run the Kelvor simulation without windows and write what happens to standard output.

  --seed N           seed of the random source, 0..4294967295 (default: from the clock,
                     written to standard error as "seed: N")
  --cycles N         cycles to run (default 1000)
  --target TEXT      starting target (default "Zuppel was wrong.")
  --food TEXT        starting food text, read as the food edit reads it (default 80)
  --tank WxH         tank size in pixels (default 643x344)
  --at C:ACTION      before cycle C do ACTION: target=TEXT, food=TEXT, plague or tank=WxH;
                     repeatable, applied in the order given
  --every K          a statistics row every K cycles (default 1)
  --format F         table, csv or jsonl (default table)
  --dump             every critter after every cycle, tab-separated, instead of statistics
  --no-selection     every critter's energy term is its food share alone, as if all were at
                     the average fitness; the same seed makes the same draws
  --lineage [best|I] after the run, the line of descent of critter I (default: the oldest of
                     the best) from the seed, with each change aligned against the target
  --plot FILE.svg    write a chart of the run: average and best fitness, and population
  --replay FILE      run a run that kelvor saved: its seed, start and events, for as many
                     cycles as it had (--cycles changes that); not with --seed, --target,
                     --food, --tank or --at
  -h, --help         show this help and exit
  --version          show the version and exit

Bad arguments, and a run file that cannot be read, print one line "kelvor-sim: ..." to
standard error and exit with status 2.
)";
}

}  // namespace kelvor::sim
