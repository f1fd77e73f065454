#pragma once

// The oracle the fuzz targets hold the model's fitness to: the textbook Levenshtein matrix,
// one row at a time, and fitness worked out from it the way the model's rule reads.
#include <cstdint>
#include <string>
#include <string_view>

namespace kelvor::fuzz {

int32_t PlainDistance(std::string_view S, std::string_view T);
std::string PlainUpper(std::string_view S);
// The target's length less the mean of the exact and the case-folded distance.
double PlainFitness(std::string_view Genome, std::string_view Target);

}  // namespace kelvor::fuzz
