#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kelvor::sweep {

// A study kept in one file: a JSON object whose keys are kelvor-sweep's options without the
// dashes, in the order they would be given:
//
//     {"runs": 100, "cycles": 100000, "every": 10000, "vary": {"food": [40, 80, 160]},
//      "until": "best=target", "at": ["500:plague"], "no-selection": true,
//      "summary": "food-summary.csv"}
//
// A text or a number is the option's value; true gives a flag and false leaves it out; a list
// repeats the option; vary takes an object of parameters and their values. The command line
// overrides the file: an option it gives replaces the file's (--vary one parameter at a time,
// --runs or --base-seed the file's seeds and --seeds its runs, and an option that fixes a
// parameter the file varies). Returns the arguments the two make together, the file's first.
// Throws sim::TUsageError, naming the file, for a file that cannot be read or is not such an
// object, and for an unknown key.
std::vector<std::string> ExperimentArguments(const std::string& Path,
                                             const std::vector<std::string_view>& CommandLine);

}  // namespace kelvor::sweep
