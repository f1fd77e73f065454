#include "bit_parallel_distance.h"

#include <algorithm>
#include <cstring>

namespace kelvor {
namespace {

constexpr int32_t kWordBits = 64;
constexpr int kTopBit = kWordBits - 1;

// Lane 0 holds the exact distance's bits, lane 1 the folded one's. The compiler's vector
// extension turns each operator into one instruction for both lanes where the processor has
// them (SSE2 on every x86-64) and into two plain ones elsewhere.
typedef uint64_t TLanes __attribute__((vector_size(16)));

constexpr TLanes kNoRows{0, 0};
constexpr TLanes kAllRows{~uint64_t{0}, ~uint64_t{0}};

inline unsigned char FoldByte(unsigned char C) {
    return static_cast<unsigned char>(C - (static_cast<unsigned>(C - 'a') < 26u ? 32 : 0));
}

inline bool IsUpperAsciiLetter(unsigned char C) {
    return C >= 'A' && C <= 'Z';
}

inline TLanes LoadLanes(const void* Pair) {
    TLanes Lanes;
    std::memcpy(&Lanes, Pair, sizeof Lanes);
    return Lanes;
}

struct TBlock {
    TLanes Pv;  // rows whose vertical delta is +1
    TLanes Mv;  // rows whose vertical delta is -1
};

// Column 0 of the matrix counts up by one a row.
constexpr TBlock kFirstColumn{kAllRows, kNoRows};

// The horizontal delta that crosses from one block into the next below it, as two bits.
struct TCarry {
    TLanes Plus;
    TLanes Minus;
};

// Row 0 of the matrix grows by one per text byte.
constexpr TCarry kTopRow{{1, 1}, kNoRows};

// Rows of one block whose horizontal delta is +1 (Ph) and -1 (Mh) after a step.
struct THorizontal {
    TLanes Ph;
    TLanes Mh;
};

// Advances one block by one text byte, In entering at the block's top row. Without branches:
// which way a delta goes is data, and guessing it costs more than computing both ways.
inline THorizontal AdvanceBlock(TBlock& B, TLanes Eq, TCarry In) {
    const TLanes Xv = Eq | B.Mv;
    Eq |= In.Minus;
    const TLanes Xh = (((Eq & B.Pv) + B.Pv) ^ B.Pv) | Eq;
    const THorizontal H{B.Mv | ~(Xh | B.Pv), B.Pv & Xh};
    const TLanes Ph = (H.Ph << 1) | In.Plus;
    const TLanes Mh = (H.Mh << 1) | In.Minus;
    B.Pv = Mh | ~(Xv | Ph);
    B.Mv = Ph & Xv;
    return H;
}

inline TCarry CarryOut(THorizontal H) {
    return {H.Ph >> kTopBit, H.Mh >> kTopBit};
}

// How the pattern's last row changes, +1, 0 or -1 in each lane, in two's complement.
inline TLanes LastRowChange(THorizontal H, int LastBit) {
    return ((H.Ph >> LastBit) & 1) - ((H.Mh >> LastBit) & 1);
}

}  // namespace

TPatternTable::TPatternTable(std::string_view Pattern)
    : Length(static_cast<int32_t>(Pattern.size())), Words((Length + kWordBits - 1) / kWordBits) {
    std::array<bool, 256> Held{};
    std::array<bool, 256> FoldedHeld{};
    for (char Ch : Pattern) {
        const auto C = static_cast<unsigned char>(Ch);
        Held[C] = true;
        FoldedHeld[FoldByte(C)] = true;
    }
    std::array<size_t, 256> RowOf{};  // row 0 is the empty row
    size_t Rows = 1;
    for (size_t C = 0; C < RowOf.size(); ++C) {
        if (Held[C] || FoldedHeld[FoldByte(static_cast<unsigned char>(C))]) {
            RowOf[C] = Rows++;
        }
    }
    const auto W = static_cast<size_t>(Words);
    Match.assign(Rows * W, TWordPair{0, 0});
    for (int32_t Row = 0; Row < Length; ++Row) {
        const auto C = static_cast<unsigned char>(Pattern[static_cast<size_t>(Row)]);
        const size_t Word = static_cast<size_t>(Row / kWordBits);
        const uint64_t Bit = uint64_t{1} << (Row % kWordBits);
        Match[RowOf[C] * W + Word].Exact |= Bit;
        // Folded, the row matches every text byte that folds to the same byte.
        const unsigned char F = FoldByte(C);
        Match[RowOf[F] * W + Word].Folded |= Bit;
        if (IsUpperAsciiLetter(F)) {
            Match[RowOf[F + 32] * W + Word].Folded |= Bit;
        }
    }
    for (size_t C = 0; C < RowOf.size(); ++C) {
        RowStart[C] = RowOf[C] * W;
    }
}

TPatternTable::TDistances TPatternTable::Distances(std::string_view Text) const {
    if (Length == 0) {
        const auto N = static_cast<int32_t>(Text.size());
        return {N, N};
    }
    const int LastBit = (Length - 1) % kWordBits;
    TLanes Score{static_cast<uint64_t>(Length), static_cast<uint64_t>(Length)};
    if (Words == 1) {
        TBlock B = kFirstColumn;
        for (char Ch : Text) {
            Score += LastRowChange(AdvanceBlock(B, LoadLanes(Row(Ch)), kTopRow), LastBit);
        }
    } else {
        TBlock OnStack[kStackWords];  // only the first Words are used
        std::vector<TBlock> OnHeap(Words > kStackWords ? static_cast<size_t>(Words) : 0);
        TBlock* const Blocks = Words > kStackWords ? OnHeap.data() : OnStack;
        std::fill_n(Blocks, Words, kFirstColumn);
        // Block W of one text byte's column: advances it and hands its carry to block W + 1.
        const auto Step = [Blocks](const TWordPair* Eq, int32_t W, TCarry& Carry) {
            const THorizontal H = AdvanceBlock(Blocks[W], LoadLanes(Eq + W), Carry);
            Carry = CarryOut(H);
            return H;
        };
        const int32_t Last = Words - 1;
        size_t J = 0;
        // Two text bytes at a time, the second's column a block behind the first's: block W of
        // the first and block W - 1 of the second need nothing of each other, so their steps
        // run side by side instead of each waiting out its own chain of carries.
        for (; J + 1 < Text.size(); J += 2) {
            const TWordPair* First = Row(Text[J]);
            const TWordPair* Second = Row(Text[J + 1]);
            TCarry FirstCarry = kTopRow;
            TCarry SecondCarry = kTopRow;
            Step(First, 0, FirstCarry);
            for (int32_t W = 1; W < Last; ++W) {
                Step(First, W, FirstCarry);
                Step(Second, W - 1, SecondCarry);
            }
            Score += LastRowChange(Step(First, Last, FirstCarry), LastBit);
            Step(Second, Last - 1, SecondCarry);
            Score += LastRowChange(Step(Second, Last, SecondCarry), LastBit);
        }
        if (J < Text.size()) {
            const TWordPair* Eq = Row(Text[J]);
            TCarry Carry = kTopRow;
            for (int32_t W = 0; W < Last; ++W) {
                Step(Eq, W, Carry);
            }
            Score += LastRowChange(Step(Eq, Last, Carry), LastBit);
        }
    }
    return {static_cast<int32_t>(Score[0]), static_cast<int32_t>(Score[1])};
}

}  // namespace kelvor
