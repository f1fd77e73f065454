#include "run.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <stdexcept>

#include "lineage_report.h"
#include "model/food_text.h"
#include "model/run_event.h"
#include "model/run_history.h"
#include "model/scripted_run.h"
#include "model/simulation.h"
#include "model/target_text.h"
#include "output/replaced_file.h"
#include "output/report.h"
#include "output/svg_chart.h"
#include "output/terminal_text.h"

namespace kelvor::sim {
namespace {

// The chart's points: about a thousand over the run, the last cycle, and every event's cycle,
// so that a step of the target's guide lands on its marker. Each event is kept as its own
// marker, as the run was scripted.
class TChartRecorder {
public:
    explicit TChartRecorder(const TRunPlan& Plan)
        : History(TRunHistory::kMaxBuckets, TRunHistory::EMarks::KeepEach),
          Every(std::max<int64_t>(1, Plan.Cycles / 1000)),
          Last(Plan.Cycles) {
        const TRunRecipe& Recipe = Plan.Recipe;
        Title = "Kelvor: seed " + std::to_string(Recipe.Seed) + ", target \"" +
                TextToTargetBytes(Recipe.Target) + "\", food " + Recipe.FoodText +
                (Recipe.Selection ? "" : ", no selection");
        for (const TRunEvent& Event : InCycleOrder(Recipe.Events)) {
            if (Event.Cycle <= Plan.Cycles) {
                Events.push_back(Event);
            }
        }
    }
    // Called at every cycle, in order.
    void Record(const TSimulation& Sim) {
        const int64_t Cycle = Sim.Cycles();
        bool AtEvent = false;
        for (; Next < Events.size() && Events[Next].Cycle == Cycle; ++Next) {
            AtEvent = true;
            History.Mark(MarkOf(Events[Next], Sim));
        }
        if (AtEvent || Cycle % Every == 0 || Cycle == Last) {
            History.Record(SampleOf(Sim));
        }
    }
    const TRunHistory& Recorded() const { return History; }
    const std::string& ChartTitle() const { return Title; }

private:
    // What the event set, as the simulation took it in.
    static TRunMark MarkOf(const TRunEvent& Event, const TSimulation& Sim) {
        TRunMark Mark;
        Mark.Kind = Event.Kind;
        Mark.Cycle = Event.Cycle;
        if (Event.Kind == TRunEvent::EKind::Target) {
            const std::string Target = TextToTargetBytes(Event.Text);
            Mark.Target = Target;
            Mark.TargetLength = static_cast<int64_t>(Target.size());
        }
        Mark.Food = Event.Kind == TRunEvent::EKind::Food ? ReadFoodText(Event.Text) : Sim.Food();
        Mark.Width = Event.Width;
        Mark.Height = Event.Height;
        return Mark;
    }

    TRunHistory History;
    std::string Title;
    std::vector<TRunEvent> Events;  // in cycle order
    int64_t Every;
    int64_t Last;
    size_t Next = 0;  // the first event whose cycle is still to come
};

// kelvor-sim's view of a run: its rows, and the chart's points when a chart is asked for.
class TSimWatcher : public TRunWatcher {
public:
    TSimWatcher(const TRunPlan& Plan, TOutput& Out, bool Charting)
        : Out(Out),
          Report(Out, Plan.Format, Plan.Dump, Plan.Measures),
          Recorder(Plan),
          Charting(Charting) {
        Report.Header();
    }
    bool Watch(const TSimulation& Sim, bool RowDue) override {
        if (RowDue) {
            Report.Row(Sim);
        }
        if (Charting) {
            Recorder.Record(Sim);
        }
        Out.FlushIfDue();
        return true;
    }
    const TChartRecorder& Chart() const { return Recorder; }

private:
    TOutput& Out;
    TReport Report;
    TChartRecorder Recorder;
    bool Charting;
};

}  // namespace

void RunSimulation(const TRunPlan& Plan, TOutput& Out, bool Colour, const std::stop_token& Stop) {
    // The chart's file is opened first, so that a bad path stops the run before any output.
    std::optional<TReplacedFile> Plot;
    if (!Plan.PlotFile.empty()) {
        Plot.emplace(Plan.PlotFile);
    }
    TScriptedRun Run(Plan.Recipe, {.Threads = 0, .TrackAncestry = Plan.Lineage.has_value()});
    TSimWatcher Watcher(Plan, Out, Plot.has_value());
    if (Run.Play(Plan.Cycles, Plan.Every, Watcher, Stop) == ERunEnd::Interrupted) {
        return;
    }
    if (Plan.Lineage) {
        WriteLineage(Out, Run.Simulation(), *Plan.Lineage, Plan.Format, Colour, Stop);
    }
    if (Plot) {
        Plot->Write(RenderSvg(Watcher.Chart().Recorded(), Watcher.Chart().ChartTitle()));
        Plot->Commit();
    }
}

}  // namespace kelvor::sim
