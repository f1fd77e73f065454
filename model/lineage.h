#pragma once

#include <cstdint>
#include <vector>

#include "genome.h"

namespace kelvor {

// The line of descent of the living critters. A node is a genome as it first appeared: the
// seed, or a child whose genome differs from its parent's. A child that carries its parent's
// genome shares its parent's node. A node lives while any living critter descends from it, so
// lines that die out are released and memory is bounded by the living population and the depth
// of their shared history, not by the number of births.
class TLineage {
public:
    using TLine = uint32_t;  // a node's handle
    static constexpr TLine kNone = UINT32_MAX;

    struct TNode {
        TLine Parent = kNone;
        TGenome Genome;
        int64_t BornInCycle = 0;
        uint32_t Refs = 0;
    };

    TLine Root(const TGenome& Genome, int64_t Cycle);
    // The line of a child of Parent: Parent's own when the genome did not change.
    TLine Child(TLine Parent, const TGenome& ChildGenome, int64_t Cycle);
    void Retain(TLine Line) { ++Nodes[Line].Refs; }
    // One critter less on this line; nodes no one descends from any more are freed.
    void Release(TLine Line);

    // The nodes from the oldest ancestor down to Line.
    std::vector<const TNode*> Descent(TLine Line) const;
    size_t LiveNodes() const { return Nodes.size() - Free.size(); }

private:
    TLine Allocate(TNode Node);
    std::vector<TNode> Nodes;
    std::vector<TLine> Free;
    const TGenome Nothing{""};  // what a freed node holds, so that freeing allocates nothing
};

}  // namespace kelvor
