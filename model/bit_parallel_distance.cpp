#include "bit_parallel_distance.h"

#include <algorithm>

namespace kelvor {
namespace {

constexpr int32_t kWordBits = 64;

inline unsigned char FoldByte(unsigned char C) {
    return static_cast<unsigned char>(C - (static_cast<unsigned>(C - 'a') < 26u ? 32 : 0));
}

struct TBlock {
    uint64_t Pv;  // rows whose vertical delta is +1
    uint64_t Mv;  // rows whose vertical delta is -1
};

// Column 0 of the matrix counts up by one a row.
constexpr TBlock kFirstColumn{~uint64_t{0}, 0};

// Advances one block by one text byte. HIn is the horizontal delta entering at the block's top
// row, the result the delta leaving at the row marked by Last.
inline int AdvanceBlock(TBlock& B, uint64_t Eq, int HIn, uint64_t Last) {
    const uint64_t HInNegative = HIn < 0 ? 1 : 0;
    const uint64_t Xv = Eq | B.Mv;
    Eq |= HInNegative;
    const uint64_t Xh = (((Eq & B.Pv) + B.Pv) ^ B.Pv) | Eq;
    uint64_t Ph = B.Mv | ~(Xh | B.Pv);
    uint64_t Mh = B.Pv & Xh;
    // Without branches: which way the last row moves is data, and guessing it costs more.
    const int HOut = static_cast<int>((Ph & Last) != 0) - static_cast<int>((Mh & Last) != 0);
    Ph = (Ph << 1) | (HIn > 0 ? 1 : 0);
    Mh = (Mh << 1) | HInNegative;
    B.Pv = Mh | ~(Xv | Ph);
    B.Mv = Ph & Xv;
    return HOut;
}

}  // namespace

TPatternTable::TPatternTable(std::string_view Pattern, bool FoldCase)
    : Length(static_cast<int32_t>(Pattern.size())),
      Words((Length + kWordBits - 1) / kWordBits),
      Fold(FoldCase),
      Match(static_cast<size_t>(256) * static_cast<size_t>(Words), 0) {
    for (int32_t Row = 0; Row < Length; ++Row) {
        unsigned char C = static_cast<unsigned char>(Pattern[static_cast<size_t>(Row)]);
        if (Fold) {
            C = FoldByte(C);
        }
        Match[static_cast<size_t>(C) * Words + Row / kWordBits] |= uint64_t{1} << (Row % kWordBits);
    }
}

std::pair<int32_t, int32_t> TPatternTable::DistancePair(const TPatternTable& Exact,
                                                        const TPatternTable& Folded,
                                                        std::string_view Text) {
    if (Exact.Length == 0) {
        const auto N = static_cast<int32_t>(Text.size());
        return {N, N};
    }
    const uint64_t LastRow = uint64_t{1} << ((Exact.Length - 1) % kWordBits);
    int32_t ScoreExact = Exact.Length;
    int32_t ScoreFolded = Folded.Length;
    TBlock A = kFirstColumn;
    TBlock B = kFirstColumn;
    const uint64_t* ExactMatch = Exact.Match.data();
    const uint64_t* FoldedMatch = Folded.Match.data();
    for (char Ch : Text) {
        const auto C = static_cast<unsigned char>(Ch);
        ScoreExact += AdvanceBlock(A, ExactMatch[C], 1, LastRow);
        ScoreFolded += AdvanceBlock(B, FoldedMatch[FoldByte(C)], 1, LastRow);
    }
    return {ScoreExact, ScoreFolded};
}

int32_t TPatternTable::Distance(std::string_view Text) const {
    if (Length == 0) {
        return static_cast<int32_t>(Text.size());
    }
    const uint64_t LastRow = uint64_t{1} << ((Length - 1) % kWordBits);
    const uint64_t TopBit = uint64_t{1} << (kWordBits - 1);
    int32_t Score = Length;
    if (Words == 1) {
        TBlock B = kFirstColumn;
        for (char Ch : Text) {
            unsigned char C = static_cast<unsigned char>(Ch);
            if (Fold) {
                C = FoldByte(C);
            }
            Score += AdvanceBlock(B, Match[C], 1, LastRow);
        }
        return Score;
    }
    // Short patterns keep their blocks on the stack; scoring must not allocate.
    constexpr int32_t kStackWords = 64;
    TBlock OnStack[kStackWords];  // only the first Words are used
    std::vector<TBlock> OnHeap(Words > kStackWords ? static_cast<size_t>(Words) : 0);
    TBlock* Blocks = Words > kStackWords ? OnHeap.data() : OnStack;
    std::fill_n(Blocks, Words, kFirstColumn);
    for (char Ch : Text) {
        unsigned char C = static_cast<unsigned char>(Ch);
        if (Fold) {
            C = FoldByte(C);
        }
        const uint64_t* Eq = &Match[static_cast<size_t>(C) * Words];
        int Carry = 1;  // the top row of the matrix grows by one per text byte
        for (int32_t W = 0; W < Words; ++W) {
            Carry = AdvanceBlock(Blocks[W], Eq[W], Carry, W + 1 == Words ? LastRow : TopBit);
        }
        Score += Carry;
    }
    return Score;
}

}  // namespace kelvor
