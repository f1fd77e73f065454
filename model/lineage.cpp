#include "lineage.h"

#include <algorithm>

namespace kelvor {

uint32_t TLineage::TKeyIndex::Find(uint64_t Key) const {
    const uint32_t Tag = TagOf(Key);
    for (size_t At = Home(Tag);; At = After(At)) {
        const TSlot& Slot = Slots[At];
        if (Slot.Node == kNone) {
            return kNone;
        }
        if (Slot.Tag == Tag && Slot.Genome.Key() == Key) {
            return Slot.Node;
        }
    }
}

void TLineage::TKeyIndex::Place(TSlot Slot) {
    size_t At = Home(Slot.Tag);
    while (Slots[At].Node != kNone) {
        At = After(At);
    }
    Slots[At] = std::move(Slot);
}

void TLineage::TKeyIndex::Insert(const TGenome& Genome, uint32_t Node) {
    if (4 * (Count + 1) > 3 * Slots.size()) {
        std::vector<TSlot> Old(Slots.size() + Slots.size() / 4);
        Old.swap(Slots);
        for (TSlot& Slot : Old) {
            if (Slot.Node != kNone) {
                Place(std::move(Slot));
            }
        }
    }
    Place(TSlot{Genome, Node, TagOf(Genome.Key())});
    ++Count;
}

void TLineage::TKeyIndex::EraseAt(size_t Hole) {
    // The slots after the hole move back into it, each that would otherwise no longer be found
    // from its home: no tombstones, so a probe never runs longer than the entries it passes.
    for (size_t Next = After(Hole); Slots[Next].Node != kNone; Next = After(Next)) {
        if (Past(Home(Slots[Next].Tag), Next) >= Past(Hole, Next)) {
            Slots[Hole] = std::move(Slots[Next]);
            Hole = Next;
        }
    }
    Slots[Hole] = TSlot{};
    --Count;
}

TLineage::TNode TLineage::MakeNode(uint32_t Parent, int64_t Cycle, TGenomeEdit Edit) {
    TNode Node;
    Node.Parent = Parent;
    Node.BornLow = static_cast<uint32_t>(static_cast<uint64_t>(Cycle));
    Node.BornHigh = static_cast<uint32_t>(static_cast<uint64_t>(Cycle) >> 32);
    Node.Edit = Edit;
    return Node;
}

uint32_t TLineage::Allocate(const TGenome& Genome, TNode Node) {
    Node.Keyed = 1;
    uint32_t Index;
    if (!Free.empty()) {
        Index = Free.back();
        Free.pop_back();
        Nodes[Index] = Node;
    } else {
        Index = static_cast<uint32_t>(Nodes.size());
        Nodes.push_back(Node);
    }
    ByKey.Insert(Genome, Index);
    if (Node.Whole()) {
        Wholes.emplace(Index, Genome.Str());
    }
    return Index;
}

void TLineage::Root(const TGenome& Genome, int64_t Cycle) {
    if (ByKey.Find(Genome.Key()) == kNone) {
        Allocate(Genome, MakeNode(kNone, Cycle, TGenomeEdit{}));
    }
}

void TLineage::Mutant(const TGenome& Parent, const TGenome& Child, int64_t Cycle) {
    const uint32_t ParentIndex = ByKey.Find(Parent.Key());
    TGenomeEdit Edit;
    if (ParentIndex != kNone) {
        ++Nodes[ParentIndex].Children;
        Edit = TGenomeEdit::Between(Parent.View(), Child.View());
    }
    Allocate(Child, MakeNode(ParentIndex, Cycle, Edit));
}

void TLineage::Release(uint32_t Index) {
    // A long line dies out node by node, without recursion, up to a node that is still
    // somebody's ancestor or whose genome may still be carried (the key table's round comes
    // to that one).
    while (true) {
        const uint32_t Parent = Nodes[Index].Parent;
        if (Nodes[Index].Whole()) {
            Wholes.erase(Index);
        }
        Nodes[Index] = TNode{};
        Free.push_back(Index);
        if (Parent == kNone) {
            return;
        }
        TNode& Up = Nodes[Parent];
        --Up.Children;
        if (Up.Children != 0 || Up.Keyed) {
            return;
        }
        Index = Parent;
    }
}

bool TLineage::Look(size_t At) {
    const TKeyIndex::TSlot& Slot = ByKey[At];
    if (Slot.Node == kNone || !Uncarried(Slot.Genome)) {
        return false;
    }
    const uint32_t Index = Slot.Node;
    ByKey.EraseAt(At);
    Nodes[Index].Keyed = 0;
    if (Nodes[Index].Children == 0) {
        Release(Index);
    }
    return true;
}

void TLineage::Prune() {
    // A genome whose last child went in this pass may lie behind it in the table.
    bool Changed = true;
    while (Changed) {
        Changed = false;
        for (size_t At = 0; At < ByKey.Capacity();) {
            if (Look(At)) {
                Changed = true;  // the slot now holds another genome, or none
            } else {
                ++At;
            }
        }
    }
}

void TLineage::PruneSome() {
    // Whether a genome is still carried is read from its shared count, which lies elsewhere in
    // memory for every genome: it is fetched a few slots ahead, so that the fetches overlap
    // instead of being waited for one by one.
    constexpr size_t kAhead = 16;
    const size_t Count = ByKey.Capacity();
    const size_t Begin = NextToPrune < Count ? NextToPrune : 0;
    const size_t End = std::min(Count, Begin + Count / kPruneRounds);
    for (size_t At = Begin; At < End;) {
        if (At + kAhead < End) {
            ByKey[At + kAhead].Genome.Prefetch();
        }
        if (!Look(At)) {
            ++At;
        }
    }
    NextToPrune = End < Count ? End : 0;
}

std::vector<TLineage::TAncestor> TLineage::Descent(const TGenome& Genome) const {
    std::vector<uint32_t> Line;
    for (uint32_t Index = ByKey.Find(Genome.Key()); Index != kNone; Index = Nodes[Index].Parent) {
        Line.push_back(Index);
    }
    // The oldest node of a line is whole: it has no parent to be edited from.
    std::vector<TAncestor> Steps;
    Steps.reserve(Line.size());
    std::string Text;
    for (auto At = Line.rbegin(); At != Line.rend(); ++At) {
        const TNode& Node = Nodes[*At];
        if (Node.Whole()) {
            Text = Wholes.at(*At);
        } else {
            Node.Edit.ApplyTo(Text);
        }
        Steps.push_back(TAncestor{*At, Text, Node.Born()});
    }
    return Steps;
}

}  // namespace kelvor
