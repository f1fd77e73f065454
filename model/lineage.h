#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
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
// That history keeps deepening while the population evolves, so a node is small: its parent,
// its birth and how its genome differs from its parent's, 20 bytes. Only a genome somebody may
// still carry is held, beside its key in the key table. An ancestor nobody carries any more
// leaves the table, and its text is rebuilt from the line above it when the line is shown. A
// node whose genome is not one edit from its parent's (one placed from nothing) keeps its text
// whole.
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
    // The same over the next quarter of the key table, round and round: called after every
    // cycle, it releases a line that died out within a few calls, for a quarter of the cost.
    // Looking at a genome means fetching its shared count from elsewhere in memory, which at a
    // million critters made pruning everything each cycle a good part of the cycle's cost.
    void PruneSome();

    // The steps from the oldest ancestor down to the node of Genome; empty for a genome that
    // has none.
    std::vector<TAncestor> Descent(const TGenome& Genome) const;
    size_t LiveNodes() const { return Nodes.size() - Free.size(); }
    // The nodes whose genome is held: those some critter may still carry.
    size_t KeyedNodes() const { return ByKey.Size(); }

private:
    static constexpr uint32_t kNone = UINT32_MAX;
    struct TNode {
        uint32_t Parent = kNone;
        uint32_t Children : 31 = 0;  // nodes whose parent this is
        uint32_t Keyed : 1 = 0;      // whether the key table holds its genome
        uint32_t BornLow = 0;        // the cycle of its birth, in two halves to keep 20 bytes
        uint32_t BornHigh = 0;
        TGenomeEdit Edit;  // from the parent's genome; one that does not fit for a whole node
        int64_t Born() const { return static_cast<int64_t>((uint64_t{BornHigh} << 32) | BornLow); }
        bool Whole() const { return !Edit.Fits(); }
    };
    static_assert(sizeof(TNode) == 20);
    static TNode MakeNode(uint32_t Parent, int64_t Cycle, TGenomeEdit Edit);

    uint32_t Allocate(const TGenome& Genome, TNode Node);
    // Whether the genome is held by nobody but the key table.
    static bool Uncarried(const TGenome& Genome) { return Genome.ShareCount() == 1; }
    // Looks at the genome in one slot of the key table; whether the slot was emptied.
    bool Look(size_t Slot);
    void Release(uint32_t Index);
    static constexpr uint32_t kPruneRounds = 4;

    // A genome's key to its node: an open-addressed table of the genomes held, each with its
    // node's index and the upper half of its key's hash, so that probing, erasing and growing
    // read the table alone; only a match is checked against the genome's own key. A slot is 16
    // bytes and the table at most three quarters full, where a hash map's node and bucket cost
    // several times as much and a call to the allocator. It grows by a quarter at a time, not
    // by doubling: at the ceiling it holds about a quarter of a million genomes for as long as
    // the run goes on, in at most a quarter more slots than it needs where doubling takes up to
    // twice as many.
    class TKeyIndex {
    public:
        struct TSlot {
            TGenome Genome;
            uint32_t Node = kNone;
            uint32_t Tag = 0;
        };
        TKeyIndex() : Slots(16) {}
        uint32_t Find(uint64_t Key) const;
        void Insert(const TGenome& Genome, uint32_t Node);
        // Empties one slot, moving back those after it that probed past it.
        void EraseAt(size_t At);
        size_t Size() const { return Count; }
        size_t Capacity() const { return Slots.size(); }
        const TSlot& operator[](size_t At) const { return Slots[At]; }

    private:
        static uint32_t TagOf(uint64_t Key) {
            return static_cast<uint32_t>((Key * 0x9E3779B97F4A7C15u) >> 32);
        }
        // The tag scaled to the table's size, so that any size will do.
        size_t Home(uint32_t Tag) const {
            return static_cast<size_t>((uint64_t{Tag} * Slots.size()) >> 32);
        }
        size_t After(size_t At) const { return At + 1 == Slots.size() ? 0 : At + 1; }
        // How many slots on from From the slot At is, going round the end.
        size_t Past(size_t From, size_t At) const {
            return At >= From ? At - From : At + Slots.size() - From;
        }
        void Place(TSlot Slot);
        std::vector<TSlot> Slots;
        size_t Count = 0;
    };

    TChunkedVector<TNode> Nodes;
    std::vector<uint32_t> Free;
    TKeyIndex ByKey;
    // The texts of whole nodes, which their lines are rebuilt from: copies, so that the key
    // table's is the only hold this lineage has on a genome.
    std::unordered_map<uint32_t, std::string> Wholes;
    size_t NextToPrune = 0;
};

}  // namespace kelvor
