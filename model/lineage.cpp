#include "lineage.h"

#include <algorithm>

namespace kelvor {

TLineage::TLine TLineage::Allocate(TNode Node) {
    if (!Free.empty()) {
        const TLine Line = Free.back();
        Free.pop_back();
        Nodes[Line] = std::move(Node);
        return Line;
    }
    Nodes.push_back(std::move(Node));
    return static_cast<TLine>(Nodes.size() - 1);
}

TLineage::TLine TLineage::Root(const TGenome& Genome, int64_t Cycle) {
    return Allocate(TNode{kNone, Genome, Cycle, 1});
}

TLineage::TLine TLineage::Child(TLine Parent, const TGenome& ChildGenome, int64_t Cycle) {
    Retain(Parent);
    if (Nodes[Parent].Genome == ChildGenome) {
        return Parent;
    }
    return Allocate(TNode{Parent, ChildGenome, Cycle, 1});
}

void TLineage::Release(TLine Line) {
    // A long line dies out node by node, without recursion.
    while (Line != kNone && --Nodes[Line].Refs == 0) {
        const TLine Parent = Nodes[Line].Parent;
        Nodes[Line] = TNode{kNone, Nothing, 0, 0};
        Free.push_back(Line);
        Line = Parent;
    }
}

std::vector<const TLineage::TNode*> TLineage::Descent(TLine Line) const {
    std::vector<const TNode*> Chain;
    for (; Line != kNone; Line = Nodes[Line].Parent) {
        Chain.push_back(&Nodes[Line]);
    }
    std::reverse(Chain.begin(), Chain.end());
    return Chain;
}

}  // namespace kelvor
