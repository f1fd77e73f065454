/*
 * Reads the options that describe a run, warns about values that are valid but probably not meant,
 * and supplies the matching help entries. ReadRunOption takes one option at a time and passes on
 * to the knobs what it does not know itself; --at goes through ReadAtEvent, which makes an event
 * of its text. RunOptionWarnings looks at the finished options, so it belongs after the whole
 * command line has been read. AtActionText turns an event back into text for those warnings.
 */
#include "run_options.h"

#include <limits>

#include "knob_options.h"
#include "model/food_text.h"
#include "model/target_text.h"

namespace kelvor::sim {
namespace {

// --at's actions as their text starts: what ReadAtEvent reads and what a shell offers.
constexpr std::string_view kTargetAction = "target=";
constexpr std::string_view kFoodAction = "food=";
// Has no "=", as it takes no value; ReadAtEvent compares it with the whole action and the others
// with its start.
constexpr std::string_view kPlagueAction = "plague";
constexpr std::string_view kTankAction = "tank=";

}  // namespace

TRunEvent ReadAtEvent(std::string_view Text) {
    // Only the first colon divides, so "5:target=a:b" is cycle 5 with the target "a:b".
    const size_t Colon = Text.find(':');
    if (Colon == std::string_view::npos) {
        throw TUsageError("--at must be CYCLE:ACTION, not " + QuotedArgument(Text));
    }
    TRunEvent Event;
    // Cycle 1 is the lowest because events come before a cycle and the first is 1. A text such as
    // ":plague", with nothing before the colon, is refused here too.
    Event.Cycle = ReadWhole<int64_t>(Text.substr(0, Colon), 1, std::numeric_limits<int64_t>::max(),
                                     "--at's cycle");
    const std::string_view Action = Text.substr(Colon + 1);
    const auto After = [&](std::string_view Prefix) { return Action.substr(Prefix.size()); };
    // An exact match, so "plague=3" falls through to the unknown action below.
    if (Action == kPlagueAction) {
        Event.Kind = TRunEvent::EKind::Plague;
    } else if (Action.starts_with(kTargetAction)) {
        Event.Kind = TRunEvent::EKind::Target;
        // The text may be empty: "target=" is accepted and sets an empty target.
        Event.Text = std::string(After(kTargetAction));
    } else if (Action.starts_with(kFoodAction)) {
        Event.Kind = TRunEvent::EKind::Food;
        Event.Text = std::string(After(kFoodAction));
    } else if (Action.starts_with(kTankAction)) {
        Event.Kind = TRunEvent::EKind::Tank;
        ReadSize(After(kTankAction), Event.Width, Event.Height, "--at's tank");
    } else {
        throw TUsageError("unknown --at action " + QuotedArgument(Action) +
                          " (expected target=TEXT, food=TEXT, plague or tank=WxH)");
    }
    return Event;
}

// Writes the form that ReadAtEvent reads, except for selection, which has a text here but no --at
// action. The target goes through TextToTargetBytes first, so it may differ from what was typed.
std::string AtActionText(const TRunEvent& Event) {
    switch (Event.Kind) {
        case TRunEvent::EKind::Target:
            return "target=" + TextToTargetBytes(Event.Text);
        case TRunEvent::EKind::Food:
            return "food=" + Event.Text;
        case TRunEvent::EKind::Plague:
            return "plague";
        case TRunEvent::EKind::Tank:
            return "tank=" + std::to_string(Event.Width) + "x" + std::to_string(Event.Height);
        case TRunEvent::EKind::Selection:
            return Event.Selection ? "selection=on" : "selection=off";
    }
    return "";
}

std::optional<std::string> FoodTextWarning(std::string_view Text, std::string_view Where) {
    // A text without a digit, such as "plenty", passes without a warning. One like "12a" looks
    // like a number that was mistyped, so it gets one.
    if (ReadInteger(Text) || Text.find_first_of("0123456789") == std::string_view::npos) {
        return std::nullopt;
    }
    return std::string(Where) + " " + QuotedArgument(Text) +
           " is not a whole number as the food edit reads it (digits only, or hexadecimal "
           "after $, x or 0x, up to 2147483647), so it means the default food, " +
           std::to_string(kDefaultFood);
}

// Collects the warnings in a fixed order, --food first and then the events as they were given. An
// empty list means there is nothing to say.
std::vector<std::string> RunOptionWarnings(const TRunOptions& Options, int64_t LastCycle) {
    std::vector<std::string> Warnings;
    if (auto Food = FoodTextWarning(Options.Recipe.FoodText, "--food")) {
        Warnings.push_back(std::move(*Food));
    }
    for (const TRunEvent& Event : Options.Recipe.Events) {
        // An event gets one warning at most: when it comes too late, its food text no longer
        // matters and is not looked at. With a last cycle of 100, an event at 100 still counts and
        // one at 101 does not.
        if (Event.Cycle > LastCycle) {
            Warnings.push_back(
                "--at " + QuotedArgument(std::to_string(Event.Cycle) + ":" + AtActionText(Event)) +
                " comes after the last cycle, " + std::to_string(LastCycle) +
                ", and never takes effect");
        } else if (Event.Kind == TRunEvent::EKind::Food) {
            if (auto Food =
                    FoodTextWarning(Event.Text, "--at " + std::to_string(Event.Cycle) + ":food=")) {
                Warnings.push_back(std::move(*Food));
            }
        }
    }
    return Warnings;
}

// Returns false for an option that is neither a run option nor a knob, with its value still
// unread, so the caller can go on to its own options. A bad value throws TUsageError instead. An
// option given twice keeps its last value, except --at, which adds an event each time.
bool ReadRunOption(TArguments& Args, TRunOptions& Options) {
    constexpr int64_t Longest = std::numeric_limits<int64_t>::max();
    const std::string_view Name = Args.Name();
    if (Name == "--cycles") {
        // 0 cycles is allowed and shows just the state after start-up.
        Options.Cycles = ReadWhole<int64_t>(Args.Value(), 0, Longest, "--cycles");
    } else if (Name == "--every") {
        // At least 1, since the run loop takes the cycle number modulo this value.
        Options.Every = ReadWhole<int64_t>(Args.Value(), 1, Longest, "--every");
    } else if (Name == "--target") {
        Options.Recipe.Target = std::string(Args.Value());
    } else if (Name == "--food") {
        Options.Recipe.FoodText = std::string(Args.Value());
    } else if (Name == "--tank") {
        ReadSize(Args.Value(), Options.Recipe.TankWidth, Options.Recipe.TankHeight, "--tank");
    } else if (Name == "--at") {
        // Appended in command-line order, the order in which events of one cycle later take
        // effect.
        Options.Recipe.Events.push_back(ReadAtEvent(Args.Value()));
    } else if (Name == "--no-selection") {
        // Refuses "--no-selection=..." before the setting is touched.
        Args.Flag();
        Options.Recipe.Selection = false;
    } else {
        return ReadKnobOption(Args, Options.Recipe.Knobs);
    }
    return true;
}

std::vector<TOption> RunOptionEntries() {
    // The defaults shown in the help are read from a fresh TRunOptions, so they cannot drift from
    // those a run starts with.
    const TRunOptions Defaults;
    const TRunRecipe& Start = Defaults.Recipe;
    const std::string Tank =
        std::to_string(Start.TankWidth) + "x" + std::to_string(Start.TankHeight);
    std::vector<TOption> Entries = {
        {.Name = "--cycles",
         .Value = "N",
         .Help = "cycles to run (default " + std::to_string(Defaults.Cycles) + ")"},
        {.Name = "--target",
         .Value = "TEXT",
         .Help = "starting target, in which ? stands for any character outside Latin-1 "
                 "(default \"" +
                 Start.Target + "\")"},
        {.Name = "--food",
         .Value = "TEXT",
         .Help = "starting food text, read as the food edit reads it: a whole number, in "
                 "hexadecimal after $, x or 0x; any other text means " +
                 std::to_string(kDefaultFood) + " (default " + Start.FoodText + ")"},
        {.Name = "--tank", .Value = "WxH", .Help = "tank size in pixels (default " + Tank + ")"},
        {.Name = "--at",
         .Value = "C:ACTION",
         .Help = "before cycle C (1 is before the first) do ACTION: target=TEXT, food=TEXT, "
                 "plague or tank=WxH; repeatable, the events of one cycle taking effect in "
                 "the order given",
         .Hint = {.Kind = TValueHint::EKind::CycleThenWords,
                  .Words = {std::string(kTargetAction), std::string(kFoodAction),
                            std::string(kPlagueAction), std::string(kTankAction)}}},
        {.Name = "--no-selection",
         .Help = "every critter's energy term is its food share alone, as if all were at the "
                 "average fitness; the same seed makes the same draws"},
    };
    // The returned vector lives until the loop ends, so its entries can be moved out instead of
    // copied.
    for (TOption& Knob : KnobOptionEntries()) {
        Entries.push_back(std::move(Knob));
    }
    return Entries;
}

// Has no Value, so TakesValue is false and the completion script gets no case arm for it.
TOption MeasuresEntry() {
    return {.Name = "--measures",
            .Help =
                "add to every statistics row the genomes' diversity: distinct_genomes, "
                "genome_entropy (Shannon's, in bits, over the genomes) and mean_length (in "
                "bytes)"};
}

// Kept out of RunOptionEntries although ReadRunOption reads --every, so a program's table has the
// option only when it adds this entry.
TOption EveryEntry() {
    return {.Name = "--every",
            .Value = "K",
            .Help = "a statistics row every K cycles, and one at the end of the run (default " +
                    std::to_string(TRunOptions().Every) + ")"};
}

}  // namespace kelvor::sim
