#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "random.h"

namespace kelvor {

// The feeding phase's draws for a whole population, made before any critter is fed: for each
// critter in index order its luck (a real draw) and the random steps of its two velocities
// (Random(3) - 1 each, the vertical first). They are kept in five bytes a critter rather than
// the twelve of three raw outputs, since the two steps need two bits each.
class TFeedingDraws {
public:
    // Draws for Count critters, three outputs each, in the order feeding them one by one would.
    void Take(TRandom& Random, size_t Count);

    double Luck(size_t Critter) const { return View().Luck(Critter); }
    int32_t StepY(size_t Critter) const { return View().StepY(Critter); }
    int32_t StepX(size_t Critter) const { return View().StepX(Critter); }

    // The same reads through plain pointers, for a loop that writes critters meanwhile: their
    // one-byte fields may alias anything, so a loop through this object would fetch its
    // arrays' addresses again at every critter.
    struct TView {
        const uint32_t* LuckOutputs;
        const uint8_t* Steps;
        double Luck(size_t Critter) const { return TRandom::RealOf(LuckOutputs[Critter]); }
        int32_t StepY(size_t Critter) const { return (Steps[Critter] & 3) - 1; }
        int32_t StepX(size_t Critter) const { return (Steps[Critter] >> 2) - 1; }
    };
    TView View() const { return {LuckOutputs.get(), Steps.get()}; }

private:
    void MakeRoom(size_t Count);

    std::unique_ptr<uint32_t[]> LuckOutputs;
    std::unique_ptr<uint8_t[]> Steps;  // the vertical step + 1 in bits 0-1, the horizontal in 2-3
    size_t Room = 0;
};

}  // namespace kelvor
