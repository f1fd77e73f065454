/*
 * Tests how a genome is stored as one edit of its parent, and how a tree of such steps gives back
 * a whole line of descent. The fixture makes genomes with keys of their own, and the tests enter
 * them with Root and Mutant. Held in optionals, they can be destroyed at a chosen moment, which
 * stands for the death of their carriers. Prune then has to drop the branches without a living end
 * while keeping the ancestors of those that have one.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "model/genome_edit.h"
#include "model/lineage.h"

using namespace kelvor;

namespace {

struct TEditCase {
    const char* Name;
    std::string Parent;
    std::string Child;
    // Whether one inserted, deleted or replaced byte, at a position the edit can hold, accounts
    // for the change: position 254 fits, 300 does not.
    bool Fits;
    friend void PrintTo(const TEditCase& Case, std::ostream* Out) { *Out << Case.Name; }
};

class GenomeEdit : public ::testing::TestWithParam<TEditCase> {};

TEST_P(GenomeEdit, RebuildsTheChildFromItsParent) {
    const TEditCase& Case = GetParam();
    const TGenomeEdit Edit = TGenomeEdit::Between(Case.Parent, Case.Child);
    ASSERT_EQ(Edit.Fits(), Case.Fits);
    if (Edit.Fits()) {
        std::string Text = Case.Parent;
        Edit.ApplyTo(Text);
        EXPECT_EQ(Text, Case.Child);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GenomeEdit,
    ::testing::Values(TEditCase{"InsertFirst", "bc", "abc", true},
                      TEditCase{"InsertLast", "ab", "abc", true},
                      TEditCase{"InsertIntoARun", "aaa", "aaaa", true},
                      TEditCase{"DeleteMiddle", "abc", "ac", true},
                      TEditCase{"DeleteFromARun", "abbbc", "abbc", true},
                      TEditCase{"Replace", "abc", "aXc", true},
                      TEditCase{"ReplaceLast", "abc", "abC", true},
                      TEditCase{"ReplaceWithTheSame", "abc", "abc", true},
                      TEditCase{"ControlAndHighBytes", std::string("a\0\xff", 3),
                                std::string("a\n\0\xff", 4), true},
                      TEditCase{"DeepInALongGenome", std::string(254, 'q') + "x",
                                std::string(254, 'q') + "y", true},
                      TEditCase{"PastWhatTheEditCanName", std::string(300, 'q') + "x",
                                std::string(300, 'q') + "y", false},
                      TEditCase{"TwoBytesInserted", "ac", "abbc", false}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Lines built by hand: the seed "a" and two mutant lines under it, one of which dies out.
class Lineage : public ::testing::Test {
protected:
    // Counts the key up before use, so two genomes made with the same text still have different
    // keys.
    TGenome Make(const char* Text) { return TGenome(Text, ++Keys); }
    std::vector<std::pair<std::string, int64_t>> Line(const TGenome& Genome) const {
        std::vector<std::pair<std::string, int64_t>> Steps;
        for (const TLineage::TAncestor& Step : Tree.Descent(Genome)) {
            Steps.emplace_back(Step.Genome, Step.BornInCycle);
        }
        return Steps;
    }
    TLineage Tree;
    uint64_t Keys = 0;
};

TEST_F(Lineage, AnAncestorNobodyCarriesIsRebuiltExactlyFromItsEdits) {
    std::optional<TGenome> Seed = Make("a");
    Tree.Root(*Seed, 0);
    std::optional<TGenome> Ab = Make("ab");
    Tree.Mutant(*Seed, *Ab, 3);
    std::optional<TGenome> Cab = Make("cab");
    Tree.Mutant(*Ab, *Cab, 5);
    std::optional<TGenome> Dead = Make("aB");
    Tree.Mutant(*Ab, *Dead, 6);
    const TGenome Last = Make("cb");
    Tree.Mutant(*Cab, Last, 9);
    const std::vector<std::pair<std::string, int64_t>> Expected = {
        {"a", 0}, {"ab", 3}, {"cab", 5}, {"cb", 9}};
    ASSERT_EQ(Line(Last), Expected);

    // Every critter but the last dies: the dead line goes, and the ancestors stay as edits.
    Seed.reset();
    Ab.reset();
    Cab.reset();
    Dead.reset();
    Tree.Prune();
    // "a", "ab", "cab" and "cb" remain; "aB" had no living descendant.
    EXPECT_EQ(Tree.LiveNodes(), 4u);
    EXPECT_EQ(Tree.KeyedNodes(), 1u);  // only the last genome is still carried
    EXPECT_EQ(Line(Last), Expected);
}

TEST_F(Lineage, ALineThatDiesOutThroughForgottenAncestorsIsReleased) {
    std::optional<TGenome> Seed = Make("x");
    Tree.Root(*Seed, 0);
    std::optional<TGenome> Parent = Seed;
    for (int Cycle = 1; Cycle <= 50; ++Cycle) {
        TGenome Child = Make(std::string(static_cast<size_t>(Cycle) + 1, 'x').c_str());
        Tree.Mutant(*Parent, Child, Cycle);
        // The tree must hear of the child while its parent still exists. This move then drops the
        // parent, so from the second cycle on an ancestor is forgotten while its line goes on.
        Parent = std::move(Child);
        Tree.PruneSome();
    }
    // The seed's genome was kept up to here by its own optional. One root and 50 children make 51
    // nodes, and none may go, because the last child descends from all the others.
    Seed.reset();
    Tree.Prune();
    ASSERT_EQ(Tree.LiveNodes(), 51u);
    EXPECT_EQ(Tree.Descent(*Parent).size(), 51u);
    EXPECT_EQ(Tree.Descent(*Parent).back().Genome, std::string(51, 'x'));
    Parent.reset();
    Tree.Prune();
    EXPECT_EQ(Tree.LiveNodes(), 0u);
    EXPECT_EQ(Tree.KeyedNodes(), 0u);
}

}  // namespace
