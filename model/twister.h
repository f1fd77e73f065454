#pragma once

#include <cstdint>
#include <random>

namespace kelvor {

// The random source's generator: the 32-bit Mersenne Twister with std::mt19937's parameters,
// over 32-bit words. std::mt19937 keeps its state in std::uint_fast32_t, which is 64 bits on
// x86-64 Linux, so each refill and each output moves twice the memory it needs; this one gives
// the very same outputs from the very same seed in about a third of the time.
using TTwister =
    std::mersenne_twister_engine<std::uint32_t, 32, 624, 397, 31, 0x9908b0df, 11, 0xffffffff, 7,
                                 0x9d2c5680, 15, 0xefc60000, 18, 1812433253>;

}  // namespace kelvor
