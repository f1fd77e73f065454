#include <cstdio>
#include <cstdlib>
#include <string>

#include "ranks.h"

namespace kelvor::sweep {
namespace {

// What a launcher says in the environment about the job: its size and this process's rank.
int FromEnvironment(const char* OpenMpi, const char* Pmi, int Otherwise) {
    for (const char* Name : {OpenMpi, Pmi}) {
        if (const char* Value = std::getenv(Name); Value != nullptr) {
            return std::atoi(Value);
        }
    }
    return Otherwise;
}

}  // namespace

// Built without MPI, every process runs alone. Started as one of several ranks, each would
// run the whole sweep and write it over the others' output: that is refused instead.
std::unique_ptr<TRanks> JoinRanks(int&, char**&) {
    const int Size = FromEnvironment("OMPI_COMM_WORLD_SIZE", "PMI_SIZE", 1);
    if (Size > 1) {
        if (FromEnvironment("OMPI_COMM_WORLD_RANK", "PMI_RANK", 0) == 0) {
            std::fprintf(stderr,
                         "kelvor-sweep: built without MPI, it cannot run as one of %d ranks; "
                         "start it on its own\n",
                         Size);
        }
        std::exit(2);
    }
    return LoneRank();
}

}  // namespace kelvor::sweep
