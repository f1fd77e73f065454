#include "lineage.h"

#include <algorithm>

namespace kelvor {

uint32_t TLineage::Allocate(TNode Node) {
    const uint64_t Key = Node.Genome.Key();
    uint32_t Index;
    if (!Free.empty()) {
        Index = Free.back();
        Free.pop_back();
        Nodes[Index] = std::move(Node);
    } else {
        Index = static_cast<uint32_t>(Nodes.size());
        Nodes.push_back(std::move(Node));
    }
    ByKey.emplace(Key, Index);
    return Index;
}

void TLineage::Root(const TGenome& Genome, int64_t Cycle) {
    if (!ByKey.contains(Genome.Key())) {
        Allocate(TNode{Genome, Cycle, kNone, 0});
    }
}

void TLineage::Mutant(const TGenome& Parent, const TGenome& Child, int64_t Cycle) {
    const auto Found = ByKey.find(Parent.Key());
    const uint32_t ParentIndex = Found == ByKey.end() ? kNone : Found->second;
    if (ParentIndex != kNone) {
        ++Nodes[ParentIndex].Children;
    }
    Allocate(TNode{Child, Cycle, ParentIndex, 0});
}

void TLineage::Release(uint32_t Index) {
    // A long line dies out node by node, without recursion.
    while (Index != kNone && Unused(Nodes[Index])) {
        TNode& Node = Nodes[Index];
        const uint32_t Parent = Node.Parent;
        ByKey.erase(Node.Genome.Key());
        Node = TNode{Nothing, 0, kNone, 0};
        Free.push_back(Index);
        if (Parent != kNone) {
            --Nodes[Parent].Children;
        }
        Index = Parent;
    }
}

void TLineage::Prune() {
    PruneBetween(0, static_cast<uint32_t>(Nodes.size()));
}

void TLineage::PruneSome() {
    const auto Count = static_cast<uint32_t>(Nodes.size());
    const uint32_t Begin = NextToPrune < Count ? NextToPrune : 0;
    const uint32_t End = std::min(Count, Begin + Count / kPruneRounds + 1);
    PruneBetween(Begin, End);
    // Nodes made since join the next round.
    NextToPrune = End < Count ? End : 0;
}

void TLineage::PruneBetween(uint32_t Begin, uint32_t End) {
    // Whether a leaf is still carried is read from its genome's shared count, which lies
    // elsewhere in memory for every node: it is fetched a few nodes ahead, so that the fetches
    // overlap instead of being waited for one by one.
    constexpr uint32_t kAhead = 16;
    for (uint32_t Index = Begin; Index < End; ++Index) {
        if (Index + kAhead < End && Nodes[Index + kAhead].Children == 0) {
            Nodes[Index + kAhead].Genome.Prefetch();
        }
        if (Nodes[Index].Children == 0 && !Nodes[Index].Genome.SharesWith(Nothing) &&
            Unused(Nodes[Index])) {
            Release(Index);
        }
    }
}

std::vector<const TLineage::TNode*> TLineage::Descent(const TGenome& Genome) const {
    std::vector<const TNode*> Chain;
    const auto Found = ByKey.find(Genome.Key());
    for (uint32_t Index = Found == ByKey.end() ? kNone : Found->second; Index != kNone;
         Index = Nodes[Index].Parent) {
        Chain.push_back(&Nodes[Index]);
    }
    std::reverse(Chain.begin(), Chain.end());
    return Chain;
}

}  // namespace kelvor
