#pragma once

#include <string>
#include <utility>
#include <vector>

#include "sweep.h"

namespace kelvor::sweep {

// What makes a sweep the sweep it is, as named values ("food", "80"): the program's version,
// the seeds, the grid, and every option that changes what a run does or what its rows hold.
// What only says how and where the outputs go (--jobs, --format, --summary, --plot,
// --progress, --store) and which part of it runs (--shard) is none of it, so that a sweep's
// store serves it whatever those say. Values are bytes, as the command line gave them.
using TIdentity = std::vector<std::pair<std::string, std::string>>;
TIdentity SweepIdentity(const TSweep& Sweep);

// The first difference between a stored identity and this command's, in words ("food is '80'
// in the store, '40' in this command"); empty when they are the same.
std::string IdentityDifference(const TIdentity& Stored, const TIdentity& Wanted);

}  // namespace kelvor::sweep
