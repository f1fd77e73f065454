// A running simulation under any sequence of what its user can do: ticks of the clock, target
// and food edits, the plague button and resizing the tank to anything from 1 to 2^31-1 pixels.
// After every action each critter is held to a fresh look at it: its fitness scored anew
// against the current target, its genome, velocity, colour and label extent within their
// rules; its line of descent runs from the seed to its own genome, a mutation a step; and the
// counters never go back. Ancestry is kept from the start, as the windows keep it.
//
// Input: a 32-bit seed, then actions, each an opcode byte and its operands (see RunAction).
// Edits before the first tick or plague set up the start, as kelvor-sim's options do; the seed
// critter is added then.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "fuzz/plain_distance.h"
#include "model/fitness.h"
#include "model/fixed_metrics_tank.h"
#include "model/food_text.h"
#include "model/simulation.h"

namespace {

using kelvor::TCritter;
using kelvor::TSimulation;

// Ticks cost a step for each critter alive: this many steps in all let a run go on for over a
// hundred cycles at the default food, or grow to about a thousand critters, and still be fast.
constexpr int64_t kCritterCycles = int64_t{1} << 13;
constexpr int32_t kMostActions = 64;
constexpr size_t kLongestTarget = 32767;    // what the target edit holds
constexpr size_t kTargetBytes = 2 * 32767;  // all target edits of one input together
constexpr size_t kPlainCells = size_t{1} << 19;
constexpr int32_t kLargestSide = 2147483647;

void Check(bool Holds) {
    if (!Holds)
        std::abort();
}

// The input read front to back; past its end every byte reads as 0.
class TReader {
public:
    TReader(const uint8_t* Data, size_t Size) : Data(Data), Size(Size) {}
    bool AtEnd() const { return Pos >= Size; }
    uint8_t Byte() { return Pos < Size ? Data[Pos++] : 0; }
    uint32_t Word() {
        uint32_t Value = 0;
        for (int I = 0; I < 4; ++I)
            Value |= uint32_t{Byte()} << (8 * I);
        return Value;
    }
    std::string Bytes(size_t Count) {
        const size_t Taken = std::min(Count, Size - std::min(Pos, Size));
        std::string Out(reinterpret_cast<const char*>(Data) + Pos, Taken);
        Pos += Taken;
        return Out;
    }

private:
    const uint8_t* Data;
    size_t Size;
    size_t Pos = 0;
};

// Each genome's fitness against the current target, worked out afresh by the free function
// (no scorer, nothing kept with the genome) and, while the budget lasts, by the plain matrix.
class TFreshScores {
public:
    double Of(std::string_view Genome, const std::string& Target) {
        if (Target != ScoredFor) {
            Scores.clear();
            ScoredFor = Target;
        }
        if (const auto Known = Scores.find(Genome); Known != Scores.end())
            return Known->second;
        const double Score = kelvor::Fitness(Genome, Target);
        const size_t Cells = 2 * Genome.size() * Target.size();
        if (Cells <= PlainCellsLeft) {
            PlainCellsLeft -= Cells;
            Check(Score == kelvor::fuzz::PlainFitness(Genome, Target));
        }
        Scores.emplace(Genome, Score);
        return Score;
    }

private:
    // Looked up by a genome's bytes without copying them.
    struct THash {
        using is_transparent = void;
        size_t operator()(std::string_view Bytes) const {
            return std::hash<std::string_view>{}(Bytes);
        }
    };
    std::string ScoredFor;
    std::unordered_map<std::string, double, THash, std::equal_to<>> Scores;
    size_t PlainCellsLeft = kPlainCells;
};

bool ChannelsPastel(kelvor::TColor Color) {
    for (const int Shift : {0, 8, 16}) {
        const uint32_t Channel = (Color >> Shift) & 0xFF;
        if (Channel < 128)
            return false;
    }
    return true;
}

void CheckCritter(const TCritter& C, const std::string& Target, TFreshScores& Fresh) {
    const std::string_view Genome = C.Genome.View();
    Check(!Genome.empty() && Genome.size() <= 100);
    Check(std::all_of(Genome.begin(), Genome.end(), [](char B) { return B >= ' ' && B <= '~'; }));
    Check(C.Fitness == Fresh.Of(Genome, Target));
    Check(C.DX >= -TCritter::kMaxSpeed && C.DX <= TCritter::kMaxSpeed);
    Check(C.DY >= -TCritter::kMaxSpeed && C.DY <= TCritter::kMaxSpeed);
    Check(C.Age >= 0 && std::isfinite(C.Energy));
    // Every label wears the critter font: 8 x 15 pixels a byte in fixed metrics.
    const kelvor::TLabelFont& Font = C.Label.Font;
    Check(Font.Own && Font.Bold && Font.Size == kelvor::kCritterFont.Size);
    Check(ChannelsPastel(Font.Color));
    Check(C.Label.Width == static_cast<int32_t>(8 * Genome.size()) && C.Label.Height == 15);
}

// A coordinate RandomPos can give inside a span of Limit pixels.
bool PlacedWithin(int32_t Pos, int32_t Limit) {
    const int64_t Room = int64_t{Limit} - 2 * TCritter::kMargin;
    return Pos >= TCritter::kMargin && Pos <= TCritter::kMargin + std::max<int64_t>(Room - 1, 0);
}

class TSession {
public:
    explicit TSession(uint32_t Seed) : Sim(Seed) {
        Sim.AttachTank(Tank);
        Sim.TrackAncestry();
    }

    void Run(TReader& In) {
        for (int32_t Done = 0; Done < kMostActions && !In.AtEnd(); ++Done) {
            RunAction(In);
            CheckAll();
            CheckLines();
        }
        Start();
        CheckAll();
        CheckLines();
    }

private:
    void RunAction(TReader& In) {
        switch (In.Byte() % 5) {
            case 0:
                Ticks(1 + In.Byte());
                break;
            case 1: {
                // A typed chunk, typed over 1 + count times: long targets from short inputs.
                const size_t Times = 1 + In.Byte() % 128;
                const std::string Chunk = In.Bytes(In.Byte());
                EditTarget(Chunk, Times);
                break;
            }
            case 2:
                EditFood(In.Bytes(In.Byte() % 16));
                break;
            case 3:
                Plague();
                break;
            default: {
                const int32_t Width = Side(In.Word()), Height = Side(In.Word());
                Tank.Resize(Width, Height);
                break;
            }
        }
    }

    static int32_t Side(uint32_t Word) { return static_cast<int32_t>(1 + Word % kLargestSide); }

    // The seed critter "a", placed for the tank's size at that moment.
    void Start() {
        if (Started)
            return;
        Started = true;
        Sim.AddSeedCritter();
        Check(Sim.Pop().Count() == 1);
        const TCritter& Seed = Sim.Pop().Items(0);
        Check(Seed.Genome == TSimulation::kSeedGenome && Seed.Energy == TSimulation::kSeedEnergy);
        Check(Seed.Label.Font == kelvor::kCritterFont && Seed.DX == 0 && Seed.DY == 0);
        // The place is drawn for the extent in the tank's own font, 7 x 14 a byte.
        Check(PlacedWithin(Seed.Label.Top, Tank.Height() - 14));
        Check(PlacedWithin(Seed.Label.Left, Tank.Width() - 7));
    }

    void Ticks(int32_t Count) {
        Start();
        for (int32_t I = 0; I < Count && CritterCyclesLeft > 0; ++I) {
            const auto Before = static_cast<int64_t>(Sim.Pop().Count());
            CritterCyclesLeft -= Before;
            const kelvor::TCycleReport Shown = Sim.Tick().Cycle;
            ++Cycles;
            // Each critter breeds at most once a cycle.
            const int64_t Born = Sim.Births() - Births;
            Check(Born >= 0 && Born <= Before);
            Births = Sim.Births();
            // What the read-outs show: whether anyone was born, the population as it was fed,
            // before deaths, and an average that a fitness can be.
            Check(Shown.AnyBirth == (Born > 0) && static_cast<int64_t>(Shown.Fed) == Before + Born);
            const auto Longest = static_cast<double>(Sim.Target().size());
            Check(Shown.AveFitness >= -100.0 && Shown.AveFitness <= Longest);
            CheckAll();
        }
    }

    void EditTarget(const std::string& Chunk, size_t Times) {
        std::string Text;
        for (size_t I = 0; I < Times; ++I)
            Text += Chunk;
        Text.resize(std::min({Text.size(), kLongestTarget, TargetBytesLeft}));
        TargetBytesLeft -= Text.size();
        const bool Differs = Text != Sim.Target();
        Check(Sim.ChangeTarget(Text) == Differs);
        Check(Sim.Target() == Text);
    }

    void EditFood(const std::string& Text) {
        Sim.ChangeFoodText(Text);
        Check(Sim.Food() == kelvor::ReadFoodText(Text));
    }

    // Only the five newest live on, untouched.
    void Plague() {
        Start();
        const auto All = Sim.Pop().All();
        const size_t Kept = std::min<size_t>(All.size(), TSimulation::kPlagueSurvivors);
        std::vector<TCritter> Newest(All.end() - static_cast<std::ptrdiff_t>(Kept), All.end());
        Sim.Plague();
        Check(Sim.Pop().Count() == Kept);
        for (size_t I = 0; I < Kept; ++I) {
            const TCritter& Now = Sim.Pop().Items(I);
            Check(Now.Genome == Newest[I].Genome && Now.Energy == Newest[I].Energy &&
                  Now.Age == Newest[I].Age && Now.Label.Left == Newest[I].Label.Left &&
                  Now.Label.Top == Newest[I].Label.Top);
        }
    }

    void CheckAll() {
        Check(Sim.Cycles() == Cycles && Sim.Births() == Births);
        const size_t Count = Sim.Pop().Count();
        Check(Started ? Count >= 1 && Count <= TSimulation::MaxPopulation : Count == 0);
        for (const TCritter& C : Sim.Pop().All())
            CheckCritter(C, Sim.Target(), Fresh);
    }

    // After each action, not each tick: walking every line is the costliest check, and a
    // broken line stays broken.
    void CheckLines() {
        if (!Started)
            return;
        std::unordered_set<uint64_t> Seen;
        for (const TCritter& C : Sim.Pop().All()) {
            if (Seen.insert(C.Genome.Key()).second)
                CheckLine(C);
        }
    }

    // From the seed at cycle 0 down to the critter's own genome, each step born later than the
    // one before and at most one byte inserted, deleted or changed.
    void CheckLine(const TCritter& C) {
        const auto Line = Sim.Ancestry()->Descent(C.Genome);
        Check(!Line.empty() && Line.size() <= Sim.Ancestry()->LiveNodes());
        Check(Line.front().Genome == TSimulation::kSeedGenome && Line.front().BornInCycle == 0);
        Check(Line.back().Genome == C.Genome.View());
        for (size_t Step = 1; Step < Line.size(); ++Step) {
            const std::string& Was = Line[Step - 1].Genome;
            const std::string& Is = Line[Step].Genome;
            Check(Line[Step].BornInCycle > Line[Step - 1].BornInCycle);
            Check(kelvor::fuzz::PlainDistance(Was, Is) <= 1);
        }
    }

    kelvor::TFixedMetricsTank Tank;
    TSimulation Sim;
    TFreshScores Fresh;
    bool Started = false;
    int64_t CritterCyclesLeft = kCritterCycles;
    size_t TargetBytesLeft = kTargetBytes;
    // What the counters must read: one cycle a tick, births only from ticks.
    int64_t Cycles = 0;
    int64_t Births = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    TReader In(Data, Size);
    TSession Session(In.Word());
    Session.Run(In);
    return 0;
}
