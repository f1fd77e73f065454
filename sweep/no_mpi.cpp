#include "ranks.h"

namespace kelvor::sweep {

// Built without MPI: every process runs alone.
std::unique_ptr<TRanks> JoinRanks(int&, char**&) {
    return LoneRank();
}

}  // namespace kelvor::sweep
