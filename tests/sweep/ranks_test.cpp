#include "ranks.h"

#include <gtest/gtest.h>

#include <vector>

namespace kelvor::sweep {
namespace {

cpu_set_t Cores(int First, int Count) {
    cpu_set_t Set;
    CPU_ZERO(&Set);
    for (int Cpu = First; Cpu < First + Count; ++Cpu) {
        CPU_SET(Cpu, &Set);
    }
    return Set;
}

TEST(ShareCores, SplitsSharedCoresAndKeepsOwnOnes) {
    const struct {
        std::vector<cpu_set_t> Masks;
        std::vector<unsigned> Threads;
    } Cases[] = {
        // mpirun --bind-to none: every rank may use the whole machine.
        {{Cores(0, 15), Cores(0, 15), Cores(0, 15), Cores(0, 15)}, {4, 4, 4, 3}},
        {{Cores(0, 15), Cores(0, 15)}, {8, 7}},
        {{Cores(0, 16)}, {16}},
        // A scheduler gave each rank cores of its own.
        {{Cores(0, 8), Cores(8, 8)}, {8, 8}},
        // Bound to one core each, or more ranks than cores: one thread each, no fewer.
        {{Cores(0, 1), Cores(1, 1), Cores(2, 1)}, {1, 1, 1}},
        {{Cores(0, 2), Cores(0, 2), Cores(0, 2), Cores(0, 2)}, {1, 1, 1, 1}},
        // Half shared: the rank with four of its own and a share of four others.
        {{Cores(0, 8), Cores(4, 4)}, {6, 2}},
    };
    for (const auto& C : Cases) {
        EXPECT_EQ(ShareCores(C.Masks), C.Threads) << C.Masks.size() << " ranks";
    }
}

}  // namespace
}  // namespace kelvor::sweep
