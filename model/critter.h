#pragma once

#include <cstdint>

#include "genome.h"
#include "random.h"
#include "tank.h"
#include "target_scorer.h"

namespace kelvor {

// The label that shows a critter in the tank. Its text is always the critter's genome; its
// extent is that text measured in its current font.
struct TCritterLabel {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    TLabelFont Font;
};

class TCritter {
public:
    static constexpr int32_t kMaxSpeed = 5;
    static constexpr int32_t kMargin = 5;

    explicit TCritter(TGenome G) : Genome(std::move(G)) {}

    TGenome Genome;
    TCritterLabel Label;
    double Energy = 0.0;
    double Fitness = 0.0;
    int32_t Age = 0;
    int32_t DX = 0;
    int32_t DY = 0;

    void CalcFitness(const TTargetScorer& Scorer);
    void Feed(double Amount);
    // One step of the drift: a random step of the velocity, a turn at the tank's walls, then
    // the move; the vertical axis first.
    void Move(TRandom& Random, int32_t TankWidth, int32_t TankHeight);

    // A coordinate inside a span of Limit pixels, 5 pixels clear of either end.
    static int32_t RandomPos(TRandom& Random, int32_t Limit);
    // Nine times in ten S itself; otherwise S with at most one random edit.
    static TGenome Mutate(TRandom& Random, const TGenome& S);
    static TColor MutateColor(TRandom& Random, TColor C);
};

// One 8-bit channel jittered by -16..16 and held within 128..255.
int32_t MutateChannel(TRandom& Random, int32_t Value);
// One of the 95 printable ASCII characters, space to tilde.
char RandomChar(TRandom& Random);

}  // namespace kelvor
