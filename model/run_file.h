#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "run_recipe.h"
#include "tank.h"

namespace kelvor {

// A run as it was kept: its recipe, and how many cycles had run when it was kept. The seed and
// the events decide every critter's genome, fitness, energy and age; the tank's sizes and the
// fonts only where its label lies. The events are in the order they happened.
struct TRunRecord : TRunRecipe {
    int64_t Cycles = 0;

    bool operator==(const TRunRecord&) const = default;
};

// Why a run file cannot be read, for a front end that says it in its own language. Each
// reason's English text (RunFileProblem) fills in the error's Arguments in their order.
enum class ERunFileReason {
    Empty,              // (no arguments)
    NotARunFile,        //
    OtherVersion,       //
    NoLineEnd,          // the last line was cut short
    EndsExpecting,      // Shape: the file ends where Shape was to come
    ExpectedHere,       // Shape
    EndMissing,         // version 2 without its end line
    EventCountDiffers,  // Counted, Held
    AfterEnd,           //
    SeedRange,          // Min, Max
    CyclesRange,        // Min, Max
    TankWidthRange,     // Min, Max
    TankHeightRange,    // Min, Max
    EventCountRange,    // Min, Max
    EventCycleRange,    // Min, Max
    SurvivorsRange,     // Min, Max
    MutationChance,     //
    BirthEnergy,        //
    CaseRule,           //
    TankSize,           //
    TextMissing,        //
    TextNeedsQuotes,    //
    NoClosingQuote,     //
    TextAfterEnd,       // unexpected text at the end of the line
    EscapeCutOff,       //
    HexEscape,          //
    UnknownEscape,      //
    EventOutOfOrder,    // Previous: the cycle of the event before
    SelectionState,     //
    UnknownEvent,       //
};
constexpr int kRunFileReasons = static_cast<int>(ERunFileReason::UnknownEvent) + 1;

// The reason in English, its arguments filled in.
std::string RunFileProblem(ERunFileReason Reason, const std::vector<std::string>& Arguments);

// A run file that cannot be read. Found holds the offending bytes as they are in the file, for
// the caller to show quoted; what() is "line N: Problem".
class TRunFileError : public std::runtime_error {
public:
    TRunFileError(size_t Line, ERunFileReason Reason, std::vector<std::string> Arguments = {},
                  std::string Found = {});
    size_t Line() const { return LineNumber; }
    ERunFileReason Reason() const { return Why; }
    const std::vector<std::string>& Arguments() const { return Filled; }
    const std::string& Problem() const { return ProblemText; }
    const std::string& Found() const { return FoundText; }

private:
    size_t LineNumber;
    ERunFileReason Why;
    std::vector<std::string> Filled;
    std::string ProblemText;
    std::string FoundText;
};

// The tank's size when Run was kept: the start's, or the last resize's.
TExtent TankSizeAtEnd(const TRunRecord& Run);

// The run as the text of a run file (see run_file.cpp for the format).
std::string WriteRunFile(const TRunRecord& Run);

// A run file's text as the run it holds. Throws TRunFileError at the first line it cannot read.
TRunRecord ReadRunFile(std::string_view Text);

}  // namespace kelvor
