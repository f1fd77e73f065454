/*
 * Keeps run indices as blocks, each knowing how many runs precede it, so that At can find an item
 * by binary search. Append, Block and Decode all keep those counts and Total in step.
 */
#include "run_list.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace kelvor::sweep {

TRunList TRunList::Block(uint64_t First, uint64_t Count) {
    TRunList List;
    if (Count > 0) {
        List.Blocks.push_back({First, Count, 0});
        List.Total = Count;
    }
    return List;
}

void TRunList::Append(uint64_t Run) {
    // A run that continues the last block lengthens it: after 5 and 6, adding 7 makes one block of
    // 3, while 9 would start another.
    if (!Blocks.empty() && Blocks.back().First + Blocks.back().Count == Run) {
        ++Blocks.back().Count;
    } else {
        Blocks.push_back({Run, 1, Total});
    }
    ++Total;
}

uint64_t TRunList::At(uint64_t Item) const {
    // Finds the first block starting past Item; the one before holds it. With blocks 10-12 and
    // 20-21, item 3 gives 20. Item must be below Size(), which is not checked here.
    const auto After = std::upper_bound(Blocks.begin(), Blocks.end(), Item,
                                        [](uint64_t I, const TBlock& B) { return I < B.Before; });
    const TBlock& In = *(After - 1);
    return In.First + (Item - In.Before);
}

std::string TRunList::Encode() const {
    std::string Out;
    for (const TBlock& B : Blocks) {
        const uint64_t Pair[2] = {B.First, B.Count};
        Out.append(reinterpret_cast<const char*>(Pair), sizeof Pair);
    }
    return Out;
}

TRunList TRunList::Decode(std::string_view Bytes) {
    constexpr size_t kPair = 2 * sizeof(uint64_t);
    if (Bytes.size() % kPair != 0) {
        throw std::runtime_error("the runs to make arrived garbled");
    }
    TRunList List;
    for (size_t At = 0; At < Bytes.size(); At += kPair) {
        uint64_t Pair[2];
        std::memcpy(Pair, Bytes.data() + At, kPair);
        // Before is not sent, as the running total restores it.
        List.Blocks.push_back({Pair[0], Pair[1], List.Total});
        List.Total += Pair[1];
    }
    return List;
}

}  // namespace kelvor::sweep
