#include "lineage.h"

#include <algorithm>

namespace kelvor {

uint32_t TLineage::TKeyIndex::Find(uint64_t Key, const TChunkedVector<TNode>& Nodes) const {
    const uint32_t Tag = TagOf(Key);
    for (size_t At = Home(Tag);; At = (At + 1) & (Slots.size() - 1)) {
        const TSlot& Slot = Slots[At];
        if (Slot.Node == kNone) {
            return kNone;
        }
        if (Slot.Tag == Tag && Nodes[Slot.Node].Genome.Key() == Key) {
            return Slot.Node;
        }
    }
}

void TLineage::TKeyIndex::Place(TSlot Slot) {
    size_t At = Home(Slot.Tag);
    while (Slots[At].Node != kNone) {
        At = (At + 1) & (Slots.size() - 1);
    }
    Slots[At] = Slot;
}

void TLineage::TKeyIndex::Insert(uint64_t Key, uint32_t Node) {
    if (2 * (Count + 1) > Slots.size()) {
        std::vector<TSlot> Old(2 * Slots.size());
        Old.swap(Slots);
        for (const TSlot& Slot : Old) {
            if (Slot.Node != kNone) {
                Place(Slot);
            }
        }
    }
    Place(TSlot{Node, TagOf(Key)});
    ++Count;
}

void TLineage::TKeyIndex::Erase(uint64_t Key, uint32_t Node) {
    const size_t Mask = Slots.size() - 1;
    size_t Hole = Home(TagOf(Key));
    while (Slots[Hole].Node != Node) {
        if (Slots[Hole].Node == kNone) {
            return;
        }
        Hole = (Hole + 1) & Mask;
    }
    // The slots after the hole move back into it, each that would otherwise no longer be found
    // from its home: no tombstones, so a probe never runs longer than the entries it passes.
    for (size_t Next = (Hole + 1) & Mask; Slots[Next].Node != kNone; Next = (Next + 1) & Mask) {
        const size_t FromHome = (Next - Home(Slots[Next].Tag)) & Mask;
        if (FromHome >= ((Next - Hole) & Mask)) {
            Slots[Hole] = Slots[Next];
            Hole = Next;
        }
    }
    Slots[Hole] = TSlot{};
    --Count;
}

uint32_t TLineage::Allocate(TNode Node, TGenomeEdit Edit) {
    const uint64_t Key = Node.Genome.Key();
    uint32_t Index;
    if (!Free.empty()) {
        Index = Free.back();
        Free.pop_back();
        Nodes[Index] = std::move(Node);
        Edits[Index] = Edit;
    } else {
        Index = static_cast<uint32_t>(Nodes.size());
        Nodes.push_back(std::move(Node));
        Edits.push_back(Edit);
    }
    ByKey.Insert(Key, Index);
    return Index;
}

void TLineage::Root(const TGenome& Genome, int64_t Cycle) {
    if (ByKey.Find(Genome.Key(), Nodes) == kNone) {
        Allocate(TNode{Genome, Cycle, kNone, 0}, TGenomeEdit{});
    }
}

void TLineage::Mutant(const TGenome& Parent, const TGenome& Child, int64_t Cycle) {
    const uint32_t ParentIndex = ByKey.Find(Parent.Key(), Nodes);
    TGenomeEdit Edit;
    if (ParentIndex != kNone) {
        ++Nodes[ParentIndex].Children;
        Edit = TGenomeEdit::Between(Parent.View(), Child.View());
    }
    Allocate(TNode{Child, Cycle, ParentIndex, 0}, Edit);
}

void TLineage::Release(uint32_t Index) {
    // A long line dies out node by node, without recursion.
    while (Index != kNone && Unused(Nodes[Index])) {
        TNode& Node = Nodes[Index];
        const uint32_t Parent = Node.Parent;
        if (!Forgotten(Node)) {
            ByKey.Erase(Node.Genome.Key(), Index);
        }
        Node = TNode{Nothing, 0, kNone, 0};
        Free.push_back(Index);
        if (Parent != kNone) {
            --Nodes[Parent].Children;
        }
        Index = Parent;
    }
}

void TLineage::Forget(uint32_t Index) {
    TNode& Node = Nodes[Index];
    ByKey.Erase(Node.Genome.Key(), Index);
    Node.Genome = Forgot;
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
    // Whether a node's genome is still carried is read from its shared count, which lies
    // elsewhere in memory for every node: it is fetched a few nodes ahead, so that the fetches
    // overlap instead of being waited for one by one.
    constexpr uint32_t kAhead = 16;
    const auto KeepsGenome = [this](const TNode& Node) { return !Freed(Node) && !Forgotten(Node); };
    for (uint32_t Index = Begin; Index < End; ++Index) {
        if (Index + kAhead < End && KeepsGenome(Nodes[Index + kAhead])) {
            Nodes[Index + kAhead].Genome.Prefetch();
        }
        const TNode& Node = Nodes[Index];
        if (!KeepsGenome(Node) || Node.Genome.ShareCount() != 1) {
            continue;
        }
        if (Node.Children == 0) {
            Release(Index);
        } else if (Edits[Index].Fits()) {
            Forget(Index);
        }
    }
}

std::vector<TLineage::TAncestor> TLineage::Descent(const TGenome& Genome) const {
    std::vector<uint32_t> Line;
    for (uint32_t Index = ByKey.Find(Genome.Key(), Nodes); Index != kNone;
         Index = Nodes[Index].Parent) {
        Line.push_back(Index);
    }
    // The oldest node of a line always keeps its genome: it has no parent to be edited from.
    std::vector<TAncestor> Steps;
    Steps.reserve(Line.size());
    std::string Text;
    for (auto At = Line.rbegin(); At != Line.rend(); ++At) {
        const TNode& Node = Nodes[*At];
        if (Forgotten(Node)) {
            Edits[*At].ApplyTo(Text);
        } else {
            Text = Node.Genome.Str();
        }
        Steps.push_back(TAncestor{*At, Text, Node.BornInCycle});
    }
    return Steps;
}

}  // namespace kelvor
