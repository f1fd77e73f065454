#pragma once

#include <cstdint>
#include <vector>

namespace kelvor::sweep {

// Which rank runs which run: the runs go round the ranks in turns of as many runs as each has
// threads, so that a rank with fewer cores gets fewer runs and no rank holds the others up.
// With threads 4, 4, 4, 3 runs 0-3 go to rank 0, 4-7 to rank 1, 8-11 to rank 2, 12-14 to rank 3,
// 15-18 to rank 0 again, and so on.
class TRunShares {
public:
    explicit TRunShares(std::vector<unsigned> ThreadsByRank);

    int Owner(uint64_t Run) const;
    // How many of Runs runs are Rank's, and the index of its Item-th.
    uint64_t RunsOf(int Rank, uint64_t Runs) const;
    uint64_t RunOf(int Rank, uint64_t Item) const;
    // Every rank's threads together: how many runs are made at once.
    uint64_t Threads() const { return Turn; }

private:
    std::vector<uint64_t> Weight;  // by rank
    std::vector<uint64_t> Offset;  // of each rank's runs in a turn
    uint64_t Turn = 0;             // runs in a turn round all the ranks
};

}  // namespace kelvor::sweep
