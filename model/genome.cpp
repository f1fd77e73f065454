/*
 * Keeps a genome's count, length, key and bytes in one malloc block, freed once its last holder
 * lets go.
 */
#include "genome.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace kelvor {

TGenome::TGenome(std::string_view Bytes, uint64_t Key) {
    void* Memory = std::malloc(sizeof(TRep) + Bytes.size());
    if (Memory == nullptr) {
        throw std::bad_alloc();
    }
    // The count starts at one for this first holder.
    Rep = new (Memory) TRep{1, static_cast<uint32_t>(Bytes.size()), Key};
    if (!Bytes.empty()) {
        std::memcpy(Rep->Bytes(), Bytes.data(), Bytes.size());
    }
}

void TGenome::Free(TRep* Dead) noexcept {
    Dead->~TRep();
    std::free(Dead);
}

}  // namespace kelvor
