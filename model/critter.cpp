/*
 * Scores a critter's genome and draws its random changes: position, genome edit and color drift.
 * The draws come from the caller's generator in a fixed order, so reordering them changes what a
 * given sequence produces.
 */
#include "critter.h"

#include <string>

namespace kelvor {
namespace {

constexpr size_t kLongestGenome = 100;

enum EMutation : int32_t { kInsert = 0, kDelete = 1, kReplace = 2, kFlipCase = 3 };

bool IsAsciiLetter(char C) {
    return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z');
}

}  // namespace

void TCritter::CalcFitness(const TTargetScorer& Scorer) {
    Fitness = Scorer.Fitness(Genome.View());
}

int32_t TCritter::RandomPos(TRandom& Random, int32_t Limit) {
    return Random.Random(Limit - 2 * kMargin) + kMargin;
}

// An empty result means no change: the chance failed, the edit did not apply or it gave the same
// bytes. A refused edit is not retried, so genomes can change less often than Chance suggests.
std::optional<std::string> TCritter::Mutate(TRandom& Random, std::string_view Bytes,
                                            double Chance) {
    if (Random.RandomReal() >= Chance) {
        return std::nullopt;
    }
    const size_t N = Bytes.size();
    const int32_t Count = static_cast<int32_t>(N);
    std::string Result(Bytes);
    switch (Random.Random(4)) {
        case kInsert: {
            if (N >= kLongestGenome) {
                return std::nullopt;
            }
            const size_t D = static_cast<size_t>(Random.Random(Count + 1));
            Result.insert(Result.begin() + static_cast<std::ptrdiff_t>(D), RandomChar(Random));
            break;
        }
        case kDelete: {
            if (N <= 1) {
                return std::nullopt;
            }
            Result.erase(static_cast<size_t>(Random.Random(Count)), 1);
            break;
        }
        case kReplace: {
            const size_t P = static_cast<size_t>(Random.Random(Count));
            // Drawn before the check, so a refused replacement uses up as many draws as one that
            // is made.
            const char C = RandomChar(Random);
            if (P >= N) {
                return std::nullopt;  // an empty genome has no character to replace
            }
            Result[P] = C;
            break;
        }
        default: {
            const size_t P = static_cast<size_t>(Random.Random(Count));
            if (P >= N || !IsAsciiLetter(Result[P])) {
                return std::nullopt;
            }
            // The two cases of an ASCII letter differ only in this bit: 0x61 becomes 0x41.
            Result[P] = static_cast<char>(Result[P] ^ 0x20);
            break;
        }
    }
    if (Result == Bytes) {
        return std::nullopt;  // a replacement by the same character
    }
    return Result;
}

TColor TCritter::MutateColor(TRandom& Random, TColor C) {
    // Red is the low byte. Separate statements fix the order of the draws, which operands of one
    // expression would not.
    const int32_t R = MutateChannel(Random, static_cast<int32_t>(C & 0xFF));
    const int32_t G = MutateChannel(Random, static_cast<int32_t>((C >> 8) & 0xFF));
    const int32_t B = MutateChannel(Random, static_cast<int32_t>((C >> 16) & 0xFF));
    return static_cast<TColor>(B * 65536 + G * 256 + R);
}

int32_t MutateChannel(TRandom& Random, int32_t Value) {
    // A draw of 0 to 32 becomes a step of -16 to 16; 250 plus 16 is held at 255, and 100 comes
    // back as 128 whatever the draw.
    return Clamp(Value + Random.Random(33) - 16, 128, 255);
}

char RandomChar(TRandom& Random) {
    return static_cast<char>(32 + Random.Random(95));
}

}  // namespace kelvor
