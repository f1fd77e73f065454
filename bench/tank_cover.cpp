// How deep into the labels the tank's picture reaches at the ceiling: for each pixel, how many
// labels newer than the newest one over it there are, and where the pixels lie that no label,
// or none of the newest so many, covers. The tank's painter must look at every label as long
// as any pixel is open, so this tells which pixels keep it looking and why.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "grown_population.h"
#include "tank_panel.h"
#include "window_fonts.h"

namespace kelvor::bench {
namespace {

// Pixels still free on each row, as a union-find that skips covered runs: each label costs
// its rows plus the pixels it newly covers.
class TFreeRow {
public:
    explicit TFreeRow(int Width) : Next(static_cast<size_t>(Width) + 1) {
        std::iota(Next.begin(), Next.end(), 0);
    }
    int FreeFrom(int X) {
        while (Next[X] != X) {
            Next[X] = Next[Next[X]];
            X = Next[X];
        }
        return X;
    }
    void Take(int X) { Next[X] = X + 1; }

private:
    std::vector<int> Next;
};

struct TCover {
    static constexpr int kNone = -1;
    int Width = 0;
    int Height = 0;
    std::vector<int> Rank;  // per pixel: labels newer than the newest over it, or kNone
};

TCover CoverOf(const TPop& Pop, int Width, int Height) {
    TCover Cover{Width, Height,
                 std::vector<int>(static_cast<size_t>(Width) * Height, TCover::kNone)};
    std::vector<TFreeRow> Rows(static_cast<size_t>(Height), TFreeRow(Width));
    const auto All = Pop.All();
    for (size_t Rank = 0; Rank < All.size(); ++Rank) {
        const TCritterLabel& L = All[All.size() - 1 - Rank].Label;
        const int X0 = std::clamp(L.Left, 0, Width);
        const int X1 = std::clamp(L.Left + L.Width, 0, Width);
        for (int Y = std::clamp(L.Top, 0, Height); Y < std::clamp(L.Top + L.Height, 0, Height);
             ++Y) {
            TFreeRow& Row = Rows[static_cast<size_t>(Y)];
            for (int X = Row.FreeFrom(X0); X < X1; X = Row.FreeFrom(X)) {
                Cover.Rank[static_cast<size_t>(Y) * Width + X] = static_cast<int>(Rank);
                Row.Take(X);
            }
        }
    }
    return Cover;
}

// Pixels no label among the newest Newest covers, and the farthest of them from a wall.
struct TOpen {
    double Pixels = 0;
    double FarthestFromWall = 0;
};

TOpen OpenAfter(const TCover& Cover, size_t Newest) {
    TOpen Open;
    for (int Y = 0; Y < Cover.Height; ++Y) {
        for (int X = 0; X < Cover.Width; ++X) {
            const int Rank = Cover.Rank[static_cast<size_t>(Y) * Cover.Width + X];
            if (Rank == TCover::kNone || static_cast<size_t>(Rank) >= Newest) {
                ++Open.Pixels;
                const int FromWall = std::min({X, Y, Cover.Width - 1 - X, Cover.Height - 1 - Y});
                Open.FarthestFromWall = std::max<double>(Open.FarthestFromWall, FromWall);
            }
        }
    }
    return Open;
}

// A million critters in the tank at its design size, cycled on at the ceiling for range(0)
// cycles after growing; each iteration is one cycle more, and the counters are averages over
// them: "open" pixels under no label at all and "wall" how far the farthest of them lies from a
// wall, "open_N" and "wall_N" the same for the pixels the newest N labels leave open, and
// "deepest" the most labels newer than the newest over some pixel.
void BM_TankCover(benchmark::State& State) {
    TTankPanel Panel;
    Panel.setTankFont(TahomaFont(10));
    Panel.resize(643, 344);
    TGrownSimulation Grown = GrowSimulation(1'000'000, Panel.tank());
    TSimulation& Sim = *Grown.Sim;
    for (int64_t I = 0; I < State.range(0); ++I) {
        Sim.Tick();
    }
    const size_t Depths[] = {16384, 65536, 262144};
    TOpen Uncovered;
    double Deepest = 0;
    std::vector<TOpen> After(std::size(Depths));
    for (auto _ : State) {
        Sim.Tick();
        const TCover Cover = CoverOf(Sim.Pop(), Panel.tank().Width(), Panel.tank().Height());
        const TOpen Here = OpenAfter(Cover, Sim.Pop().Count());
        Uncovered.Pixels += Here.Pixels;
        Uncovered.FarthestFromWall += Here.FarthestFromWall;
        Deepest += *std::max_element(Cover.Rank.begin(), Cover.Rank.end());
        for (size_t D = 0; D < std::size(Depths); ++D) {
            const TOpen Left = OpenAfter(Cover, Depths[D]);
            After[D].Pixels += Left.Pixels;
            After[D].FarthestFromWall += Left.FarthestFromWall;
        }
    }
    const double N = static_cast<double>(State.iterations());
    State.counters["open"] = Uncovered.Pixels / N;
    State.counters["wall"] = Uncovered.FarthestFromWall / N;
    State.counters["deepest"] = Deepest / N;
    for (size_t D = 0; D < std::size(Depths); ++D) {
        const std::string Newest = std::to_string(Depths[D]);
        State.counters[std::string("open_").append(Newest)] = After[D].Pixels / N;
        State.counters[std::string("wall_").append(Newest)] = After[D].FarthestFromWall / N;
    }
}
BENCHMARK(BM_TankCover)->Arg(0)->Arg(200)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelvor::bench
