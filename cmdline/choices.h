#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "arguments.h"
#include "option_table.h"
#include "output/terminal_text.h"

namespace kelvor::sim {

// An option's value that is one of a few words (--format's): the words and what each means,
// the one list that the parser reads, the help names and the shell completion offers.
template <typename T>
class TChoices {
public:
    struct TChoice {
        std::string_view Word;
        T Value;
    };

    TChoices(std::initializer_list<TChoice> List) : List(List) {}

    std::vector<std::string> Words() const {
        std::vector<std::string> Words;
        for (const TChoice& C : List) {
            Words.emplace_back(C.Word);
        }
        return Words;
    }

    std::string WordFor(T Value) const {
        for (const TChoice& C : List) {
            if (C.Value == Value) {
                return std::string(C.Word);
            }
        }
        return "";
    }

    // The value Text names. Throws TUsageError naming Option and the words it takes.
    T Read(std::string_view Text, std::string_view Option) const {
        for (const TChoice& C : List) {
            if (Text == C.Word) {
                return C.Value;
            }
        }
        throw TUsageError(std::string(Option) + " must be " + ListInWords(Words()) + ", not " +
                          QuotedArgument(Text));
    }

private:
    std::vector<TChoice> List;
};

}  // namespace kelvor::sim
