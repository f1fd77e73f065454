/*
 * Deals runs out in repeating turns of Turn slots, in which each rank holds Weight consecutive
 * slots starting at its Offset, so owner, count and index all come from arithmetic with no list of
 * runs.
 */
#include "run_shares.h"

#include <algorithm>
#include <stdexcept>

namespace kelvor::sweep {

TRunShares::TRunShares(std::vector<unsigned> ThreadsByRank) {
    if (ThreadsByRank.empty()) {
        throw std::logic_error("a sweep needs a rank to run on");
    }
    for (const unsigned Threads : ThreadsByRank) {
        Offset.push_back(Turn);
        // At least one slot each, since RunOf divides by Weight.
        Weight.push_back(std::max(1u, Threads));
        Turn += Weight.back();
    }
}

int TRunShares::Owner(uint64_t Run) const {
    const uint64_t Slot = Run % Turn;
    // With offsets 0, 4, 8, 12, slot 13 gives 4 - 1 = rank 3.
    const auto After = std::upper_bound(Offset.begin(), Offset.end(), Slot);
    return static_cast<int>(After - Offset.begin()) - 1;
}

uint64_t TRunShares::RunsOf(int Rank, uint64_t Runs) const {
    const auto R = static_cast<size_t>(Rank);
    const uint64_t Left = Runs % Turn;
    // For 20 runs over threads 4, 4, 4, 3, Left is 5: rank 1 gets 1 here, 5 in all.
    const uint64_t InLastTurn = Left > Offset[R] ? std::min(Weight[R], Left - Offset[R]) : 0;
    return Runs / Turn * Weight[R] + InLastTurn;
}

uint64_t TRunShares::RunOf(int Rank, uint64_t Item) const {
    const auto R = static_cast<size_t>(Rank);
    return Item / Weight[R] * Turn + Offset[R] + Item % Weight[R];
}

}  // namespace kelvor::sweep
