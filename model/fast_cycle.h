#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "cycle.h"
#include "exact_fitness_sum.h"
#include "feeding_draws.h"
#include "workers.h"

namespace kelvor {

// The cycle with the rules' results in less time:
// - newborns with a genome of their own are scored after the births phase, side by side on
//   two threads, and the average takes them in, in index order, once they are: a long target
//   makes each score costly;
// - feeding and deaths in one pass over memory, which is what a cycle at a million critters
//   is bound by. Feeding draws three outputs per critter in index order before the deaths
//   phase draws at all, so they are taken first as one block; then one pass from the newest
//   critter down, a block of a few hundred at a time, feeds and moves them from their outputs
//   and settles their deaths, in the order the deaths phase meets them: the block's age
//   draws, which feeding it tells the number of, are taken at once too. Survivors slide
//   towards the end of the storage;
// - the same pass surveys the survivors (their fitness summed exactly, the best of them), so
//   the next cycle's average and the read-outs between take no pass of their own. Only after
//   something else changed the population is it surveyed again, on every core, in pieces.
class TFastCycle final : public TCycleEngine {
public:
    // Threads: how many rescore the population side by side after a target change (0: every
    // core the process may use). The newborns of a cycle are scored on at most
    // kCycleThreads of them: a cycle's few thousand new genomes take a fraction of a
    // millisecond, and more threads only add the waking of each.
    explicit TFastCycle(unsigned Threads = 0)
        : Workers(Threads), CycleWorkers(std::min(Workers.Count(), kCycleThreads)) {}
    static constexpr unsigned kCycleThreads = 2;

    TCycleReport RunCycle(TCycleWorld& World) override;
    // On every core, and each genome once however many critters carry it.
    void Rescore(TPop& Pop, const TTargetScorer& Scorer) override;
    // On every core: the sum is taken in pieces, exactly, which is the sum in index order.
    TPopSurvey Survey(const TPop& Pop) override;

private:
    void AveragePhase(TCycleWorld& World, TCycleReport& Report);
    void BirthsPhase(TCycleWorld& World, TCycleReport& Report);
    void ScoreNewborns(TCycleWorld& World, size_t FirstNewborn);
    void FeedAndSettleDeaths(TCycleWorld& World, TCycleReport& Report);
    void KeepSurvey(TPop& Pop, const TExactFitnessSum& Sum, double Best, size_t BestSlot,
                    double BirthEnergy);

    TWorkers Workers;
    TWorkers CycleWorkers;
    // Kept between cycles only to spare the allocations.
    std::vector<uint32_t> Unscored;  // newborns with a genome of their own
    std::vector<uint32_t> Breeders;  // the survivors with the energy to breed, by index
    TFeedingDraws Draws;
    // The deaths are settled a block of critters at a time, which stays in the nearest cache.
    static constexpr size_t kSettleBlock = 512;
};

}  // namespace kelvor
