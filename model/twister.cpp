#include "twister.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace kelvor {
namespace {

constexpr size_t kN = TTwister::kStateWords;
constexpr size_t kM = 397;
constexpr uint32_t kMatrix = 0x9908b0dfu;
constexpr uint32_t kUpper = 0x80000000u;
constexpr uint32_t kLower = 0x7fffffffu;

// Four words side by side: one SSE2 register on any x86-64, a loop of words where there is no
// such register.
using TWords = uint32_t __attribute__((vector_size(16)));
constexpr size_t kLanes = sizeof(TWords) / sizeof(uint32_t);

TWords Load(const uint32_t* From) {
    TWords W;
    std::memcpy(&W, From, sizeof W);
    return W;
}

void Store(uint32_t* To, TWords W) {
    std::memcpy(To, &W, sizeof W);
}

uint32_t Twist(uint32_t Word, uint32_t NextWord, uint32_t Far) {
    const uint32_t Y = (Word & kUpper) | (NextWord & kLower);
    return Far ^ (Y >> 1) ^ ((Y & 1u) != 0 ? kMatrix : 0u);
}

TWords Twist(TWords Word, TWords NextWord, TWords Far) {
    const TWords Y = (Word & kUpper) | (NextWord & kLower);
    return Far ^ (Y >> 1) ^ (-(Y & 1u) & kMatrix);
}

TWords TemperWords(TWords Y) {
    Y ^= Y >> 11;
    Y ^= (Y << 7) & 0x9d2c5680u;
    Y ^= (Y << 15) & 0xefc60000u;
    return Y ^ (Y >> 18);
}

// Words Begin..End-1 twisted with the words Far further on, four at a time while four are left.
void TwistWords(uint32_t* X, size_t Begin, size_t End, std::ptrdiff_t Far) {
    uint32_t* Word = X + Begin;
    uint32_t* const Stop = X + End;
    for (; Stop - Word >= static_cast<std::ptrdiff_t>(kLanes); Word += kLanes) {
        Store(Word, Twist(Load(Word), Load(Word + 1), Load(Word + Far)));
    }
    for (; Word < Stop; ++Word) {
        *Word = Twist(*Word, Word[1], Word[Far]);
    }
}

}  // namespace

void TTwister::seed(uint32_t Seed) {
    State[0] = Seed;
    for (size_t I = 1; I < kN; ++I) {
        const uint32_t Before = State[I - 1];
        State[I] = 1812433253u * (Before ^ (Before >> 30)) + static_cast<uint32_t>(I);
    }
    Next = kN;
}

void TTwister::Refill() {
    // Word K becomes a twist of K and K + 1 with the word M further on, which for the first
    // N - M words is still the old one and for the rest the new one made N - M words before:
    // words more than four apart, so four at a time give what one at a time does.
    uint32_t* X = State.data();
    TwistWords(X, 0, kN - kM, kM);
    TwistWords(X, kN - kM, kN - 1, -static_cast<std::ptrdiff_t>(kN - kM));
    X[kN - 1] = Twist(X[kN - 1], X[0], X[kM - 1]);
    Next = 0;
}

void TTwister::Fill(std::span<uint32_t> Out) {
    uint32_t* To = Out.data();
    size_t Left = Out.size();
    while (Left > 0) {
        if (Next == kN) {
            Refill();
        }
        const size_t Now = std::min(Left, kN - Next);
        const uint32_t* From = State.data() + Next;
        size_t K = 0;
        for (; K + kLanes <= Now; K += kLanes) {
            Store(To + K, TemperWords(Load(From + K)));
        }
        for (; K < Now; ++K) {
            To[K] = Temper(From[K]);
        }
        Next += Now;
        To += Now;
        Left -= Now;
    }
}

void TTwister::discard(unsigned long long Count) {
    while (Count > 0) {
        if (Next == kN) {
            Refill();
        }
        const size_t Now = static_cast<size_t>(std::min<unsigned long long>(Count, kN - Next));
        Next += Now;
        Count -= Now;
    }
}

}  // namespace kelvor
