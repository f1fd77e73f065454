#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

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
    // The same for many values at once, two at a time. A value is a whole number of halves
    // when rounding its halves to a whole number (by adding and taking away 1.5 x 2^52, which
    // leaves no fraction in a double) leaves them as they are; every rounding's size and every
    // value out of range add to an error that stays 0 only while all are exact. The halves are
    // added up as doubles, exactly for whole numbers of this size, in any order.
    void AddAll(std::span<const double> Values) {
        using TPair = double __attribute__((vector_size(16)));
        using TMask = int64_t __attribute__((vector_size(16)));
        constexpr double kRounder = 0x1.8p52;
        constexpr int64_t kMagnitude = 0x7fffffffffffffff;
        const auto Size = [](TPair X) {
            return reinterpret_cast<TPair>(reinterpret_cast<TMask>(X) & kMagnitude);
        };
        const TPair One = {1.0, 1.0};
        TPair Halves = {0.0, 0.0};
        TPair Error = {0.0, 0.0};
        size_t K = 0;
        for (; K + 2 <= Values.size(); K += 2) {
            TPair Two;
            std::memcpy(&Two, Values.data() + K, sizeof Two);
            const TPair H = Two * 2.0;
            const TMask InRange = Size(H) < 0x1p31;
            const TPair Held = reinterpret_cast<TPair>(reinterpret_cast<TMask>(H) & InRange);
            Error += Size((Held + kRounder) - kRounder - Held);
            Error += reinterpret_cast<TPair>(reinterpret_cast<TMask>(One) & ~InRange);
            Halves += Held;
        }
        Exact = Exact && Error[0] == 0.0 && Error[1] == 0.0;
        Total += static_cast<int64_t>(Halves[0] + Halves[1]);
        for (; K < Values.size(); ++K) {
            Add(Values[K]);
        }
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
