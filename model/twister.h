#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>

namespace kelvor {

// The random source's generator: the 32-bit Mersenne Twister with std::mt19937's parameters
// and its very outputs from the very same seed, over 32-bit words. std::mt19937 keeps its state
// in std::uint_fast32_t, which is 64 bits on x86-64 Linux, and makes one word at a time; this
// one refills its state and tempers its outputs four words at a time, and hands out blocks of
// outputs (Fill) at once. A cycle at a million critters takes three million outputs.
class TTwister {
public:
    using result_type = uint32_t;
    static constexpr size_t kStateWords = 624;
    static constexpr uint32_t kDefaultSeed = 5489u;

    TTwister() : TTwister(kDefaultSeed) {}
    explicit TTwister(uint32_t Seed) { seed(Seed); }

    void seed(uint32_t Seed);
    static constexpr uint32_t min() { return 0; }
    static constexpr uint32_t max() { return std::numeric_limits<uint32_t>::max(); }

    uint32_t operator()() {
        if (Next == kStateWords) [[unlikely]] {
            Refill();
        }
        return Temper(State[Next++]);
    }
    // The next Out.size() outputs, in order: what as many calls give.
    void Fill(std::span<uint32_t> Out);
    void discard(unsigned long long Count);

    friend bool operator==(const TTwister& A, const TTwister& B) {
        return A.Next == B.Next && A.State == B.State;
    }

private:
    static uint32_t Temper(uint32_t Y) {
        Y ^= Y >> 11;
        Y ^= (Y << 7) & 0x9d2c5680u;
        Y ^= (Y << 15) & 0xefc60000u;
        return Y ^ (Y >> 18);
    }
    void Refill();

    alignas(16) std::array<uint32_t, kStateWords> State;
    size_t Next = kStateWords;  // the next word of State to hand out
};

}  // namespace kelvor
