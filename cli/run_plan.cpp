#include "run_plan.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <stdexcept>

#include "choices.h"
#include "model/run_file.h"
#include "terminal_text.h"

namespace kelvor::sim {
namespace {

const TChoices<EFormat>& Formats() {
    static const TChoices<EFormat> Choices = {
        {"table", EFormat::Table}, {"csv", EFormat::Csv}, {"jsonl", EFormat::Jsonl}};
    return Choices;
}

constexpr std::string_view kBestCritter = "best";

TOptionTable MakeSimOptionTable() {
    using EKind = TValueHint::EKind;
    TOptionGroup Run{.Title = "The run"};
    Run.Options.push_back(
        {.Name = "--seed",
         .Value = "N",
         .Help = "seed of the random source, 0 to 4294967295 (default: from the clock, written "
                 "to standard error as \"seed: N\")"});
    for (TOption& Option : RunOptionEntries()) {
        Run.Options.push_back(std::move(Option));
    }
    Run.Options.push_back(
        {.Name = "--replay",
         .Value = "FILE",
         .Help = "run the run that kelvor saved in FILE (Save Run...): its seed, start and "
                 "events, for as many cycles as it had run, or for --cycles; not with --seed, "
                 "--target, --food, --tank or --at",
         .Hint = {.Kind = EKind::Files, .Extensions = "kelvor-run"}});

    TOptionGroup Written{.Title = "What is written"};
    Written.Options = {
        EveryEntry(),
        {.Name = "--format",
         .Value = "F",
         .Help = "the output's form: " + ListInWords(Formats().Words()) + " (default " +
                 Formats().WordFor(TRunPlan().Format) + ")",
         .Hint = {.Kind = EKind::Words, .Words = Formats().Words()}},
        {.Name = "--dump",
         .Help = "every critter after start-up and after every cycle, tab-separated, instead "
                 "of statistics"},
        {.Name = "--lineage",
         .Value = std::string(kBestCritter) + "|I",
         .ValueOptional = true,
         .Help = "after the run, the line of descent of critter I, or of the oldest of the "
                 "best (best, the default), from the seed, each change aligned against the "
                 "target; with table or jsonl, without --dump",
         .Hint = {.Kind = EKind::Words, .Words = {std::string(kBestCritter)}}},
        {.Name = "--plot",
         .Value = "FILE.svg",
         .Help = "write an SVG chart of the run: average and best fitness, population, the "
                 "target's length and the events",
         .Hint = {.Kind = EKind::Files, .Extensions = "svg"}},
    };

    TOptionGroup Information{.Title = "Information"};
    Information.Options = {
        {.Name = "--help", .Short = "-h", .Help = "show this help and exit"},
        {.Name = "--version", .Help = "show the version and exit"},
    };

    return {.Program = "kelvor-sim",
            .Usages = {"[OPTION]...", "--replay FILE [OPTION]..."},
            .Summary =
                "Run the Kelvor simulation without windows and write what happens to "
                "standard output.",
            .Groups = {std::move(Run), std::move(Written), std::move(Information)},
            .Closing =
                "Every option also takes the form --name=value. Bad arguments, and a "
                "run file that cannot be read, print one line \"kelvor-sim: ...\" to "
                "standard error and exit with status 2."};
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

const TOptionTable& SimOptionTable() {
    static const TOptionTable Table = MakeSimOptionTable();
    return Table;
}

TRunPlan ParseCommandLine(const std::vector<std::string_view>& Arguments) {
    const TOptionTable& Table = SimOptionTable();
    TRunPlan Plan;
    TArguments Args(Arguments);
    std::vector<std::string_view> Given;
    while (Args.Next()) {
        const std::string_view Name = Args.Name();
        if (Table.Find(Name) == nullptr) {
            throw TUsageError("unknown option " + QuotedArgument(Args.Given()) + " (see --help)");
        }
        Given.push_back(Name);
        if (ReadRunOption(Args, Plan)) {
            continue;
        }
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
            Plan.Format = Formats().Read(Args.Value(), "--format");
        } else if (Name == "--lineage") {
            // The value is optional: "best", an index, or nothing for the best.
            const std::string_view Which = Args.OptionalValue([](std::string_view Next) {
                                                   return Next == kBestCritter || IsWhole(Next);
                                               })
                                               .value_or(kBestCritter);
            if (Which != kBestCritter) {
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
            throw std::logic_error("kelvor-sim's option table has " + std::string(Name) +
                                   ", which its parser does not read");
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
    return HelpText(SimOptionTable());
}

}  // namespace kelvor::sim
