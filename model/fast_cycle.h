#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "cycle.h"
#include "feeding_draws.h"
#include "workers.h"

namespace kelvor {

// The cycle with the rules' results in less time:
// - the average fitness summed on every core, in pieces, exactly;
// - newborns with a genome of their own are scored after the births phase, side by side on
//   every core, and the average takes them in, in index order, once they are: a long target
//   makes each score costly;
// - feeding and deaths in one pass over memory, which is what a cycle at a million critters
//   is bound by. Feeding draws three outputs per critter in index order before the deaths
//   phase draws at all, so they are taken first as one block; then one pass from the newest
//   critter down feeds and moves each from its outputs and settles its death at once, in the
//   order the deaths phase meets them. Survivors slide towards the end of the storage.
class TFastCycle final : public TCycleEngine {
public:
    // Threads: how many score newborns side by side (0: every core).
    explicit TFastCycle(unsigned Threads = 0) : Workers(Threads) {}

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

    TWorkers Workers;
    // Kept between cycles only to spare the allocations.
    std::vector<uint32_t> Unscored;  // newborns with a genome of their own
    TFeedingDraws Draws;
};

}  // namespace kelvor
