/*
 * Turns the options that describe a run, such as --cycles, --tank or --at, into fields of a
 * TRunOptions. ReadRunOption handles the one argument its caller has stepped to and tells by its
 * result whether the name was one of its own, so a program can try it first and then its own
 * options. ReadEvent splits the value of --at into a cycle and an action, and refuses an action it
 * does not know with a TUsageError.
 */
#include "run_options.h"

#include <limits>

namespace kelvor::sim {
namespace {

TRunEvent ReadEvent(std::string_view Text) {
    // Only the first colon divides, so the action's text may hold more of them: 5:target=a:b gives
    // cycle 5 and text a:b.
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

}  // namespace

bool ReadRunOption(TArguments& Args, TRunOptions& Options) {
    constexpr int64_t Longest = std::numeric_limits<int64_t>::max();
    const std::string_view Name = Args.Name();
    if (Name == "--cycles") {
        Options.Cycles = ReadWhole<int64_t>(Args.Value(), 0, Longest, "--cycles");
    } else if (Name == "--every") {
        Options.Every = ReadWhole<int64_t>(Args.Value(), 1, Longest, "--every");
    } else if (Name == "--target") {
        Options.Target = std::string(Args.Value());
    } else if (Name == "--food") {
        Options.FoodText = std::string(Args.Value());
    } else if (Name == "--tank") {
        ReadSize(Args.Value(), Options.TankWidth, Options.TankHeight, "--tank");
    } else if (Name == "--at") {
        Options.Events.push_back(ReadEvent(Args.Value()));
    } else if (Name == "--no-selection") {
        // Flag refuses an inline value, so --no-selection=1 is an error.
        Args.Flag();
        Options.NoSelection = true;
    } else {
        // Nothing has been taken from Args here, so the caller can still read this option's value
        // itself.
        return false;
    }
    return true;
}

}  // namespace kelvor::sim
