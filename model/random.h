#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "draw_ahead.h"
#include "twister.h"

namespace kelvor {

// The simulation's one random source. Every draw takes exactly one 32-bit output of the
// Mersenne Twister (std::mt19937's outputs, made by TTwister) and maps it the same way on
// every machine, so a seed replays a run exactly.
class TRandom {
public:
    explicit TRandom(uint32_t Seed) : Engine(Seed) {}
    // A copy goes on from where this source is; one whose outputs are being made ahead cannot
    // be copied (std::logic_error).
    TRandom(const TRandom& Other);
    TRandom& operator=(const TRandom& Other);
    TRandom(TRandom&&) noexcept = default;
    TRandom& operator=(TRandom&&) noexcept = default;
    ~TRandom();

    // Starts making the next Count outputs on a thread of their own; draws then read them,
    // the same outputs in the same order. Not for a scripted source.
    void DrawAhead(size_t Count);

    // A source that hands out the given outputs in order and fails loudly when asked for one
    // more; tests use it to force a path and to prove which draws are made.
    static TRandom Scripted(std::vector<uint32_t> Outputs);

    // An integer uniform in 0..N-1; 0 when N <= 0 (an output is drawn all the same).
    int32_t Random(int32_t N) { return IntegerOf(NextOutput(), N); }

    // A real uniform in [0, 1).
    double RandomReal() { return RealOf(NextOutput()); }

    // The next Out.size() outputs in order, each counted as a draw: what a loop that makes
    // many draws in a row takes at once, then maps with IntegerOf and RealOf.
    void NextOutputs(std::span<uint32_t> Out) {
        if (!Script.empty()) [[unlikely]] {
            for (uint32_t& X : Out) {
                X = NextOutput();
            }
            return;
        }
        Draws += Out.size();
        size_t Done = 0;
        if (Ahead) {
            Done = Ahead->Take(Out);
            if (Done < Out.size()) {
                Ahead->Finish(Engine);
            }
        }
        Engine.Fill(Out.subspan(Done));
    }

    // How Random and RandomReal map one output.
    static int32_t IntegerOf(uint32_t X, int32_t N) {
        if (N <= 0) {
            return 0;
        }
        return static_cast<int32_t>((uint64_t{X} * static_cast<uint64_t>(N)) >> 32);
    }
    static constexpr double RealOf(uint32_t X) { return X / 4294967296.0; }

    uint64_t DrawCount() const { return Draws; }
    bool Scripted() const { return !Script.empty(); }
    bool ScriptExhausted() const { return Script.size() == ScriptPos; }

private:
    uint32_t NextOutput() {
        ++Draws;
        if (Ahead) {
            if (Ahead->Holds()) {
                return Ahead->Next();
            }
            Ahead->Finish(Engine);
        }
        if (!Script.empty()) [[unlikely]] {
            return NextScripted();
        }
        return Engine();
    }
    uint32_t NextScripted();

    TTwister Engine;  // stands still while outputs are made ahead
    std::unique_ptr<TDrawAhead> Ahead;
    std::vector<uint32_t> Script;
    size_t ScriptPos = 0;
    uint64_t Draws = 0;
};

// A seed for a run nobody asked to replay: the low 32 bits of the monotonic clock's count.
uint32_t SeedFromClock();

// The 32-bit output that makes Random(N) give K, and the one that makes RandomReal give at
// least R: what a test scripts to force a draw.
uint32_t OutputForRandom(int32_t K, int32_t N);
uint32_t OutputForReal(double R);

}  // namespace kelvor
