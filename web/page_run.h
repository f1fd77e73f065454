#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/run_file.h"
#include "model/run_recorder.h"
#include "model/scripted_run.h"
#include "model/simulation.h"

namespace kelvor::web {

// The run a page shows and steers, kept as the desktop program keeps its own: the user's edits
// take effect as they come (a target edit once, before the next cycle), and each one that does
// is recorded for Save Run. Labels are measured with the fixed metrics kelvor-sim uses, so a
// saved run replays there to every label's position, whatever fonts the browser has.
class TPageRun {
public:
    TPageRun(uint32_t Seed, std::string_view Target, std::string_view FoodText, int32_t TankWidth,
             int32_t TankHeight, const TModelKnobs& Knobs = {});
    // A saved run, replayed to the cycle it was saved at, with the model's constants it was
    // made with; it goes on from there.
    explicit TPageRun(const TRunRecord& Run);
    TPageRun(const TPageRun&) = delete;
    TPageRun& operator=(const TPageRun&) = delete;

    // One tick of the clock: the pending target edit, then a cycle.
    void Tick();
    // As typed (UTF-8).
    void ChangeTargetText(std::string Text);
    void ChangeFoodText(std::string Text);
    void Plague();
    // Selection on or off from the next cycle on, as the desktop window's check box switches it.
    void SetSelection(bool On);
    // The tank's size for the cycles to come.
    void Resize(int32_t Width, int32_t Height);

    // The run so far as the text of a run file.
    std::string RunFile() const;
    uint32_t Seed() const { return RunSeed; }
    // The target and the food as last typed, for the edits to show.
    const std::string& TargetText() const { return TypedTarget; }
    const std::string& FoodText() const { return TypedFood; }
    const TSimulation& Simulation() const { return Run.Simulation(); }
    const TTank& Tank() const { return Run.Tank(); }

private:
    void ApplyPendingTarget();
    void Record(TRunEvent::EKind Kind, std::string Text = {});
    void Record(TRunEvent Event);
    void Typed(const TRunEvent& Event);

    uint32_t RunSeed;
    std::string TypedTarget;
    std::string TypedFood;
    // Made from its recipe as every program makes a run; the page's edits act on its
    // simulation at once and are kept by Recorder.
    TScriptedRun Run;
    TSimulation& Sim;
    TRunRecorder Recorder;
    std::string PendingTarget;
    bool TargetPending = false;
};

}  // namespace kelvor::web
