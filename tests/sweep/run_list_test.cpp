/*
 * Checks that a run list gives back its runs in the order they were appended, read directly and
 * after a trip through Encode and Decode, and that a cut-off encoding makes Decode throw. Runs()
 * copies a list out through Size and At, so contents can be compared as plain vectors.
 */
#include "run_list.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace kelvor::sweep {
namespace {

std::vector<uint64_t> Runs(const TRunList& List) {
    std::vector<uint64_t> All;
    for (uint64_t I = 0; I < List.Size(); ++I) {
        All.push_back(List.At(I));
    }
    return All;
}

TEST(RunList, HoldsRunsInBlocksAndTravelsAsBytes) {
    const std::vector<std::vector<uint64_t>> Cases = {{},
                                                      {0},
                                                      {7},
                                                      {0, 1, 2, 3},
                                                      {2, 3, 9, 10, 11, 40},
                                                      {5, 7, 9},
                                                      {1'000'000'000'000, 1'000'000'000'001}};
    for (const std::vector<uint64_t>& Case : Cases) {
        TRunList List;
        for (const uint64_t Run : Case) {
            List.Append(Run);
        }
        EXPECT_EQ(Runs(List), Case);
        EXPECT_EQ(Runs(TRunList::Decode(List.Encode())), Case);
    }
    // Block takes the first run and a count, not an end: 4 and 3 give 4, 5 and 6, and a count of 0
    // gives an empty list.
    EXPECT_EQ(Runs(TRunList::Block(4, 3)), (std::vector<uint64_t>{4, 5, 6}));
    EXPECT_EQ(TRunList::Block(4, 0).Size(), 0u);
}

TEST(RunList, RefusesBytesThatAreNoList) {
    TRunList List;
    List.Append(3);
    const std::string Bytes = List.Encode();
    EXPECT_THROW(TRunList::Decode(Bytes.substr(0, Bytes.size() - 1)), std::runtime_error);
}

}  // namespace
}  // namespace kelvor::sweep
