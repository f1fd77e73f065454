#include "run_plan.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>

#include "model/run_file.h"
#include "terminal_text.h"

namespace kelvor::sim {
namespace {

bool IsWhole(std::string_view Text) {
    return !Text.empty() && Text.find_first_not_of("0123456789") == std::string_view::npos;
}

// A whole number of plain decimal digits within Min..Max.
template <typename T>
T ReadWhole(std::string_view Text, T Min, T Max, std::string_view What) {
    T Value{};
    const bool AllDigits = IsWhole(Text);
    const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
    if (!AllDigits || Error != std::errc() || End != Text.data() + Text.size() || Value < Min ||
        Value > Max) {
        throw TUsageError(std::string(What) + " must be a whole number from " +
                          std::to_string(Min) + " to " + std::to_string(Max) + ", not " +
                          QuotedArgument(Text));
    }
    return Value;
}

void ReadSize(std::string_view Text, int32_t& Width, int32_t& Height, std::string_view What) {
    const size_t Cross = Text.find('x');
    if (Cross == std::string_view::npos) {
        throw TUsageError(std::string(What) + " must be WIDTHxHEIGHT, not " + QuotedArgument(Text));
    }
    constexpr int32_t Largest = std::numeric_limits<int32_t>::max();
    Width = ReadWhole<int32_t>(Text.substr(0, Cross), 1, Largest, std::string(What) + " width");
    Height = ReadWhole<int32_t>(Text.substr(Cross + 1), 1, Largest, std::string(What) + " height");
}

TRunEvent ReadEvent(std::string_view Text) {
    const size_t Colon = Text.find(':');
    if (Colon == std::string_view::npos) {
        throw TUsageError("--at must be CYCLE:ACTION, not " + QuotedArgument(Text));
    }
    TRunEvent Event;
    Event.Cycle = ReadWhole<int64_t>(Text.substr(0, Colon), 1, std::numeric_limits<int64_t>::max(),
                                     "--at's cycle");
    const std::string_view Action = Text.substr(Colon + 1);
    const auto After = [&](std::string_view Prefix) { return Action.substr(Prefix.size()); };
    if (Action == "plague") {
        Event.Kind = TRunEvent::EKind::Plague;
    } else if (Action.starts_with("target=")) {
        Event.Kind = TRunEvent::EKind::Target;
        Event.Text = std::string(After("target="));
    } else if (Action.starts_with("food=")) {
        Event.Kind = TRunEvent::EKind::Food;
        Event.Text = std::string(After("food="));
    } else if (Action.starts_with("tank=")) {
        Event.Kind = TRunEvent::EKind::Tank;
        ReadSize(After("tank="), Event.Width, Event.Height, "--at's tank");
    } else {
        throw TUsageError("unknown --at action " + QuotedArgument(Action) +
                          " (expected target=TEXT, food=TEXT, plague or tank=WxH)");
    }
    return Event;
}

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

TRunPlan ParseCommandLine(const std::vector<std::string_view>& Args) {
    TRunPlan Plan;
    std::vector<std::string_view> Given;
    for (size_t I = 0; I < Args.size(); ++I) {
        std::string_view Name = Args[I];
        std::optional<std::string_view> Inline;
        if (const size_t Equals = Name.find('='); Name.starts_with("--") && Equals != Name.npos) {
            Inline = Name.substr(Equals + 1);
            Name = Name.substr(0, Equals);
        }
        Given.push_back(Name);
        const auto Flag = [&] {
            if (Inline) {
                throw TUsageError(std::string(Name) + " takes no value");
            }
        };
        const auto Value = [&]() -> std::string_view {
            if (Inline) {
                return *Inline;
            }
            if (I + 1 >= Args.size()) {
                throw TUsageError(std::string(Name) + " needs a value");
            }
            return Args[++I];
        };
        if (Name == "--help" || Name == "-h") {
            Flag();
            Plan.Help = true;
        } else if (Name == "--version") {
            Flag();
            Plan.Version = true;
        } else if (Name == "--dump") {
            Flag();
            Plan.Dump = true;
        } else if (Name == "--seed") {
            Plan.Seed =
                ReadWhole<uint32_t>(Value(), 0, std::numeric_limits<uint32_t>::max(), "--seed");
        } else if (Name == "--cycles") {
            Plan.Cycles =
                ReadWhole<int64_t>(Value(), 0, std::numeric_limits<int64_t>::max(), "--cycles");
        } else if (Name == "--every") {
            Plan.Every =
                ReadWhole<int64_t>(Value(), 1, std::numeric_limits<int64_t>::max(), "--every");
        } else if (Name == "--target") {
            Plan.Target = std::string(Value());
        } else if (Name == "--food") {
            Plan.FoodText = std::string(Value());
        } else if (Name == "--tank") {
            ReadSize(Value(), Plan.TankWidth, Plan.TankHeight, "--tank");
        } else if (Name == "--at") {
            Plan.Events.push_back(ReadEvent(Value()));
        } else if (Name == "--format") {
            Plan.Format = ReadFormat(Value());
        } else if (Name == "--no-selection") {
            Flag();
            Plan.NoSelection = true;
        } else if (Name == "--lineage") {
            // The value is optional: "best", an index, or nothing for the best.
            std::string_view Which = "best";
            if (Inline) {
                Which = *Inline;
            } else if (I + 1 < Args.size() && (Args[I + 1] == "best" || IsWhole(Args[I + 1]))) {
                Which = Args[++I];
            }
            if (Which != "best") {
                ReadWhole<uint32_t>(Which, 0, std::numeric_limits<uint32_t>::max(),
                                    "--lineage's index");
            }
            Plan.Lineage = std::string(Which);
        } else if (Name == "--plot") {
            Plan.PlotFile = std::string(Value());
            if (Plan.PlotFile.empty()) {
                throw TUsageError("--plot needs a file name");
            }
        } else if (Name == "--replay") {
            Plan.ReplayFile = std::string(Value());
            if (Plan.ReplayFile.empty()) {
                throw TUsageError("--replay needs a file name");
            }
        } else {
            throw TUsageError("unknown option " + QuotedArgument(Args[I]) + " (see --help)");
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
