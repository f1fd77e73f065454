/*
 * Puts into text what a stored sweep must share with the command that wants to use it.
 * SweepIdentity lists the plan as pairs of name and value, and IdentityDifference compares two
 * such lists and words the first mismatch. Values are compared as strings, so a change in how one
 * is written here, even with the same meaning, makes existing stores differ.
 */
#include "sweep_identity.h"

#include <map>

#include "cmdline/knob_options.h"
#include "kelvor/version.h"
#include "output/terminal_text.h"

namespace kelvor::sweep {
namespace {

// The varied parameters in the plan's order, as in "food=40,80 cycles=500,1000". The order counts:
// it decides which run number gets which condition, so the same values listed otherwise are
// another grid.
std::string GridText(const TGrid& Grid) {
    std::string Out;
    for (size_t V = 0; V < Grid.Varied().size(); ++V) {
        const TVary& Vary = Grid.Varied()[V];
        if (V > 0) {
            Out.push_back(' ');
        }
        Out.append(ParameterName(Vary.Parameter));
        if (Vary.Parameter == EParameter::At) {
            Out.push_back(':');
            Out.append(sim::AtActionText(Vary.Event));
        }
        Out.push_back('=');
        for (size_t I = 0; I < Vary.Values.size(); ++I) {
            if (I > 0) {
                Out.push_back(',');
            }
            Out.append(Grid.ValueText(V, I));
        }
    }
    return Out.empty() ? "nothing varied" : Out;
}

std::string EventsText(const std::vector<TRunEvent>& Events) {
    std::string Out;
    for (const TRunEvent& Event : Events) {
        if (!Out.empty()) {
            Out.push_back(' ');
        }
        Out.append(std::to_string(Event.Cycle));
        Out.push_back(':');
        Out.append(sim::AtActionText(Event));
    }
    return Out.empty() ? "none" : Out;
}

}  // namespace

TIdentity SweepIdentity(const TSweep& Sweep) {
    const TSweepPlan& Plan = Sweep.Plan();
    const sim::TRunOptions& Run = Plan.Run;
    const TRunRecipe& Start = Run.Recipe;
    TIdentity Identity = {
        {"version", KELVOR_VERSION},
        {"seeds",
         std::to_string(Plan.FirstSeed) + ".." + std::to_string(Plan.FirstSeed + Plan.Seeds - 1)},
        {"grid", GridText(Sweep.Grid())},
        {"cycles", std::to_string(Run.Cycles)},
        {"target", Start.Target},
        {"food", Start.FoodText},
        {"tank", std::to_string(Start.TankWidth) + "x" + std::to_string(Start.TankHeight)},
        {"at", EventsText(Start.Events)},
        {"selection", Start.Selection ? "on" : "off"},
    };
    // Going through the whole list of knobs lets a new one join the identity by itself. The substr
    // drops the option's two leading dashes.
    for (const sim::EKnob Knob : sim::kKnobs) {
        Identity.emplace_back(std::string(sim::KnobOption(Knob).substr(2)),
                              sim::KnobText(Knob, Start.Knobs));
    }
    Identity.emplace_back("until", Plan.Until ? Plan.Until->Text() : "none");
    Identity.emplace_back("every", std::to_string(Run.Every));
    Identity.emplace_back("measures", Plan.Measures ? "on" : "off");
    return Identity;
}

std::string IdentityDifference(const TIdentity& Stored, const TIdentity& Wanted) {
    // Looked up by name, so the stored pairs may come in another order. The difference reported is
    // the first in the order of Wanted.
    const std::map<std::string, std::string> Had(Stored.begin(), Stored.end());
    for (const auto& [Name, Value] : Wanted) {
        const auto Found = Had.find(Name);
        if (Found == Had.end()) {
            return Name + " is not in the store, " + sim::QuotedArgument(Value) +
                   " in this command";
        }
        if (Found->second != Value) {
            return Name + " is " + sim::QuotedArgument(Found->second) + " in the store, " +
                   sim::QuotedArgument(Value) + " in this command";
        }
    }
    return "";
}

}  // namespace kelvor::sweep
