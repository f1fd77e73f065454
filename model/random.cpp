/*
 * Runs a random source on either its engine or a fixed script, a non-empty Script marking the
 * latter, and works back from wanted results to raw outputs for such scripts.
 */
#include "random.h"

#include <chrono>
#include <cmath>
#include <stdexcept>
#include <string>

namespace kelvor {

TRandom TRandom::Scripted(std::vector<uint32_t> Outputs) {
    TRandom Source(0);
    Source.Script = std::move(Outputs);
    if (Source.Script.empty()) {
        // An empty script still has to refuse every draw.
        Source.Script.push_back(0);
        // Position 1 is already past the lone placeholder, so NextScripted throws at once and
        // never returns it.
        Source.ScriptPos = 1;
    }
    return Source;
}

TRandom::TRandom(const TRandom& Other)
    : Engine(Other.Engine), Script(Other.Script), ScriptPos(Other.ScriptPos), Draws(Other.Draws) {
    if (Other.Ahead) {
        throw std::logic_error("a random source whose outputs are made ahead cannot be copied");
    }
}

TRandom& TRandom::operator=(const TRandom& Other) {
    // The copy is built first, so a refused one throws before this source changes.
    if (this != &Other) {
        *this = TRandom(Other);
    }
    return *this;
}

TRandom::~TRandom() = default;

void TRandom::DrawAhead(size_t Count) {
    if (!Script.empty()) {
        throw std::logic_error("a scripted random source hands out its script alone");
    }
    if (!Ahead) {
        Ahead = std::make_unique<TDrawAhead>();
    }
    Ahead->Prepare(Engine, Count);
}

uint32_t TRandom::NextScripted() {
    if (ScriptPos >= Script.size()) {
        throw std::logic_error("scripted random source ran out at draw " + std::to_string(Draws));
    }
    return Script[ScriptPos++];
}

uint32_t SeedFromClock() {
    return static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

uint32_t OutputForRandom(int32_t K, int32_t N) {
    // The smallest X with (X * N) >> 32 == K.
    const uint64_t Scaled =
        (uint64_t{static_cast<uint32_t>(K)} << 32) + static_cast<uint64_t>(N) - 1;
    // Adding N - 1 rounds the division up: K = 1, N = 3 gives 1431655766, and one less would yield
    // 0.
    return static_cast<uint32_t>(Scaled / static_cast<uint64_t>(N));
}

uint32_t OutputForReal(double R) {
    // 0.5 gives 2147483648; R must stay below 1.0, whose ceiling no longer fits 32 bits.
    return static_cast<uint32_t>(std::ceil(R * 4294967296.0));
}

}  // namespace kelvor
