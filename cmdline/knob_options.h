#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "arguments.h"
#include "model/model_knobs.h"
#include "option_table.h"

namespace kelvor::sim {

// The model's knobs as both programs take them: --mutation, --birth-energy, --survivors and
// --case, and as kelvor-sweep varies them.
enum class EKnob { Mutation, BirthEnergy, Survivors, Case };

inline constexpr EKnob kKnobs[] = {EKnob::Mutation, EKnob::BirthEnergy, EKnob::Survivors,
                                   EKnob::Case};

// The option that sets a knob, "--birth-energy".
std::string_view KnobOption(EKnob Knob);
// Reads Text as the knob's value into Knobs. Throws TUsageError naming What.
void ReadKnob(EKnob Knob, std::string_view Text, std::string_view What, TModelKnobs& Knobs);
// The knob's value as it is written back: 0.25, 10.0, 5, half.
std::string KnobText(EKnob Knob, const TModelKnobs& Knobs);
// The case rules' words: half, full, ignore.
std::vector<std::string> CaseWords();

// Reads the option Args is at when it is one of the knobs, and says whether it was.
bool ReadKnobOption(TArguments& Args, TModelKnobs& Knobs);
// The knobs' entries for both programs' tables.
std::vector<TOption> KnobOptionEntries();

}  // namespace kelvor::sim
