// TWorkers where the build has no threads: every job runs whole on the caller's thread. Scoring
// is a pure function of the genome and the target, so the results are the threaded ones.
#include "workers.h"

namespace kelvor {

unsigned UsableCores() {
    return 1;
}

TWorkers::TWorkers(unsigned) {}

TWorkers::~TWorkers() = default;

void TWorkers::ForEachPiece(size_t Size, size_t, const TPiece& Piece) {
    if (Size > 0) {
        Piece(0, Size);
    }
}

}  // namespace kelvor
