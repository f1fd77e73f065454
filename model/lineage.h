#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "chunked_vector.h"
#include "genome.h"
#include "genome_edit.h"

namespace kelvor {

// The line of descent of the living critters. A node is a genome as it first appeared: a
// critter placed from nothing, or a child whose genome differs from its parent's. A child that
// carries its parent's genome carries its node too, so a node is filed under its genome's key
// and every critter finds its own through its genome. A node lives while some living critter
// carries its genome or descends from it; lines that die out are released, so memory is bounded
// by the living population and the depth of their shared history, not by the number of births.
//
// That history keeps deepening while the population evolves, so an ancestor that nobody
// carries any more keeps only how its genome differs from its parent's (four bytes, where the
// genome took a block of its own and a slot in the key table), and its text is rebuilt from
// the line above it when the line is shown.
class TLineage {
public:
    // One step of a line as shown: a genome and the cycle it first appeared in. Id names the
    // node for as long as it lives.
    struct TAncestor {
        uint32_t Id;
        std::string Genome;
        int64_t BornInCycle;
    };

    // A critter placed with no parent; a genome that already has a node keeps it.
    void Root(const TGenome& Genome, int64_t Cycle);
    // A child whose genome is new: a node under the parent's.
    void Mutant(const TGenome& Parent, const TGenome& Child, int64_t Cycle);
    // Releases the nodes of genomes no critter carries any more, that no living line passes
    // through: call it after critters have died.
    void Prune();
    // The same over the next quarter of the nodes, round and round: called after every cycle,
    // it releases a line that died out within eight calls, for a quarter of the cost. Looking
    // at a node means fetching its genome's shared count from elsewhere in memory, which at a
    // million critters made pruning everything each cycle a good part of the cycle's cost.
    void PruneSome();

    // The nodes from the oldest ancestor down to the one of Genome; empty for a genome that has
    // none.
    std::vector<TAncestor> Descent(const TGenome& Genome) const;
    size_t LiveNodes() const { return Nodes.size() - Free.size(); }
    // The nodes that keep a genome of their own: those some critter may still carry.
    size_t KeyedNodes() const { return ByKey.Size(); }

private:
    static constexpr uint32_t kNone = UINT32_MAX;
    struct TNode {
        TGenome Genome;  // Forgotten once nobody carries it, Nothing once the node is free
        int64_t BornInCycle = 0;
        uint32_t Parent = kNone;
        uint32_t Children = 0;  // nodes whose parent this is
    };
    uint32_t Allocate(TNode Node, TGenomeEdit Edit);
    bool Forgotten(const TNode& Node) const { return Node.Genome.SharesWith(Forgot); }
    bool Freed(const TNode& Node) const { return Node.Genome.SharesWith(Nothing); }
    // Whether nothing but this lineage holds the node's genome and no node descends from it.
    bool Unused(const TNode& Node) const {
        return Node.Children == 0 && (Forgotten(Node) || Node.Genome.ShareCount() == 1);
    }
    void Release(uint32_t Index);
    void Forget(uint32_t Index);
    void PruneBetween(uint32_t Begin, uint32_t End);
    static constexpr uint32_t kPruneRounds = 4;

    // A genome's key to its node: an open-addressed table of node indices, each with the upper
    // half of its key's hash, so that probing, erasing and growing read the table alone; only
    // a match is checked against the node's own genome. A node costs one 8-byte slot at half
    // load at most, where a hash map's node and bucket cost five times as much and a call to
    // the allocator.
    class TKeyIndex {
    public:
        TKeyIndex() : Slots(16) {}
        uint32_t Find(uint64_t Key, const TChunkedVector<TNode>& Nodes) const;
        void Insert(uint64_t Key, uint32_t Node);
        void Erase(uint64_t Key, uint32_t Node);
        size_t Size() const { return Count; }

    private:
        struct TSlot {
            uint32_t Node = kNone;
            uint32_t Tag = 0;
        };
        static uint32_t TagOf(uint64_t Key) {
            return static_cast<uint32_t>((Key * 0x9E3779B97F4A7C15u) >> 32);
        }
        size_t Home(uint32_t Tag) const { return Tag & (Slots.size() - 1); }
        void Place(TSlot Slot);
        std::vector<TSlot> Slots;  // a power of two of them
        size_t Count = 0;
    };

    TChunkedVector<TNode> Nodes;
    TChunkedVector<TGenomeEdit> Edits;  // from each node's parent to it, beside the nodes
    std::vector<uint32_t> Free;
    TKeyIndex ByKey;
    const TGenome Nothing{""};  // what a freed node holds
    const TGenome Forgot{""};   // what a node nobody carries holds in place of its genome
    uint32_t NextToPrune = 0;
};

}  // namespace kelvor
