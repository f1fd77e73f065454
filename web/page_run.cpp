#include "page_run.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "model/run_event.h"

namespace kelvor::web {

TPageRun::TPageRun(uint32_t Seed, std::string_view Target, std::string_view FoodText,
                   int32_t TankWidth, int32_t TankHeight, const TModelKnobs& Knobs)
    : RunSeed(Seed),
      TypedTarget(Target),
      TypedFood(FoodText),
      Panel(TankWidth, TankHeight),
      Sim(TRandom(Seed), Target, TSimulationOptions{.Knobs = Knobs}),
      Recorder(Seed, std::string(Target), std::string(FoodText)) {
    Sim.ChangeFoodText(FoodText);
    Sim.AttachTank(Panel);
    Recorder.SeeTank(1, Panel.Width(), Panel.Height());
    Sim.AddSeedCritter();
}

TPageRun::TPageRun(const TRunRecord& Run)
    : TPageRun(Run.Seed, Run.Target, Run.FoodText, Run.TankWidth, Run.TankHeight, Run.Knobs) {
    Replay(Run);
}

void TPageRun::Replay(const TRunRecord& Run) {
    std::vector<TRunEvent> Events = Run.Events;
    std::stable_sort(Events.begin(), Events.end(),
                     [](const TRunEvent& A, const TRunEvent& B) { return A.Cycle < B.Cycle; });
    auto Next = Events.begin();
    const auto ApplyDue = [&](int64_t Cycle) {
        for (; Next != Events.end() && Next->Cycle <= Cycle; ++Next) {
            Apply(*Next, Sim, Panel);
            Typed(*Next);
            // The recorder sees a resize itself when the cycle reads the tank.
            if (Next->Kind != TRunEvent::EKind::Tank) {
                Recorder.Add(*Next);
            }
        }
    };
    for (int64_t Cycle = 1; Cycle <= Run.Cycles; ++Cycle) {
        ApplyDue(Cycle);
        Recorder.SeeTank(Cycle, Panel.Width(), Panel.Height());
        Sim.Tick();
    }
    // Events kept for before the next cycle take effect now, as they did when it was saved.
    ApplyDue(Run.Cycles + 1);
}

void TPageRun::Typed(const TRunEvent& Event) {
    if (Event.Kind == TRunEvent::EKind::Target) {
        TypedTarget = Event.Text;
    } else if (Event.Kind == TRunEvent::EKind::Food) {
        TypedFood = Event.Text;
    }
}

void TPageRun::Tick() {
    ApplyPendingTarget();
    Recorder.SeeTank(Sim.Cycles() + 1, Panel.Width(), Panel.Height());
    Sim.Tick();
}

void TPageRun::ChangeTargetText(std::string Text) {
    TypedTarget = Text;
    PendingTarget = std::move(Text);
    TargetPending = true;
}

void TPageRun::ApplyPendingTarget() {
    if (!TargetPending) {
        return;
    }
    TargetPending = false;
    // A target typed and typed back before the next cycle changes nothing, and is no event.
    if (Sim.ChangeTargetText(PendingTarget)) {
        Record(TRunEvent::EKind::Target, std::move(PendingTarget));
    }
}

void TPageRun::ChangeFoodText(std::string Text) {
    TypedFood = Text;
    Sim.ChangeFoodText(Text);
    Record(TRunEvent::EKind::Food, std::move(Text));
}

void TPageRun::Plague() {
    if (Sim.Plague()) {
        Record(TRunEvent::EKind::Plague);
    }
}

void TPageRun::SetSelection(bool On) {
    if (On == Sim.SelectionOn()) {
        return;
    }
    Sim.SetSelection(On);
    TRunEvent Event;
    Event.Kind = TRunEvent::EKind::Selection;
    Event.Selection = On;
    Record(std::move(Event));
}

void TPageRun::Resize(int32_t Width, int32_t Height) {
    Panel.Resize(Width, Height);
}

std::string TPageRun::RunFile() const {
    TRunRecord Run = Recorder.Run(Sim.Cycles());
    Run.Knobs = Sim.Knobs();
    return WriteRunFile(Run);
}

void TPageRun::Record(TRunEvent::EKind Kind, std::string Text) {
    TRunEvent Event;
    Event.Kind = Kind;
    Event.Text = std::move(Text);
    Record(std::move(Event));
}

void TPageRun::Record(TRunEvent Event) {
    Event.Cycle = Sim.Cycles() + 1;
    Recorder.Add(std::move(Event));
}

}  // namespace kelvor::web
