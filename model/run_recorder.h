#pragma once

#include <cstdint>
#include <string>

#include "run_file.h"

namespace kelvor {

// Keeps a run while a user steers it, for saving: every event with the cycle before which it
// takes effect. Events are kept as they come, one per keystroke of an edit: about 60 bytes
// each, plus the edit's text where it is longer than 15 bytes, so hours of typing stay within
// megabytes.
class TRunRecorder {
public:
    TRunRecorder(uint32_t Seed, std::string Target, std::string FoodText);
    // Goes on keeping Run, opened after its last cycle, in the tank it ended in.
    explicit TRunRecorder(TRunRecord Run);

    // The tank's size as the model is about to read it, before cycle NextCycle: the first
    // size seen is the start, every later change an event. Resizes between two cycles that
    // leave no trace on the next one are no events.
    void SeeTank(int64_t NextCycle, int32_t Width, int32_t Height);
    // An edit, a plague or a resize; events come in the order they happen.
    void Add(TRunEvent Event);

    // The run so far, after Cycles cycles.
    TRunRecord Run(int64_t Cycles) const;

private:
    TRunRecord Record;
    bool TankSeen = false;
    int32_t LastWidth = 0;
    int32_t LastHeight = 0;
};

}  // namespace kelvor
