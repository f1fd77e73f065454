/*
 * Builds up a run record from its start values and the events added one by one. SeeTank turns a
 * change from the last size seen into an event, so calling it again with the same size adds
 * nothing. Run copies the record, so recording can go on afterwards.
 */
#include "run_recorder.h"

#include <utility>

namespace kelvor {

TRunRecorder::TRunRecorder(uint32_t Seed, std::string Target, std::string FoodText) {
    Record.Seed = Seed;
    Record.Target = std::move(Target);
    Record.FoodText = std::move(FoodText);
}

// Record is initialised first, so the sizes are read from it and not from the moved-from Run.
TRunRecorder::TRunRecorder(TRunRecord Run)
    : Record(std::move(Run)),
      TankSeen(true),
      LastWidth(TankSizeAtEnd(Record).Width),
      LastHeight(TankSizeAtEnd(Record).Height) {}

void TRunRecorder::SeeTank(int64_t NextCycle, int32_t Width, int32_t Height) {
    if (!TankSeen) {
        TankSeen = true;
        Record.TankWidth = Width;
        Record.TankHeight = Height;
    } else if (Width != LastWidth || Height != LastHeight) {
        TRunEvent Resize;
        Resize.Cycle = NextCycle;
        Resize.Kind = TRunEvent::EKind::Tank;
        Resize.Width = Width;
        Resize.Height = Height;
        Add(std::move(Resize));
    }
    LastWidth = Width;
    LastHeight = Height;
}

void TRunRecorder::Add(TRunEvent Event) {
    Record.Events.push_back(std::move(Event));
}

TRunRecord TRunRecorder::Run(int64_t Cycles) const {
    TRunRecord Copy = Record;
    Copy.Cycles = Cycles;
    return Copy;
}

}  // namespace kelvor
