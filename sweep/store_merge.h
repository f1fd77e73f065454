#pragma once

#include <string>
#include <vector>

#include "sweep_plan.h"

namespace kelvor::sweep {

// --merge: the stores of every shard of one sweep (--shard I/N --store PART), each complete,
// into a new store Out that holds the whole sweep as one store made without shards would,
// and the shards' attempts as its own. Merge is the command line that asked for it. Nothing
// is written unless all of it is: Out appears whole or not at all. Throws TUsageError for
// parts that do not make one sweep (another sweep's, a shard twice, one missing or
// unfinished) and an Out that is there already; TStoreError for a file that cannot be read
// or written.
void MergeStores(const std::string& Out, const std::vector<std::string>& Parts,
                 const TSweepPlan& Merge);

}  // namespace kelvor::sweep
