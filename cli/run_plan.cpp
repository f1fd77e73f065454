/*
 * Turns kelvor-sim's arguments into a checked TRunPlan. One option table, built once, supplies the
 * help text and decides which names are known; ParseCommandLine walks the arguments, offers each
 * to the shared ReadRunOption and then to its own branches, and checks combinations once all are
 * read. LoadReplay is a second step, to be called after parsing: it reads the run file the plan
 * names, makes sure the chart would not overwrite it, and only then puts the file's recipe into
 * the plan. User mistakes surface as TUsageError.
 */
#include "run_plan.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <stdexcept>

#include "cmdline/choices.h"
#include "model/run_file.h"
#include "output/terminal_text.h"

namespace kelvor::sim {
namespace {

// One list of words serves the help text, the completion hint and the reading of --format, so the
// three cannot drift apart. It is built on first use and kept, so the reference stays valid.
const TChoices<EFormat>& Formats() {
    static const TChoices<EFormat> Choices = {
        {"table", EFormat::Table}, {"csv", EFormat::Csv}, {"jsonl", EFormat::Jsonl}};
    return Choices;
}

constexpr std::string_view kBestCritter = "best";

// Which file a path names, whatever the path.
struct TFileIdentity {
    // An inode number is unique only within its device, so two paths name the same file only when
    // both fields match.
    dev_t Device = 0;
    ino_t Inode = 0;
};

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
        MeasuresEntry(),
        {.Name = "--dump",
         .Help = "every critter after start-up and after every cycle (with --every K, every "
                 "K-th and the last), tab-separated, instead of statistics"},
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
    // With several of these present, the error names the one that comes first in this list, not
    // the first on the command line.
    for (const std::string_view Name : {"--seed", "--target", "--food", "--tank", "--at",
                                        "--mutation", "--birth-energy", "--survivors", "--case"}) {
        if (Has(Name)) {
            throw TUsageError(std::string(Name) +
                              " cannot go with --replay, which takes the seed, the start, the "
                              "model's knobs and the events from the run file");
        }
    }
    // Asks whether --cycles was given, not what it holds, so a count equal to the default still
    // overrides the file's.
    Plan.CyclesFromReplay = !Has("--cycles");
}

// Closes the descriptor on every way out of ReadRunFileText, the throws included. A copy would
// close it twice, so copying is deleted. A negative value, from a failed open, is left alone.
struct TDescriptor {
    explicit TDescriptor(int Value) : Value(Value) {}
    ~TDescriptor() {
        if (Value >= 0) {
            ::close(Value);
        }
    }
    TDescriptor(const TDescriptor&) = delete;
    TDescriptor& operator=(const TDescriptor&) = delete;
    int Value;
};

// Far more than any run kelvor saves (a million events take about 15 MB), and little enough
// that reading a wrong file (a device, a disk image) ends at once with a clear error.
constexpr off_t kLargestRunFile = 64 * 1024 * 1024;

// The whole of a run file, or why it cannot be read. Only a regular file is read: a device or
// a pipe may never end. O_NONBLOCK: opening a FIFO that nobody writes does not hang.
std::string ReadRunFileText(const std::string& Path, TFileIdentity& Identity) {
    const auto Fail = [&](const std::string& Reason) {
        return TUsageError("cannot read " + QuotedArgument(Path) + ": " + Reason);
    };
    const TDescriptor File(::open(Path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    const int Descriptor = File.Value;
    if (Descriptor < 0) {
        throw Fail(std::strerror(errno));
    }
    struct stat Status {};
    // Asks about the open descriptor rather than the path, so the type, size and identity belong
    // to the file that is read, even if the path is renamed meanwhile.
    if (::fstat(Descriptor, &Status) != 0) {
        throw Fail(std::strerror(errno));
    }
    if (!S_ISREG(Status.st_mode)) {
        throw Fail("not a regular file; a run file is one that kelvor saved");
    }
    const std::string TooLarge =
        "larger than " + std::to_string(kLargestRunFile >> 20) + " MiB, far more than any run file";
    // A first check that spares reading a file already too large. Exactly 64 MiB passes; the loop
    // below applies the same limit to what is really read.
    if (Status.st_size > kLargestRunFile) {
        throw Fail(TooLarge);
    }
    Identity = {Status.st_dev, Status.st_ino};
    std::string Text;
    char Block[64 * 1024];
    for (;;) {
        const ssize_t Got = ::read(Descriptor, Block, sizeof Block);
        if (Got < 0 && errno == EINTR) {
            continue;
        }
        if (Got < 0) {
            throw Fail(std::strerror(errno));
        }
        if (Got == 0) {
            return Text;
        }
        // The file may grow while it is read.
        if (Text.size() + static_cast<size_t>(Got) > static_cast<size_t>(kLargestRunFile)) {
            throw Fail(TooLarge);
        }
        // Got may be less than a full block, and Text grows only after the check above, so it
        // never passes 64 MiB.
        Text.append(Block, static_cast<size_t>(Got));
    }
}

// An output that is the run file itself would replace the run it was made from.
void RefuseOutputOverInput(const std::string& Output, const std::string& Option,
                           const TFileIdentity& Input, const std::string& InputPath) {
    struct stat Status {};
    // stat follows symbolic links, and hard links share an inode, so another name for the run file
    // is caught too. An output that does not exist yet cannot be the run file, so a failed stat
    // lets it through.
    if (Output.empty() || ::stat(Output.c_str(), &Status) != 0) {
        return;
    }
    if (Status.st_dev == Input.Device && Status.st_ino == Input.Inode) {
        throw TUsageError(Option + " " + QuotedArgument(Output) + " is the run file " +
                          QuotedArgument(InputPath) +
                          " that --replay reads; writing it would lose the run");
    }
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
        // Noted before the option is read, whichever branch takes it, so CheckReplay sees the
        // shared options as well as kelvor-sim's own. The views point into the caller's Arguments.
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
        } else if (Name == "--measures") {
            Args.Flag();
            Plan.Measures = true;
        } else if (Name == "--seed") {
            Plan.Recipe.Seed = ReadWhole<uint32_t>(Args.Value(), 0,
                                                   std::numeric_limits<uint32_t>::max(), "--seed");
            Plan.SeedGiven = true;
        } else if (Name == "--format") {
            Plan.Format = Formats().Read(Args.Value(), "--format");
        } else if (Name == "--lineage") {
            // The value is optional: "best", an index, or nothing for the best.
            const std::string_view Which = Args.OptionalValue([](std::string_view Next) {
                                                   return Next == kBestCritter || IsWhole(Next);
                                               })
                                               .value_or(kBestCritter);
            if (Which != kBestCritter) {
                // Called for its check alone, since the index is kept as text. IsWhole looks only
                // at digits, so 4294967296 passes it and is over the limit given here.
                ReadWhole<uint32_t>(Which, 0, std::numeric_limits<uint32_t>::max(),
                                    "--lineage's index");
            }
            Plan.Lineage = std::string(Which);
        } else if (Name == "--plot") {
            Plan.PlotFile = std::string(Args.Value());
            // Reached by --plot= or an empty argument. An empty PlotFile means that no chart was
            // asked for, so it must not be stored as an answer.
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
    // Checked after the loop so that the order of the options does not matter: --dump --lineage
    // and --lineage --dump are both refused.
    if (Plan.Lineage && (Plan.Dump || Plan.Format == EFormat::Csv)) {
        throw TUsageError("--lineage goes with --format table or jsonl, without --dump");
    }
    if (Plan.Measures && Plan.Dump) {
        throw TUsageError("--measures adds to the statistics rows, which --dump replaces");
    }
    // With --replay the recipe is not known until LoadReplay has run, so the warnings are worked
    // out only for a run given on the command line.
    if (!Plan.ReplayFile.empty()) {
        CheckReplay(Plan, Given);
    } else {
        Plan.Warnings = RunOptionWarnings(Plan, Plan.Cycles);
    }
    return Plan;
}

void LoadReplay(TRunPlan& Plan) {
    // With --help or --version the file is not opened, so a missing run file does not stand in
    // their way.
    if (Plan.ReplayFile.empty() || Plan.Help || Plan.Version) {
        return;
    }
    TRunRecord Run;
    TFileIdentity Identity;
    try {
        // The text is read first, which fills Identity, and then parsed. Only a TRunFileError is
        // reworded here to carry the path and line; a failure to open or read the file already
        // names the path.
        Run = ReadRunFile(ReadRunFileText(Plan.ReplayFile, Identity));
    } catch (const TRunFileError& Error) {
        const std::string Found =
            Error.Found().empty() ? "" : ", not " + QuotedArgument(Error.Found());
        throw TUsageError(QuotedArgument(Plan.ReplayFile) + ", line " +
                          std::to_string(Error.Line()) + ": " + Error.Problem() + Found);
    }
    // Identity is known only once the file has been opened, and the plan is still unchanged if
    // this throws.
    RefuseOutputOverInput(Plan.PlotFile, "--plot", Identity, Plan.ReplayFile);
    // --no-selection goes with a run file as it goes with a command line: selection is off
    // from the start, whatever the file's events switch later.
    const bool Selection = Plan.Recipe.Selection && Run.Selection;
    if (Plan.CyclesFromReplay) {
        Plan.Cycles = Run.Cycles;
    }
    Plan.Recipe = std::move(Run);
    Plan.Recipe.Selection = Selection;
    Plan.SeedGiven = true;
}

std::string UsageText() {
    return HelpText(SimOptionTable());
}

}  // namespace kelvor::sim
