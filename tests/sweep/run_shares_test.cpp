/*
 * Checks that runs are dealt to ranks by their thread counts. Owner goes from run to rank; the
 * test calls it for each run in turn to collect the runs of a rank, then holds RunsOf, the count,
 * and RunOf, the way back from a rank's item to its run, to that record.
 */
#include "run_shares.h"

#include <gtest/gtest.h>

#include <vector>

namespace kelvor::sweep {
namespace {

// Every run has one owner, each rank's runs come in order, and the counts agree.
TEST(TRunShares, GivesEveryRunToOneRankInProportion) {
    const std::vector<std::vector<unsigned>> Shapes = {
        {1}, {4, 4, 4, 3}, {8, 7}, {1, 5, 2}, {3, 0}};
    for (const auto& Threads : Shapes) {
        const TRunShares Shares(Threads);
        for (const uint64_t Runs : {0ull, 1ull, 7ull, 15ull, 1000ull, 1001ull}) {
            std::vector<std::vector<uint64_t>> Seen(Threads.size());
            for (uint64_t Run = 0; Run < Runs; ++Run) {
                Seen[static_cast<size_t>(Shares.Owner(Run))].push_back(Run);
            }
            for (size_t R = 0; R < Threads.size(); ++R) {
                const int Rank = static_cast<int>(R);
                ASSERT_EQ(Shares.RunsOf(Rank, Runs), Seen[R].size()) << Runs << " runs, rank " << R;
                for (uint64_t Item = 0; Item < Seen[R].size(); ++Item) {
                    EXPECT_EQ(Shares.RunOf(Rank, Item), Seen[R][Item]);
                }
            }
        }
    }
    // A turn is 4 + 4 + 4 + 3 = 15 runs, so 1000 runs are 66 whole turns and 10 more: rank 3 gets
    // 66 * 3 = 198, rank 0 gets 66 * 4 + 4 = 268.
    const TRunShares Shares({4, 4, 4, 3});
    EXPECT_EQ(Shares.RunsOf(3, 1000), 198u) << "3 of every 15, none of the last turn's 10";
    EXPECT_EQ(Shares.RunsOf(0, 1000), 268u) << "4 of every 15, and the last turn's first 4";
    EXPECT_EQ(Shares.Owner(14), 3);
    EXPECT_EQ(Shares.Owner(15), 0);
}

}  // namespace
}  // namespace kelvor::sweep
