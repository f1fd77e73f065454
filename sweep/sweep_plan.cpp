/*
 * Turns kelvor-sweep's command line into a TSweepPlan, or throws TUsageError with the reason. One
 * option table serves the help text, the lookup of names and the scan for --experiment.
 * ParseSweepCommandLine first looks for an experiment file and, if one is named, starts over with
 * the merged arguments. Its loop then reads the options into the plan and notes their names; apart
 * from --merge's, the rules between options wait for the end of the loop, so that they hold in
 * whatever order the options came.
 */
#include "sweep_plan.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <set>
#include <stdexcept>

#include "cmdline/arguments.h"
#include "cmdline/choices.h"
#include "experiment_file.h"
#include "output/terminal_text.h"

namespace kelvor::sweep {
namespace {

using sim::QuotedArgument;
using sim::ReadWhole;
using sim::TUsageError;

// Seeds are 32-bit, but a count of them needs 64: the full range holds 4294967296, one more than
// this.
constexpr uint32_t kLastSeed = std::numeric_limits<uint32_t>::max();

// I/N, 1 <= I <= N.
void ReadShard(std::string_view Text, TSweepPlan& Plan) {
    const size_t Slash = Text.find('/');
    if (Slash == std::string_view::npos) {
        throw TUsageError("--shard must be I/N, not " + QuotedArgument(Text));
    }
    constexpr uint64_t Most = 1'000'000;
    Plan.Shards = ReadWhole<uint64_t>(Text.substr(Slash + 1), 1, Most, "--shard's N");
    Plan.Shard = ReadWhole<uint64_t>(Text.substr(0, Slash), 1, Plan.Shards, "--shard's I");
}

// FIRST..LAST, both seeds, FIRST not past LAST.
void ReadSeedRange(std::string_view Text, TSweepPlan& Plan) {
    // The first ".." splits the text; what follows it must be a whole number by itself, so
    // anything after the second seed is left for ReadWhole to judge.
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
    // Both ends count, so 5..7 is three seeds. Last is widened before the arithmetic, since
    // 0..4294967295 would come to 0 in 32 bits.
    Plan.Seeds = uint64_t{Last} - First + 1;
}

// The one list of format words, used to read --format and to write its help, so that the two
// agree.
const sim::TChoices<sim::EDialect>& Formats() {
    static const sim::TChoices<sim::EDialect> Choices = {{"csv", sim::EDialect::Csv},
                                                         {"jsonl", sim::EDialect::Jsonl}};
    return Choices;
}

// The length is compared first, because stepping back by End's size in a shorter text would go
// before its beginning. "runs.CSV" ends with ".csv" here.
bool EndsWithNoCase(std::string_view Text, std::string_view End) {
    return Text.size() >= End.size() &&
           std::equal(End.begin(), End.end(), Text.end() - static_cast<ptrdiff_t>(End.size()),
                      [](char A, char B) { return std::tolower(A) == std::tolower(B); });
}

// The extension alone decides the format, and --format has no say in it. An empty path has neither
// extension and is refused with the rest.
sim::EDialect SummaryFormat(std::string_view Path) {
    if (EndsWithNoCase(Path, ".csv")) {
        return sim::EDialect::Csv;
    }
    if (EndsWithNoCase(Path, ".jsonl")) {
        return sim::EDialect::Jsonl;
    }
    throw TUsageError("--summary must name a .csv or .jsonl file, not " + QuotedArgument(Path));
}

// The run options' warnings against the longest condition, and the varied food texts'.
std::vector<std::string> Warnings(const TSweepPlan& Plan) {
    // The same rule as Longest in sweep.cpp: varied cycles replace the run's own count.
    int64_t Longest = Plan.Run.Cycles;
    std::vector<std::string> More;
    for (const TVary& V : Plan.Varied) {
        for (const TValue& Value : V.Values) {
            if (V.Parameter == EParameter::Cycles) {
                // The first value, recognised by its address, overwrites the run's own count, and
                // the later ones can only raise it. With a count of 1000 in the plan and
                // cycles=200,500 varied, Longest becomes 200 and then 500, not 1000.
                Longest =
                    &Value == &V.Values.front() ? Value.Cycles : std::max(Longest, Value.Cycles);
            }
            if (V.Parameter == EParameter::Food) {
                if (auto Food = sim::FoodTextWarning(Value.Given, "--vary food's")) {
                    More.push_back(std::move(*Food));
                }
            }
        }
    }
    // The food texts are checked inside the loop, but this call needs the final Longest, so their
    // warnings wait in More and follow the run options' own.
    std::vector<std::string> All = sim::RunOptionWarnings(Plan.Run, Longest);
    All.insert(All.end(), More.begin(), More.end());
    return All;
}

void CheckGrid(const TSweepPlan& Plan, const std::set<std::string, std::less<>>& Given) {
    std::set<EParameter> Varied;
    for (const TVary& V : Plan.Varied) {
        const std::string Name(ParameterName(V.Parameter));
        // insert reports false when the parameter is already there. Events share the one parameter
        // At, so two --vary at clash even when their actions differ.
        if (!Varied.insert(V.Parameter).second) {
            throw TUsageError(V.Parameter == EParameter::At
                                  ? "--vary at is given twice; one event's cycle can be varied"
                                  : "--vary " + Name + " is given twice; list its values in one");
        }
        // An event has no fixed option, so --at and --vary at may go together. For the others, a
        // value from the parameter's own option would be overridden in every condition, so the
        // pair is refused.
        if (!FixedOption(V.Parameter).empty() && Given.contains(FixedOption(V.Parameter))) {
            throw TUsageError("--vary " + Name + " and " + std::string(FixedOption(V.Parameter)) +
                              " both set the " + Name);
        }
    }
}

// What --vary's values start with, as a shell offers them.
std::vector<std::string> VaryStems() {
    std::vector<std::string> Stems;
    for (const EParameter Parameter :
         {EParameter::Target, EParameter::Food, EParameter::Tank, EParameter::Selection,
          EParameter::Cycles, EParameter::Mutation, EParameter::BirthEnergy, EParameter::Survivors,
          EParameter::Case}) {
        Stems.push_back(std::string(ParameterName(Parameter)) + "=");
    }
    // An event's stem stops at the colon, since its action comes between the name and the equals
    // sign.
    Stems.emplace_back("at:");
    return Stems;
}

sim::TOptionTable MakeSweepOptionTable() {
    using EKind = sim::TValueHint::EKind;
    // A plan as it is before any option is read, so that the defaults printed in the help are the
    // ones the parser starts from.
    const TSweepPlan Defaults;
    sim::TOptionGroup Runs{.Title = "The runs"};
    Runs.Options = {
        {.Name = "--seeds",
         .Value = "A..B",
         .Help = "the seeds A to B (0 to " + std::to_string(kLastSeed) +
                 "), each condition once with each (default " + std::to_string(Defaults.FirstSeed) +
                 ".." + std::to_string(Defaults.FirstSeed + Defaults.Seeds - 1) + ")"},
        {.Name = "--runs", .Value = "N", .Help = "N seeds, from --base-seed on"},
        {.Name = "--base-seed",
         .Value = "S",
         .Help = "the first seed of --runs (default " + std::to_string(Defaults.FirstSeed) + ")"},
        {.Name = "--vary",
         .Value = "NAME=V1,V2,...",
         .Help = "the values a parameter takes: target, food, tank (WxH), selection (on, off), "
                 "cycles, mutation, birth-energy, survivors, case (half, full, ignore), or "
                 "the cycle of an event as at:ACTION=C1,C2,... (at:plague=500,1000); several "
                 "--vary cross, the first the slowest to change; a varied parameter cannot be "
                 "set by its own option too; write a comma inside a value as \\, and a "
                 "backslash before a comma as \\\\",
         .Hint = {.Kind = EKind::Words, .Words = VaryStems()}},
        {.Name = "--until",
         .Value = "CONDITION",
         .Help = "end each run at the first cycle where best=target (a critter is the target "
                 "exactly) or avg>=X (the average fitness is X or more; quote it, since the "
                 "shell reads >)",
         .Hint = {.Kind = EKind::Words, .Words = {"best=target"}}},
        {.Name = "--shard",
         .Value = "I/N",
         .Help = "run only the I-th of N parts of the runs (blocks of consecutive runs), with "
                 "the sweep's own run numbers, so that the N tables in order are the whole; "
                 "without --summary and --plot, which need the whole sweep"},
        {.Name = "--jobs",
         .Value = "N",
         .Help = "runs side by side in each process, 1 to " + std::to_string(kMostJobs) +
                 " (default: the cores the process may use, shared with the other MPI ranks "
                 "on its machine)"},
    };
    // Placed before the options already listed, so that the help shows the experiment file first
    // in its group.
    Runs.Options.insert(
        Runs.Options.begin(),
        {.Name = "--experiment",
         .Value = "FILE",
         .Help = "read options from FILE, a JSON object whose keys are the options without the "
                 "dashes ({\"runs\": 100, \"vary\": {\"food\": [40, 80]}}); the command "
                 "line's own options override it",
         .Hint = {.Kind = EKind::Files, .Extensions = "json"}});
    sim::TOptionGroup Run{.Title = "kelvor-sim's run options, for every condition",
                          .Options = sim::RunOptionEntries()};
    sim::TOptionGroup Written{.Title = "What is written"};
    Written.Options = {
        sim::EveryEntry(),
        sim::MeasuresEntry(),
        {.Name = "--format",
         .Value = "F",
         .Help = "the table on standard output: " + sim::ListInWords(Formats().Words()) +
                 " (default " + Formats().WordFor(Defaults.Format) + ")",
         .Hint = {.Kind = EKind::Words, .Words = Formats().Words()}},
        {.Name = "--summary",
         .Value = "FILE",
         .Help = "write each run's and each condition's summary to FILE, in csv or jsonl as "
                 "its extension says (.csv, .jsonl); for the medians it keeps each run's "
                 "final values and its cycle, up to 56 bytes a run",
         .Hint = {.Kind = EKind::Files, .Extensions = "csv|jsonl"}},
        {.Name = "--plot",
         .Value = "FILE.svg",
         .Help = "write a chart: each condition's mean average fitness over the cycles with "
                 "its 95% interval, and with --until when each run met it (keeping that "
                 "cycle, 8 bytes a run); at most " +
                 std::to_string(kMostPlotted) + " conditions",
         .Hint = {.Kind = EKind::Files, .Extensions = "svg"}},
        {.Name = "--store",
         .Value = "FILE.sqlite",
         .Help = "keep every finished run in FILE, an SQLite database, as it ends; the same "
                 "command with the same FILE makes only the runs it lacks, and writes what "
                 "a sweep never stopped writes",
         .Hint = {.Kind = EKind::Files, .Extensions = "sqlite|db"}},
    };
    Written.Options.push_back(
        {.Name = "--progress",
         .Help = "show the runs done of the total, the rate and the time left on one "
                 "refreshing line of standard error (the default when it is a terminal)"});
    Written.Options.push_back(
        {.Name = "--no-progress", .Help = "show no progress, even on a terminal"});
    sim::TOptionGroup Merging{.Title = "Shards"};
    Merging.Options = {
        {.Name = "--merge",
         .Value = "OUT.sqlite",
         .Help = "merge the stores of all the shards of a sweep, the files after it, into a new "
                 "store OUT, which then serves the whole sweep's command as its --store; "
                 "it takes no other option",
         .Hint = {.Kind = EKind::Files, .Extensions = "sqlite|db"}},
    };
    sim::TOptionGroup Information{.Title = "Information"};
    Information.Options = {
        {.Name = "--help", .Short = "-h", .Help = "show this help and exit"},
        {.Name = "--version", .Help = "show the version and exit"},
    };
    // Every entry listed here must also be read, either by ReadRunOption or by a branch in
    // ParseSweepCommandLine, with --experiment the one exception: ExperimentFile takes it out
    // beforehand. An entry without a reader ends in the logic_error at the end of that chain.
    return {.Program = "kelvor-sweep",
            .Usages = {"[OPTION]...", "--merge OUT.sqlite PART.sqlite..."},
            .Summary =
                "Run the Kelvor simulation many times, seeds crossed with varied "
                "parameters, on every core (and under mpirun on every machine), and "
                "write one table of every run's statistics.",
            .Groups = {std::move(Runs), std::move(Run), std::move(Written), std::move(Merging),
                       std::move(Information)},
            .Closing =
                "Every option also takes the form --name=value. Bad arguments print one "
                "line \"kelvor-sweep: ...\" to standard error and exit with status 2."};
}

}  // namespace

const sim::TOptionTable& SweepOptionTable() {
    // Built at the first call and kept for the whole program, so the reference returned and the
    // entries found in it stay valid.
    static const sim::TOptionTable Table = MakeSweepOptionTable();
    return Table;
}

namespace {

// The file --experiment names, if the command line has one.
std::optional<std::string> ExperimentFile(const std::vector<std::string_view>& Arguments) {
    // A pass over the arguments only to find the file, before anything is parsed. Names the table
    // does not know are passed over here; the real parse refuses them.
    std::optional<std::string> File;
    sim::TArguments Args(Arguments);
    while (Args.Next()) {
        if (Args.Name() == "--experiment") {
            if (File) {
                throw TUsageError("--experiment is given twice; a study is one file");
            }
            File = std::string(Args.Value());
        } else if (const sim::TOption* Known = SweepOptionTable().Find(Args.Name());
                   Known != nullptr && !Known->Value.empty() && !Known->ValueOptional) {
            // Without this, the file name in "--summary --experiment" would be taken for an
            // option. Options without a value, or whose value may be left out, are not asked for
            // one.
            Args.Value();  // so that a value is never taken for an option
        }
    }
    return File;
}

}  // namespace

TSweepPlan ParseSweepCommandLine(const std::vector<std::string_view>& Arguments) {
    if (const std::optional<std::string> File = ExperimentFile(Arguments)) {
        // Merged owns the text that the views passed on refer to, so it has to live until the
        // inner call returns. The merged list must no longer contain --experiment, or this
        // function would call itself without end.
        const std::vector<std::string> Merged = ExperimentArguments(*File, Arguments);
        return ParseSweepCommandLine(std::vector<std::string_view>(Merged.begin(), Merged.end()));
    }
    const sim::TOptionTable& Table = SweepOptionTable();
    TSweepPlan Plan;
    // These are the arguments being parsed in this call: with an experiment file, the merged ones
    // rather than those typed.
    Plan.Arguments.assign(Arguments.begin(), Arguments.end());
    sim::TArguments Args(Arguments);
    // The names of the options met so far, each once, for the rules between options. The plan
    // itself cannot tell a default from the same value given explicitly.
    std::set<std::string, std::less<>> Given;
    while (Args.Next()) {
        const std::string_view Name = Args.Name();
        if (Table.Find(Name) == nullptr) {
            throw TUsageError("unknown option " + QuotedArgument(Args.Given()) + " (see --help)");
        }
        // Noted before ReadRunOption takes its share, because CheckGrid must also find run options
        // such as --food here.
        Given.emplace(Name);
        if (sim::ReadRunOption(Args, Plan.Run)) {
            continue;
        }
        if (Name == "--help" || Name == "-h") {
            Args.Flag();
            // Reading goes on after --help and --version, so a bad option behind them is still an
            // error.
            Plan.Help = true;
        } else if (Name == "--version") {
            Args.Flag();
            Plan.Version = true;
        } else if (Name == "--seeds") {
            ReadSeedRange(Args.Value(), Plan);
        } else if (Name == "--runs") {
            // One more than the last seed, since seeds count from 0; whether the seeds fit after
            // the first one is checked below, when --base-seed is known too.
            Plan.Seeds = ReadWhole<uint64_t>(Args.Value(), 1, uint64_t{kLastSeed} + 1, "--runs");
        } else if (Name == "--base-seed") {
            Plan.FirstSeed = ReadWhole<uint32_t>(Args.Value(), 0, kLastSeed, "--base-seed");
        } else if (Name == "--vary") {
            // Each --vary adds one parameter, in the order given, which the grid keeps: the first
            // is the slowest to change.
            Plan.Varied.push_back(ReadVary(Args.Value()));
        } else if (Name == "--until") {
            Plan.Until = TUntil::Read(Args.Value());
        } else if (Name == "--progress" || Name == "--no-progress") {
            Args.Flag();
            // Either option overwrites the other, so the last one given counts.
            Plan.Progress = Name == "--progress";
        } else if (Name == "--measures") {
            Args.Flag();
            Plan.Measures = true;
        } else if (Name == "--shard") {
            ReadShard(Args.Value(), Plan);
        } else if (Name == "--jobs") {
            Plan.Jobs = ReadWhole<unsigned>(Args.Value(), 1, kMostJobs, "--jobs");
        } else if (Name == "--format") {
            Plan.Format = Formats().Read(Args.Value(), "--format");
        } else if (Name == "--summary") {
            Plan.SummaryFile = std::string(Args.Value());
            // Worked out at once, so that a wrong extension is refused before any run starts.
            Plan.SummaryFormat = SummaryFormat(Plan.SummaryFile);
        } else if (Name == "--store") {
            Plan.StoreFile = std::string(Args.Value());
            if (Plan.StoreFile.empty()) {
                throw TUsageError("--store needs a file name");
            }
        } else if (Name == "--merge") {
            Plan.MergeInto = std::string(Args.Value());
            if (Plan.MergeInto.empty()) {
                throw TUsageError("--merge needs a file name");
            }
            // Given already holds --merge, so a second name means that another option came before
            // it.
            if (Given.size() > 1) {
                throw TUsageError("--merge comes first, and with no other option");
            }
            // Everything after OUT is taken as a part's file name.
            for (const std::string_view Part : Args.Rest()) {
                Plan.MergeParts.emplace_back(Part);
            }
        } else if (Name == "--plot") {
            Plan.PlotFile = std::string(Args.Value());
            if (Plan.PlotFile.empty()) {
                throw TUsageError("--plot needs a file name");
            }
        } else {
            // Reached only when the table has an option that no branch reads. That is a mistake in
            // the program and not in the command line, hence no TUsageError.
            throw std::logic_error("kelvor-sweep's option table has " + std::string(Name) +
                                   ", which its parser does not read");
        }
    }
    if (Given.contains("--seeds") && (Given.contains("--runs") || Given.contains("--base-seed"))) {
        throw TUsageError("--seeds gives the seeds itself; it goes without --runs and --base-seed");
    }
    // The last seed is the first plus the count less 1: from seed 4294967295 one run still fits
    // and two do not. Every way of setting Seeds above gives at least 1, and the seeds of --seeds
    // pass by construction.
    if (Plan.FirstSeed + (Plan.Seeds - 1) > kLastSeed) {
        throw TUsageError("--runs " + std::to_string(Plan.Seeds) + " from seed " +
                          std::to_string(Plan.FirstSeed) + " runs past the last seed, " +
                          std::to_string(kLastSeed));
    }
    // A shard ends with only its own block of runs, so its means and medians would describe a part
    // of the sweep as if it were all of it.
    if (Given.contains("--shard") && (!Plan.SummaryFile.empty() || !Plan.PlotFile.empty())) {
        throw TUsageError(
            "--shard makes a part of the table; --summary and --plot need the whole sweep");
    }
    // Comes before the grid is built below, so that no grid is made with one parameter varied
    // twice.
    CheckGrid(Plan, Given);
    Plan.Warnings = Warnings(Plan);
    const TGrid Grid(Plan.Varied, Plan.Run);
    // Checked here, where the number of conditions is first known; a grid with exactly
    // kMostPlotted is still drawn.
    if (!Plan.PlotFile.empty() && Grid.Conditions() > kMostPlotted) {
        throw TUsageError("--plot draws at most " + std::to_string(kMostPlotted) +
                          " conditions, and the grid has " + std::to_string(Grid.Conditions()));
    }
    return Plan;
}

// The option that sets a parameter for all conditions, by which CheckGrid finds a clash with
// --vary. An empty result means that there is none to clash with.
std::string_view FixedOption(EParameter Parameter) {
    switch (Parameter) {
        case EParameter::Target:
            return "--target";
        case EParameter::Food:
            return "--food";
        case EParameter::Tank:
            return "--tank";
        case EParameter::Selection:
            // Selection is on unless this option turns it off, so its fixed option is the negative
            // one.
            return "--no-selection";
        case EParameter::Cycles:
            return "--cycles";
        case EParameter::Mutation:
            return "--mutation";
        case EParameter::BirthEnergy:
            return "--birth-energy";
        case EParameter::Survivors:
            return "--survivors";
        case EParameter::Case:
            return "--case";
        case EParameter::At:
            break;  // the varied event comes on top of those --at gives
    }
    // Reached for At alone among the cases above.
    return "";
}

std::string SweepUsageText() {
    // Made from the table the parser looks names up in, so an option added there shows in the help
    // as well.
    return sim::HelpText(SweepOptionTable());
}

}  // namespace kelvor::sweep
