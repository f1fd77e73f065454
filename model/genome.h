#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kelvor {

// A critter's genome: an immutable byte string shared by every critter that carries it. Nine
// births in ten copy the parent's genome unchanged, so sharing keeps a million critters small,
// and what is worked out once about a genome (its fitness against a target, its label's
// extent) is kept with it for all of them.
class TGenome {
public:
    explicit TGenome(std::string_view Bytes);
    TGenome(const TGenome& Other) noexcept : Rep(Other.Rep) { Retain(); }
    TGenome(TGenome&& Other) noexcept : Rep(Other.Rep) { Other.Rep = nullptr; }
    TGenome& operator=(const TGenome& Other) noexcept {
        Other.Retain();
        Release();
        Rep = Other.Rep;
        return *this;
    }
    TGenome& operator=(TGenome&& Other) noexcept {
        if (this != &Other) {
            Release();
            Rep = Other.Rep;
            Other.Rep = nullptr;
        }
        return *this;
    }
    ~TGenome() { Release(); }

    std::string_view View() const;
    std::string Str() const { return std::string(View()); }
    size_t Length() const;

    friend bool operator==(const TGenome& A, const TGenome& B) { return A.View() == B.View(); }
    friend bool operator==(const TGenome& A, std::string_view B) { return A.View() == B; }

    // A value worked out from the bytes alone, kept under a stamp that says what it was
    // worked out for; Stamp 0 means none.
    struct TCachedFitness {
        uint64_t Stamp = 0;
        double Value = 0.0;
    };
    struct TCachedExtent {
        uint64_t Stamp = 0;
        int32_t Width = 0;
        int32_t Height = 0;
    };
    TCachedFitness& FitnessCache() const;
    TCachedExtent& ExtentCache() const;

    // Asks for the shared bytes and count to be brought into the cache ahead of a release.
    void Prefetch() const { __builtin_prefetch(Rep, 1); }

    // How many critters share these bytes; for tests and measurements.
    uint32_t ShareCount() const;

private:
    // Reference counts are plain integers: the simulation runs on one thread.
    struct TRep {
        uint32_t Refs;
        uint32_t Length;
        TCachedFitness Fitness;
        TCachedExtent Extent;
        char* Bytes() { return reinterpret_cast<char*>(this + 1); }
    };
    void Retain() const noexcept {
        if (Rep != nullptr) {
            ++Rep->Refs;
        }
    }
    void Release() noexcept {
        if (Rep != nullptr && --Rep->Refs == 0) {
            Free(Rep);
        }
        Rep = nullptr;
    }
    static void Free(TRep* Rep) noexcept;
    TRep* Rep;
};

}  // namespace kelvor
