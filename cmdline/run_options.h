#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "arguments.h"
#include "model/run_recipe.h"
#include "option_table.h"

namespace kelvor::sim {

// A run as both programs take it from their command lines: its recipe (what it starts from
// and what happens on the way), how long it goes and how often it reports. The programs'
// other options are their own.
struct TRunOptions {
    int64_t Cycles = 1000;
    int64_t Every = 1;  // a statistics row every Every cycles, and after the last
    // --target, --food, --tank, --at in the order given, --no-selection and the model's
    // knobs (--mutation, --birth-energy, --survivors, --case); the seed is each program's.
    TRunRecipe Recipe;
};

// An --at's C:ACTION. Throws TUsageError.
TRunEvent ReadAtEvent(std::string_view Text);

// An event's action as --at writes it, the target as the bytes it became: plague, food=80.
std::string AtActionText(const TRunEvent& Event);

// Reads the option Args is at when it is one of the run options (--cycles, --target, --food,
// --tank, --at, --every, --no-selection and the model's knobs), and says whether it was. Throws
// TUsageError for a bad value.
bool ReadRunOption(TArguments& Args, TRunOptions& Options);

// The run options as both programs' help shows them, each defined once here: what the
// simulation starts from and what happens on the way (--cycles, --target, --food, --tank,
// --at, --no-selection, the model's knobs), and --every, which each program lists with what it
// writes.
std::vector<TOption> RunOptionEntries();

// One line each, for standard error, on what in Options would not do what it seems to: an
// --at event after LastCycle, which never takes effect, and a food text that reads as the
// default food although it looks like a number (see FoodTextWarning).
std::vector<std::string> RunOptionWarnings(const TRunOptions& Options, int64_t LastCycle);
// Where says how the text was given ("--food"). The reading stays the food edit's: this only
// says that "1,000", "1e3", "80 " or a number too large for it is none of its numbers.
std::optional<std::string> FoodTextWarning(std::string_view Text, std::string_view Where);
TOption EveryEntry();
// --measures, which both programs list with what they write.
TOption MeasuresEntry();

}  // namespace kelvor::sim
