#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace kelvor {

// A sum of fitness values, taken in any order and in pieces, that equals adding them up in
// index order: what lets several threads sum a population.
// Fitness is always a multiple of one half (a target's length less half a sum of two
// distances); for fewer than 2^22 such values each below 2^30 in size every partial sum is
// exact, whichever the order. A value of any other kind is noticed, and then only the sum
// in order will do.
class TExactFitnessSum {
public:
    void Add(double Fitness) {
        const double Halves = 2.0 * Fitness;
        const bool InRange = std::fabs(Halves) < 0x1p31;
        const double Held = InRange ? Halves : 0.0;
        const auto Whole = static_cast<int64_t>(Held);
        Exact = Exact & InRange & (static_cast<double>(Whole) == Held);
        Total += Whole;
    }
    // Takes in the sum of another piece.
    void Merge(const TExactFitnessSum& Other) {
        Total += Other.Total;
        Exact = Exact && Other.Exact;
    }
    // Whether Sum() is the sum in index order of Count values.
    bool IsExact(size_t Count) const { return Exact && Count < (size_t{1} << 22); }
    double Sum() const { return static_cast<double>(Total) * 0.5; }

private:
    int64_t Total = 0;
    bool Exact = true;
};

}  // namespace kelvor
