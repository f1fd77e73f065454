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

// A run file that cannot be read. Found holds the offending bytes as they are in the file, for
// the caller to show quoted; what() is "line N: Problem".
class TRunFileError : public std::runtime_error {
public:
    TRunFileError(size_t Line, std::string Problem, std::string Found = {});
    size_t Line() const { return LineNumber; }
    const std::string& Problem() const { return ProblemText; }
    const std::string& Found() const { return FoundText; }

private:
    size_t LineNumber;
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
