#pragma once

#include <string>
#include <string_view>

namespace kelvor {

// How a genome lines up with a target under the fewest edits. The three strings have one
// column each: Target and Genome hold a byte or '-' where the other has one more, Marks holds
// '|' for a match, '*' for a substitution, '-' for a deletion from the target (a byte the
// genome lacks) and '+' for an insertion (a byte the genome has over).
struct TAlignment {
    std::string Target;
    std::string Genome;
    std::string Marks;
    int Edits = 0;
};

TAlignment Align(std::string_view Genome, std::string_view Target);

}  // namespace kelvor
