#include "simulation_host.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "model/run_event.h"
#include "model/scripted_run.h"

namespace {

// The replay tells its progress this often, in cycles.
constexpr int64_t kProgressEvery = 200;

// How long a frame of the screen lasts, for running as fast as the cycles go.
int FrameMilliseconds() {
    const QScreen* Screen = QGuiApplication::primaryScreen();
    const double Rate = Screen != nullptr && Screen->refreshRate() > 1 ? Screen->refreshRate() : 60;
    return std::max(1, static_cast<int>(std::floor(1000 / Rate)));
}

// A replay's cycles, shown as they come, and its progress, told before every so many cycles;
// the replay is given up when that says so.
class TReplayWatcher : public kelvor::TRunWatcher {
public:
    TReplayWatcher(int64_t Last, const std::function<bool(int64_t, int64_t)>& Progress,
                   const std::function<void(const kelvor::TSimulation&)>& EachCycle)
        : Last(Last), Progress(Progress), EachCycle(EachCycle) {}
    bool Watch(const kelvor::TSimulation& Sim, bool) override {
        if (EachCycle) {
            EachCycle(Sim);
        }
        const int64_t Coming = Sim.Cycles() + 1;
        return Coming > Last || Coming % kProgressEvery != 0 || Progress(Coming, Last);
    }

private:
    int64_t Last;
    const std::function<bool(int64_t, int64_t)>& Progress;
    const std::function<void(const kelvor::TSimulation&)>& EachCycle;
};

// The twin's recipe: the run's, without selection from the start and with every switch of it
// left out.
kelvor::TRunRecipe WithoutSelection(kelvor::TRunRecipe Recipe) {
    Recipe.Selection = false;
    std::erase_if(Recipe.Events, [](const kelvor::TRunEvent& Event) {
        return Event.Kind == kelvor::TRunEvent::EKind::Selection;
    });
    return Recipe;
}

}  // namespace

// The simulation starts at the default food supply, which the food edit's default text stands
// for. Until the seed is planted it is the bare state, without a tank, for the windows to show.
TSimulationHost::TSimulationHost(uint32_t Seed, const QString& TargetText, QObject* parent)
    : QObject(parent),
      FirstSeed(Seed),
      Sim(std::make_unique<kelvor::TSimulation>(Seed, TargetText.toStdString())),
      Recorder(Seed, TargetText.toStdString(), std::string(kelvor::kDefaultFoodText)),
      Clock(new QTimer(this)),
      TypedTarget(TargetText.toStdString()),
      TypedFood(kelvor::kDefaultFoodText) {
    Clock->setInterval(kTickMilliseconds);
    connect(Clock, &QTimer::timeout, this, &TSimulationHost::onClockTimeout);
}

TSimulationHost::~TSimulationHost() = default;

void TSimulationHost::attachTank(const kelvor::TTank& NewTank) {
    Tank = &NewTank;
    Sim->AttachTank(NewTank);
}

void TSimulationHost::trackAncestry() {
    Ancestry = true;
    Sim->TrackAncestry();
}

void TSimulationHost::changeTargetText(const QString& Text) {
    TypedTarget = Text.toStdString();
    PendingTarget = TypedTarget;
    if (Paused) {
        takeInEdits();
    }
    emit edited();
}

void TSimulationHost::takeInEdits() {
    if (!PendingTarget) {
        return;
    }
    std::string Typed = std::move(*PendingTarget);
    PendingTarget.reset();
    // A target typed and typed back before the next cycle changes nothing, and is no event.
    if (Sim->ChangeTargetText(Typed)) {
        record(kelvor::TRunEvent::EKind::Target, std::move(Typed));
    }
}

void TSimulationHost::changeFoodText(const QString& Text) {
    TypedFood = Text.toStdString();
    Sim->ChangeFoodText(TypedFood);
    record(kelvor::TRunEvent::EKind::Food, TypedFood);
    emit edited();
}

void TSimulationHost::plague() {
    if (Sim->Plague()) {
        record(kelvor::TRunEvent::EKind::Plague);
        emit populationChanged();
    }
}

void TSimulationHost::setSelection(bool On) {
    if (On == Sim->SelectionOn()) {
        return;
    }
    Sim->SetSelection(On);
    kelvor::TRunEvent Event;
    Event.Kind = kelvor::TRunEvent::EKind::Selection;
    Event.Selection = On;
    record(std::move(Event));
    emit selectionChanged(On);
}

void TSimulationHost::onClockTick() {
    takeInEdits();
    seeTank();
    const kelvor::TTickReport Report = Sim->Tick();
    if (Twin != nullptr) {
        TwinTank->Resize(Tank->Width(), Tank->Height());
        Twin->Tick();
        emit twinCycle(*Twin);
    }
    emit cycleRan(Report);
}

void TSimulationHost::onClockTimeout() {
    if (Speed != 0) {
        onClockTick();
        return;
    }
    // Back to back for a frame, but at least one: a cycle longer than a frame runs alone.
    QElapsedTimer Frame;
    Frame.start();
    const int Budget = FrameMilliseconds();
    do {
        onClockTick();
    } while (Frame.elapsed() < Budget && Clock->isActive());
}

void TSimulationHost::setPaused(bool Pause) {
    if (Pause == Paused) {
        return;
    }
    Paused = Pause;
    if (Paused) {
        Clock->stop();
        takeInEdits();
    } else {
        Clock->start();
    }
    emit pausedChanged(Paused);
}

void TSimulationHost::step() {
    if (Paused) {
        onClockTick();
    }
}

void TSimulationHost::setSpeed(double Factor) {
    Speed = Factor;
    Clock->setInterval(Factor == 0 ? 0 : static_cast<int>(std::lround(kTickMilliseconds / Factor)));
}

void TSimulationHost::newRun(uint32_t Seed) {
    if (Tank == nullptr) {
        return;
    }
    kelvor::TRunRecord Start;
    Start.Seed = Seed;
    Start.Target = TypedTarget;
    Start.FoodText = TypedFood;
    Start.TankWidth = Tank->Width();
    Start.TankHeight = Tank->Height();
    Start.Selection = Sim->SelectionOn();
    std::unique_ptr<kelvor::TSimulation> Made =
        Replayed(Start, false, [](int64_t, int64_t) { return true; });
    Made->AttachTank(*Tank);
    // A run file's run starts with selection on: the switch is its first event.
    kelvor::TRunRecorder Started(Seed, TypedTarget, TypedFood);
    Started.SeeTank(1, Start.TankWidth, Start.TankHeight);
    if (!Start.Selection) {
        kelvor::TRunEvent Off;
        Off.Kind = kelvor::TRunEvent::EKind::Selection;
        Off.Selection = false;
        Started.Add(std::move(Off));
    }
    StartRun(std::move(Made), std::move(Started));
}

std::unique_ptr<kelvor::TSimulation> TSimulationHost::Replayed(
    const kelvor::TRunRecord& Run, bool ForTwin,
    const std::function<bool(int64_t, int64_t)>& Progress,
    const std::function<void(const kelvor::TSimulation&)>& EachCycle) const {
    // The run replays in its own tank sizes, its labels measured as the window measures them,
    // so that every critter lands where it did in the window that saved it. The cycle makes
    // its random outputs as it takes them: made ahead on a core of their own, in the time the
    // clock leaves free, they held 13 bytes a critter more at the ceiling and spent no less CPU.
    kelvor::TScriptedRun Replay(ForTwin ? WithoutSelection(Run) : kelvor::TRunRecipe(Run), *Tank,
                                {.TrackAncestry = Ancestry && !ForTwin});
    TReplayWatcher Watcher(Run.Cycles, Progress, EachCycle);
    if (Replay.Play(Run.Cycles, 1, Watcher) != kelvor::ERunEnd::Finished) {
        return nullptr;
    }
    // What was done after the last cycle waits for the next one, as it did when it was kept.
    Replay.ApplyDue();
    return Replay.TakeSimulation();
}

bool TSimulationHost::openRun(const kelvor::TRunRecord& Run,
                              const std::function<bool(int64_t, int64_t)>& Progress) {
    if (Tank == nullptr) {
        return false;
    }
    // The run shown holds still while the other is replayed, and goes on if it is given up.
    const bool WasRunning = Clock->isActive();
    Clock->stop();
    std::unique_ptr<kelvor::TSimulation> Opened = Replayed(Run, false, Progress);
    if (Opened == nullptr) {
        if (WasRunning) {
            Clock->start();
        }
        return false;
    }
    Opened->AttachTank(*Tank);
    TypedTarget = Run.Target;
    TypedFood = Run.FoodText;
    for (const kelvor::TRunEvent& Event : Run.Events) {
        if (Event.Kind == kelvor::TRunEvent::EKind::Target) {
            TypedTarget = Event.Text;
        } else if (Event.Kind == kelvor::TRunEvent::EKind::Food) {
            TypedFood = Event.Text;
        }
    }
    setPaused(true);
    StartRun(std::move(Opened), kelvor::TRunRecorder(Run));
    return true;
}

void TSimulationHost::setCompare(bool On, const std::function<bool(int64_t, int64_t)>& Progress) {
    Twin.reset();
    TwinTank.reset();
    if (On && Tank != nullptr) {
        takeInEdits();
        const kelvor::TRunRecord Run = recordedRun();
        emit twinStarted();
        const auto Show = [this](const kelvor::TSimulation& Made) { emit twinCycle(Made); };
        Twin = Replayed(Run, true, Progress, Show);
        if (Twin != nullptr) {
            const kelvor::TExtent Size = kelvor::TankSizeAtEnd(Run);
            TwinTank.emplace(*Tank, Size.Width, Size.Height);
            Twin->AttachTank(*TwinTank);
        }
    }
    if (Twin == nullptr) {
        emit twinStarted();
    }
}

void TSimulationHost::StartRun(std::unique_ptr<kelvor::TSimulation> Made,
                               kelvor::TRunRecorder Started) {
    PendingTarget.reset();
    Sim = std::move(Made);
    Recorder = std::move(Started);
    emit runStarted();
    emit populationChanged();
    emit selectionChanged(Sim->SelectionOn());
    if (Twin != nullptr) {
        setCompare(true, [](int64_t, int64_t) { return true; });
    }
}

void TSimulationHost::seeTank() {
    if (Tank != nullptr) {
        Recorder.SeeTank(Sim->Cycles() + 1, Tank->Width(), Tank->Height());
    }
}

void TSimulationHost::record(kelvor::TRunEvent Event) {
    Event.Cycle = Sim->Cycles() + 1;
    // The twin is given what the run is, but its selection stays off.
    if (Twin != nullptr && Event.Kind != kelvor::TRunEvent::EKind::Selection) {
        kelvor::Apply(Event, *Twin, *TwinTank);
    }
    emit eventTookEffect(Event);
    Recorder.Add(std::move(Event));
}

void TSimulationHost::record(kelvor::TRunEvent::EKind Kind, std::string Text) {
    kelvor::TRunEvent Event;
    Event.Kind = Kind;
    Event.Text = std::move(Text);
    record(std::move(Event));
}
