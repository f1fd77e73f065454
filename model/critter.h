#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "clamp.h"
#include "genome.h"
#include "model_knobs.h"
#include "random.h"
#include "tank.h"
#include "target_scorer.h"

namespace kelvor {

// The label that shows a critter in the tank. Its text is always the critter's genome; its
// extent is that text measured in its current font.
struct TCritterLabel {
    int32_t Left = 0;
    int32_t Top = 0;
    // A label's text is at most 100 bytes, so its extent fits 16 bits with room to spare.
    int16_t Width = 0;
    int16_t Height = 0;
    TLabelFont Font;
};

class TCritter {
public:
    static constexpr int32_t kMaxSpeed = 5;
    static constexpr int32_t kMargin = 5;

    explicit TCritter(TGenome G) : Genome(std::move(G)) {}

    TGenome Genome;
    TCritterLabel Label;
    int32_t Age = 0;
    // Velocities stay within -5..5; they are worked out as 32-bit values.
    int8_t DX = 0;
    int8_t DY = 0;
    // Marks the one critter somebody is watching, so that it can be found again wherever the
    // population moves it; it travels with the critter, and a newborn never has it. It plays
    // no part in the cycle or in any output, and it takes the bytes the fields around it leave.
    bool Followed = false;
    double Energy = 0.0;
    double Fitness = 0.0;

    // Moves this critter into To, a critter whose genome holds nothing (one moved or taken
    // out of its slot), in one copy of the record: besides its genome, whose bytes To takes
    // over with no count changing, a critter is plain values. A sweep that moves most of a
    // million critters a cycle spends half as many instructions on each as a move would. The
    // record left behind holds a copy it lets go of without a release.
    void MoveIntoEmpty(TCritter& To) noexcept;

    void CalcFitness(const TTargetScorer& Scorer);
    void Feed(double Amount);
    // One step of the drift: a random step of the velocity, a turn at the tank's walls, then
    // the move; the vertical axis first.
    void Move(TRandom& Random, int32_t TankWidth, int32_t TankHeight);
    // The same step from the velocities' random steps (-1, 0 or 1) that Move would draw, the
    // vertical first.
    void MoveBy(int32_t StepY, int32_t StepX, int32_t TankWidth, int32_t TankHeight);
    // A velocity's random step, Random(3) - 1, from the output that draws it.
    static int32_t VelocityStep(uint32_t Output) { return TRandom::IntegerOf(Output, 3) - 1; }

    // A coordinate inside a span of Limit pixels, 5 pixels clear of either end.
    static int32_t RandomPos(TRandom& Random, int32_t Limit);
    // Nine times in ten (at the default Chance) nothing: the child keeps S. Otherwise the
    // bytes of S after one random edit, or nothing when the edit leaves S as it was.
    static std::optional<std::string> Mutate(TRandom& Random, std::string_view S,
                                             double Chance = TModelKnobs{}.MutationChance);
    static TColor MutateColor(TRandom& Random, TColor C);
};

// Feed, Move and MoveIntoEmpty run for every critter in every cycle, so they are inline.

inline void TCritter::MoveIntoEmpty(TCritter& To) noexcept {
    assert(To.Genome.HoldsNothing());
    std::memcpy(static_cast<void*>(&To), static_cast<const void*>(this), sizeof(TCritter));
    Genome.Disown();
}

// MoveIntoEmpty for Count critters at once, moved down from From to To (the two may overlap),
// as one copy of their bytes: the slots below From that they come to must hold nothing, and
// the slots they leave, past To + Count, let go of their copies.
inline void MoveDownIntoEmpty(TCritter* From, size_t Count, TCritter* To) noexcept {
    assert(To <= From);
    assert(std::all_of(To, std::min(From, To + Count),
                       [](const TCritter& C) { return C.Genome.HoldsNothing(); }));
    std::memmove(static_cast<void*>(To), static_cast<const void*>(From), Count * sizeof(TCritter));
    for (TCritter* Left = std::max(From, To + Count); Left < From + Count; ++Left) {
        Left->Genome.Disown();
    }
}

inline void TCritter::Feed(double Amount) {
    Energy = Energy + Amount;
    // Only a lone survivor that can never die grows this old; it stays the oldest possible.
    Age = Age + static_cast<int32_t>(Age < std::numeric_limits<int32_t>::max());
}

namespace detail {

// Every velocity a critter can hold after a random step (-1, 0 or 1), held within the
// speed limit, by the velocity and step's sum + 129: a look-up instead of two comparisons,
// twice for every critter in every cycle.
inline constexpr std::array<int8_t, 258> kSteppedVelocity = [] {
    std::array<int8_t, 258> Held{};
    for (int32_t Sum = -129; Sum <= 128; ++Sum) {
        Held[static_cast<size_t>(Sum + 129)] =
            static_cast<int8_t>(Clamp(Sum, -TCritter::kMaxSpeed, TCritter::kMaxSpeed));
    }
    return Held;
}();

// A velocity's random step and its turn at the two walls of one axis; returns the velocity.
inline int32_t StepAxis(int32_t Step, int8_t Velocity, int32_t Position, int32_t Far) {
    assert(Step >= -1 && Step <= 1);
    int32_t Stepped = kSteppedVelocity[static_cast<size_t>(Velocity + Step + 129)];
    // Most critters are clear of both walls; the test for that alone keeps them off the turns.
    if (Position >= TCritter::kMargin && Position <= Far) [[likely]] {
        return Stepped;
    }
    if (Position < TCritter::kMargin) {
        return std::abs(Stepped);
    }
    return -std::abs(Stepped);
}

}  // namespace detail

inline void TCritter::MoveBy(int32_t StepY, int32_t StepX, int32_t TankWidth, int32_t TankHeight) {
    const int32_t Y = Label.Top;
    DY = static_cast<int8_t>(detail::StepAxis(StepY, DY, Y, TankHeight - Label.Height - kMargin));
    Label.Top = Y + DY;
    const int32_t X = Label.Left;
    DX = static_cast<int8_t>(detail::StepAxis(StepX, DX, X, TankWidth - Label.Width - kMargin));
    Label.Left = X + DX;
}

inline void TCritter::Move(TRandom& Random, int32_t TankWidth, int32_t TankHeight) {
    const int32_t StepY = Random.Random(3) - 1;
    const int32_t StepX = Random.Random(3) - 1;
    MoveBy(StepY, StepX, TankWidth, TankHeight);
}

// A million critters live in one vector, and every cycle reads and writes each of them.
static_assert(sizeof(TCritter) <= 48, "a critter should stay this small");
// What MoveIntoEmpty copies as bytes, besides the genome.
static_assert(std::is_trivially_copyable_v<TCritterLabel> && std::is_trivially_copyable_v<double>,
              "a critter's fields besides its genome should be plain values");

// One 8-bit channel jittered by -16..16 and held within 128..255.
int32_t MutateChannel(TRandom& Random, int32_t Value);
// One of the 95 printable ASCII characters, space to tilde.
char RandomChar(TRandom& Random);

}  // namespace kelvor
