#include "grown_population.h"

#include <unistd.h>

#include <cstdio>
#include <limits>
#include <string>

namespace kelvor::bench {

size_t ResidentBytes() {
    std::FILE* Statm = std::fopen("/proc/self/statm", "r");
    if (Statm == nullptr) {
        return 0;
    }
    unsigned long Pages = 0, Resident = 0;
    const int Read = std::fscanf(Statm, "%lu %lu", &Pages, &Resident);
    std::fclose(Statm);
    return Read == 2 ? Resident * static_cast<size_t>(sysconf(_SC_PAGESIZE)) : 0;
}

TGrownSimulation GrowSimulation(size_t Count, const TTank& Tank, uint32_t Seed, bool Ancestry) {
    const size_t Before = ResidentBytes();
    TGrownSimulation Grown;
    Grown.Sim = std::make_unique<TSimulation>(Seed);
    TSimulation& Sim = *Grown.Sim;
    Sim.AttachTank(Tank);
    if (Ancestry) {
        Sim.TrackAncestry();
    }
    Sim.AddSeedCritter();
    // The population settles at about 0.85 of the food; the ceiling needs the most there is.
    const bool Ceiling = Count >= TSimulation::MaxPopulation;
    const std::string Food = Ceiling ? std::to_string(std::numeric_limits<int32_t>::max())
                                     : std::to_string(Count * 6 / 5);
    Sim.ChangeFoodText(Food);
    const size_t Enough = Ceiling ? Count * 95 / 100 : Count * 9 / 10;
    while (Sim.Pop().Count() < Enough && Sim.Cycles() < 5000) {
        Sim.Tick();
    }
    // A few cycles more, so that ages, deaths and births are those of a living population.
    for (int I = 0; I < 40; ++I) {
        Sim.Tick();
    }
    Grown.ResidentBytesGrowth = ResidentBytes() - Before;
    return Grown;
}

}  // namespace kelvor::bench
