#pragma once

#include <string>

#include "sweep.h"

namespace kelvor::sweep {

// Where a sweep's results came from, as JSON members without the braces: the program's
// "version", the whole "command" as it was given (program name first), the "seeds" (first and
// count), the "grid" (each varied parameter, its column and its values as the outputs show
// them), and the counts of "conditions" and "runs". The jsonl summary's first record holds it;
// a csv summary gets it in a sidecar, so that the csv stays one plain table.
std::string ProvenanceMembers(const TSweep& Sweep);

// The whole command line as a JSON array of strings, the program's name first.
std::string CommandJson(const TSweepPlan& Plan);

// The sidecar of a csv summary: FILE.meta.json beside FILE.
std::string SidecarPath(const std::string& SummaryFile);

}  // namespace kelvor::sweep
