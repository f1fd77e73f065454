#include "run.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>
#include <stdexcept>

#include "cmdline/run_loop.h"
#include "cmdline/stop_signal.h"
#include "lineage_report.h"
#include "model/run_event.h"
#include "model/simulation.h"
#include "model/target_text.h"
#include "output/report.h"
#include "output/svg_chart.h"
#include "output/terminal_text.h"

namespace kelvor::sim {
namespace {

// The chart's points: about a thousand over the run, the last cycle, and every event's cycle,
// so that a step of the target's guide lands on its marker.
class TChartRecorder {
public:
    TChartRecorder(const TRunPlan& Plan, uint32_t Seed)
        : Every(std::max<int64_t>(1, Plan.Cycles / 1000)), Last(Plan.Cycles) {
        Chart.Title = "Kelvor: seed " + std::to_string(Seed) + ", target \"" +
                      TextToTargetBytes(Plan.Target) + "\", food " + Plan.FoodText +
                      (Plan.NoSelection ? ", no selection" : "");
        std::vector<TRunEvent> Events = Plan.Events;
        std::stable_sort(Events.begin(), Events.end(),
                         [](const TRunEvent& A, const TRunEvent& B) { return A.Cycle < B.Cycle; });
        for (const TRunEvent& Event : Events) {
            if (Event.Cycle <= Plan.Cycles) {
                Chart.Markers.push_back({Event.Cycle, AtActionText(Event), std::nullopt});
                TargetChanges.push_back(Event.Kind == TRunEvent::EKind::Target);
            }
        }
    }
    // Called at every cycle, in order.
    void Record(const TSimulation& Sim) {
        const int64_t Cycle = Sim.Cycles();
        bool AtEvent = false;
        for (; Next < Chart.Markers.size() && Chart.Markers[Next].Cycle == Cycle; ++Next) {
            AtEvent = true;
            if (TargetChanges[Next]) {
                Chart.Markers[Next].TargetLength = static_cast<double>(Sim.Target().size());
            }
        }
        if (AtEvent || Cycle % Every == 0 || Cycle == Last) {
            const TStats S = TakeStats(Sim);
            Chart.Samples.push_back({S.Cycle, S.AvgFitness, S.BestFitness, S.Population,
                                     static_cast<double>(Sim.Target().size())});
        }
    }
    TChart Chart;

private:
    int64_t Every;
    int64_t Last;
    std::vector<bool> TargetChanges;  // by marker
    size_t Next = 0;                  // the first marker whose cycle is still to come
};

std::ofstream OpenPlot(const std::string& Path) {
    std::ofstream File(Path, std::ios::binary | std::ios::trunc);
    if (!File) {
        throw std::runtime_error("cannot write " + QuotedArgument(Path) + ": " +
                                 std::strerror(errno));
    }
    return File;
}

// kelvor-sim's view of a run: its rows, and the chart's points when a chart is asked for.
class TSimWatcher : public TRunWatcher {
public:
    TSimWatcher(const TRunPlan& Plan, uint32_t Seed, TOutput& Out, bool Charting)
        : Out(Out),
          Report(Out, Plan.Format, Plan.Dump, Plan.Measures),
          Recorder(Plan, Seed),
          Dump(Plan.Dump),
          Charting(Charting) {
        Report.Header();
    }
    bool Watch(const TSimulation& Sim, bool RowDue) override {
        if (Dump || RowDue) {
            Report.Row(Sim);
        }
        if (Charting) {
            Recorder.Record(Sim);
        }
        Out.FlushIfDue();
        return true;
    }
    const TChart& Chart() const { return Recorder.Chart; }

private:
    TOutput& Out;
    TReport Report;
    TChartRecorder Recorder;
    bool Dump;
    bool Charting;
};

}  // namespace

void RunSimulation(const TRunPlan& Plan, uint32_t Seed, TOutput& Out, bool Colour) {
    // The chart's file is opened first, so that a bad path stops the run before any output.
    std::ofstream Plot;
    if (!Plan.PlotFile.empty()) {
        Plot = OpenPlot(Plan.PlotFile);
    }
    TRun Run(Plan, Seed, {.Threads = 0, .TrackAncestry = Plan.Lineage.has_value()});
    TSimWatcher Watcher(Plan, Seed, Out, Plot.is_open());
    if (Run.Go(Watcher) == ERunEnd::Interrupted) {
        return;
    }
    if (Plan.Lineage) {
        WriteLineage(Out, Run.Simulation(), *Plan.Lineage, Plan.Format, Colour);
    }
    if (Plot.is_open()) {
        Plot << RenderSvg(Watcher.Chart());
        Plot.close();
        if (!Plot) {
            throw std::runtime_error("cannot write " + QuotedArgument(Plan.PlotFile));
        }
    }
}

}  // namespace kelvor::sim
