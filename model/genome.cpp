#include "genome.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace kelvor {

// Reference counts are plain integers: the simulation runs on one thread.
struct TGenome::TRep {
    uint32_t Refs;
    uint32_t Length;
    TCachedFitness Fitness;
    TCachedExtent Extent;
    char* Bytes() { return reinterpret_cast<char*>(this + 1); }
};

TGenome::TGenome(std::string_view Bytes) {
    void* Memory = std::malloc(sizeof(TRep) + Bytes.size());
    if (Memory == nullptr) {
        throw std::bad_alloc();
    }
    Rep = new (Memory) TRep{1, static_cast<uint32_t>(Bytes.size()), {}, {}};
    if (!Bytes.empty()) {
        std::memcpy(Rep->Bytes(), Bytes.data(), Bytes.size());
    }
}

TGenome::TGenome(const TGenome& Other) noexcept : Rep(Other.Rep) {
    if (Rep != nullptr) {
        ++Rep->Refs;
    }
}

TGenome& TGenome::operator=(const TGenome& Other) noexcept {
    if (Other.Rep != nullptr) {
        ++Other.Rep->Refs;
    }
    Release();
    Rep = Other.Rep;
    return *this;
}

TGenome& TGenome::operator=(TGenome&& Other) noexcept {
    if (this != &Other) {
        Release();
        Rep = Other.Rep;
        Other.Rep = nullptr;
    }
    return *this;
}

TGenome::~TGenome() { Release(); }

void TGenome::Release() noexcept {
    if (Rep != nullptr && --Rep->Refs == 0) {
        Rep->~TRep();
        std::free(Rep);
    }
    Rep = nullptr;
}

std::string_view TGenome::View() const {
    return Rep == nullptr ? std::string_view() : std::string_view(Rep->Bytes(), Rep->Length);
}

size_t TGenome::Length() const { return Rep == nullptr ? 0 : Rep->Length; }

TGenome::TCachedFitness& TGenome::FitnessCache() const { return Rep->Fitness; }
TGenome::TCachedExtent& TGenome::ExtentCache() const { return Rep->Extent; }
uint32_t TGenome::ShareCount() const { return Rep == nullptr ? 0 : Rep->Refs; }

}  // namespace kelvor
