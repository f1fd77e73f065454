/*
 * Ties each model knob to its option name, its reader, its text form and its help entry.
 * ReadKnobOption matches the current option against the names from KnobOption and hands the value
 * to ReadKnob, which checks the range. KnobText goes the other way, and the help entries use it to
 * show the defaults. A new knob needs a case in each switch, a place in kKnobs and an entry in the
 * table.
 */
#include "knob_options.h"

#include "choices.h"
#include "model/simulation.h"
#include "output/record_writer.h"

namespace kelvor::sim {
namespace {

// The one list behind reading, writing and offering the case words. It is built on the first call,
// so it does not depend on the order in which other static objects are set up.
const TChoices<ECaseRule>& CaseRules() {
    static const TChoices<ECaseRule> Choices = {
        {"half", ECaseRule::Half}, {"full", ECaseRule::Full}, {"ignore", ECaseRule::Ignore}};
    return Choices;
}

}  // namespace

std::string_view KnobOption(EKnob Knob) {
    switch (Knob) {
        case EKnob::Mutation:
            return "--mutation";
        case EKnob::BirthEnergy:
            return "--birth-energy";
        case EKnob::Survivors:
            return "--survivors";
        case EKnob::Case:
            return "--case";
    }
    // Reached just for a value outside the enum, since each knob returns above.
    return "";
}

// The readers throw before the assignment, so a refused text leaves the knob as it was.
void ReadKnob(EKnob Knob, std::string_view Text, std::string_view What, TModelKnobs& Knobs) {
    switch (Knob) {
        case EKnob::Mutation:
            Knobs.MutationChance = ReadReal(Text, 0.0, 1.0, What);
            break;
        case EKnob::BirthEnergy:
            // Every critter alive has energy 0 or more, so any threshold up to 0 splits all of
            // them every cycle; an energy no double holds would never split anyone.
            Knobs.BirthEnergy = ReadReal(Text, 0.0, std::numeric_limits<double>::max(), What, true);
            break;
        case EKnob::Survivors:
            // A plague that left nobody would end the run for good: the tank stays empty.
            Knobs.PlagueSurvivors = ReadWhole<size_t>(Text, 1, TSimulation::MaxPopulation, What);
            break;
        case EKnob::Case:
            Knobs.Case = CaseRules().Read(Text, What);
            break;
    }
}

std::string KnobText(EKnob Knob, const TModelKnobs& Knobs) {
    switch (Knob) {
        case EKnob::Mutation:
            return RealText(Knobs.MutationChance);
        case EKnob::BirthEnergy:
            return RealText(Knobs.BirthEnergy);
        case EKnob::Survivors:
            return std::to_string(Knobs.PlagueSurvivors);
        case EKnob::Case:
            return CaseRules().WordFor(Knobs.Case);
    }
    return "";
}

std::vector<std::string> CaseWords() {
    return CaseRules().Words();
}

// The value is taken only once the name has matched. When the result is false Args has not moved,
// and the caller may still try the option elsewhere.
bool ReadKnobOption(TArguments& Args, TModelKnobs& Knobs) {
    for (const EKnob Knob : kKnobs) {
        if (Args.Name() == KnobOption(Knob)) {
            ReadKnob(Knob, Args.Value(), KnobOption(Knob), Knobs);
            return true;
        }
    }
    return false;
}

std::vector<TOption> KnobOptionEntries() {
    // The defaults in the help come from a fresh TModelKnobs, so they follow a change made there.
    const TModelKnobs Defaults;
    const auto Default = [&](EKnob Knob) { return " (default " + KnobText(Knob, Defaults) + ")"; };
    // These names are spelled out again and must equal what KnobOption returns, or the table and
    // ReadKnobOption would disagree about the option.
    return {
        {.Name = "--mutation",
         .Value = "P",
         .Help = "the chance, 0 to 1, that a child carries an edit of its parent's genome; "
                 "the same draws at any P" +
                 Default(EKnob::Mutation)},
        {.Name = "--birth-energy",
         .Value = "E",
         .Help = "the energy, above 0, at which a critter splits" + Default(EKnob::BirthEnergy)},
        {.Name = "--survivors",
         .Value = "N",
         .Help = "the newest critters a plague leaves, 1 or more" + Default(EKnob::Survivors)},
        {.Name = "--case",
         .Value = "RULE",
         .Help = "what a difference of letter case costs in fitness: half a point (half), a "
                 "full point (full) or nothing (ignore)" +
                 Default(EKnob::Case),
         .Hint = {.Kind = TValueHint::EKind::Words, .Words = CaseWords()}},
    };
}

}  // namespace kelvor::sim
