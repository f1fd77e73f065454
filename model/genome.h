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
    TGenome(const TGenome& Other) noexcept;
    TGenome(TGenome&& Other) noexcept : Rep(Other.Rep) { Other.Rep = nullptr; }
    TGenome& operator=(const TGenome& Other) noexcept;
    TGenome& operator=(TGenome&& Other) noexcept;
    ~TGenome();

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

    // How many critters share these bytes; for tests and measurements.
    uint32_t ShareCount() const;

private:
    struct TRep;
    void Release() noexcept;
    TRep* Rep;
};

}  // namespace kelvor
