#include "simulation_host.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "model/run_event.h"
#include "model/sized_tank.h"

namespace {

// The replay tells its progress this often, in cycles.
constexpr int64_t kProgressEvery = 200;

// How long a frame of the screen lasts, for running as fast as the cycles go.
int FrameMilliseconds() {
    const QScreen* Screen = QGuiApplication::primaryScreen();
    const double Rate = Screen != nullptr && Screen->refreshRate() > 1 ? Screen->refreshRate() : 60;
    return std::max(1, static_cast<int>(std::floor(1000 / Rate)));
}

}  // namespace

// The simulation starts at the default food supply, which the food edit's default text stands for.
TSimulationHost::TSimulationHost(uint32_t Seed, const QString& TargetText, QObject* parent)
    : QObject(parent),
      Sim(MadeSimulation(Seed, TargetText.toStdString())),
      Recorder(Seed, TargetText.toStdString(), std::string(kelvor::kDefaultFoodText)),
      Clock(new QTimer(this)),
      TypedTarget(TargetText.toStdString()),
      TypedFood(kelvor::kDefaultFoodText) {
    Clock->setInterval(kTickMilliseconds);
    connect(Clock, &QTimer::timeout, this, &TSimulationHost::onClockTimeout);
}

TSimulationHost::~TSimulationHost() = default;

std::unique_ptr<kelvor::TSimulation> TSimulationHost::MadeSimulation(
    uint32_t Seed, const std::string& Target) const {
    // The cycle makes its random outputs as it takes them: made ahead on a core of their own,
    // in the time the clock leaves free, they held 13 bytes a critter more at the ceiling
    // and spent no less CPU.
    auto Made = std::make_unique<kelvor::TSimulation>(kelvor::TRandom(Seed), Target);
    if (Tank != nullptr) {
        Made->AttachTank(*Tank);
    }
    if (Ancestry) {
        Made->TrackAncestry();
    }
    return Made;
}

void TSimulationHost::attachTank(const kelvor::TTank& NewTank) {
    Tank = &NewTank;
    Sim->AttachTank(NewTank);
}

void TSimulationHost::trackAncestry() {
    Ancestry = true;
    Sim->TrackAncestry();
}

void TSimulationHost::plantSeed() {
    seeTank();
    Sim->AddSeedCritter();
    emit populationChanged();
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
    const bool Selection = Sim->SelectionOn();
    auto Made = MadeSimulation(Seed, TypedTarget);
    Made->ChangeFoodText(TypedFood);
    kelvor::TRunRecorder Started(Seed, TypedTarget, TypedFood);
    if (Tank != nullptr) {
        Started.SeeTank(1, Tank->Width(), Tank->Height());
    }
    Made->AddSeedCritter();
    if (!Selection) {
        Made->SetSelection(false);
        kelvor::TRunEvent Off;
        Off.Kind = kelvor::TRunEvent::EKind::Selection;
        Off.Selection = false;
        Started.Add(std::move(Off));
    }
    StartRun(std::move(Made), std::move(Started));
}

std::unique_ptr<kelvor::TSimulation> TSimulationHost::Replayed(
    const kelvor::TRunRecord& Run, kelvor::TSizedTank& Replay, bool WithoutSelection,
    const std::function<bool(int64_t, int64_t)>& Progress,
    const std::function<void(const kelvor::TSimulation&)>& EachCycle) const {
    auto Made = std::make_unique<kelvor::TSimulation>(
        kelvor::TRandom(Run.Seed), Run.Target,
        kelvor::TSimulationOptions{.DrawAhead = !WithoutSelection, .Knobs = Run.Knobs});
    Made->ChangeFoodText(Run.FoodText);
    Made->AttachTank(Replay);
    if (Ancestry && !WithoutSelection) {
        Made->TrackAncestry();
    }
    Made->SetSelection(!WithoutSelection);
    Made->AddSeedCritter();
    if (EachCycle) {
        EachCycle(*Made);
    }
    auto Next = Run.Events.begin();
    const auto ApplyUntil = [&](int64_t Cycle) {
        for (; Next != Run.Events.end() && Next->Cycle <= Cycle; ++Next) {
            if (!WithoutSelection || Next->Kind != kelvor::TRunEvent::EKind::Selection) {
                kelvor::Apply(*Next, *Made, Replay);
            }
        }
    };
    for (int64_t Cycle = 1; Cycle <= Run.Cycles; ++Cycle) {
        if (Cycle % kProgressEvery == 0 && !Progress(Cycle, Run.Cycles)) {
            return nullptr;
        }
        ApplyUntil(Cycle);
        Made->Tick();
        if (EachCycle) {
            EachCycle(*Made);
        }
    }
    // What was done after the last cycle waits for the next one, as it did when it was kept.
    ApplyUntil(Run.Cycles + 1);
    return Made;
}

bool TSimulationHost::openRun(const kelvor::TRunRecord& Run,
                              const std::function<bool(int64_t, int64_t)>& Progress) {
    if (Tank == nullptr) {
        return false;
    }
    // The run shown holds still while the other is replayed, and goes on if it is given up.
    const bool WasRunning = Clock->isActive();
    Clock->stop();
    // The run replays in its own tank sizes, its labels measured as the window measures them,
    // so that every critter lands where it did in the window that saved it.
    kelvor::TSizedTank Replay(*Tank, Run.TankWidth, Run.TankHeight);
    std::unique_ptr<kelvor::TSimulation> Opened = Replayed(Run, Replay, false, Progress);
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
        TwinTank.emplace(*Tank, Run.TankWidth, Run.TankHeight);
        emit twinStarted();
        const auto Show = [this](const kelvor::TSimulation& Made) { emit twinCycle(Made); };
        Twin = Replayed(Run, *TwinTank, true, Progress, Show);
        if (Twin == nullptr) {
            TwinTank.reset();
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
