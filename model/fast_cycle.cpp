#include "fast_cycle.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "cycle_rules.h"
#include "exact_fitness_sum.h"

namespace kelvor {

TCycleReport TFastCycle::RunCycle(TCycleWorld& World) {
    TCycleReport Report;
    AveragePhase(World, Report);
    BirthsPhase(World, Report);
    FeedAndSettleDeaths(World, Report);
    return Report;
}

void TFastCycle::AveragePhase(TCycleWorld& World, TCycleReport& Report) {
    World.Pop.UpdateFitness(Survey(World.Pop).FitnessSum);
    Report.AveFitness = World.Pop.AveFitness;
}

TPopSurvey TFastCycle::Survey(const TPop& Pop) {
    if (Pop.LastSurvey()) {
        return *Pop.LastSurvey();
    }
    // Pieces pay once each is large enough to outweigh waking a thread for it; below that, one
    // plain pass in order.
    constexpr size_t kPiece = 65536;
    const std::span<const TCritter> Critters = Pop.All();
    if (Critters.size() < 2 * kPiece || Workers.Count() == 1) {
        return TCycleRules().Survey(Pop);
    }
    struct TPiece {
        size_t Begin = 0;
        TExactFitnessSum Sum;
        double Best = 0.0;
        size_t BestAt = 0;
    };
    std::vector<TPiece> Pieces;
    std::mutex Lock;
    Workers.ForEachPiece(Critters.size(), kPiece, [&](size_t Begin, size_t End) {
        TPiece Piece{Begin, {}, Critters[Begin].Fitness, Begin};
        for (size_t I = Begin; I < End; ++I) {
            const double F = Critters[I].Fitness;
            Piece.Sum.Add(F);
            if (F > Piece.Best) {
                Piece.Best = F;
                Piece.BestAt = I;
            }
        }
        const std::lock_guard Guard(Lock);
        Pieces.push_back(Piece);
    });
    std::sort(Pieces.begin(), Pieces.end(),
              [](const TPiece& A, const TPiece& B) { return A.Begin < B.Begin; });
    TExactFitnessSum Sum;
    for (const TPiece& Piece : Pieces) {
        Sum.Merge(Piece.Sum);
    }
    // Fitness that is not a plain multiple of one half (only a test makes such a value, NaN
    // among them) is surveyed again in order, as the rules do.
    if (!Sum.IsExact(Critters.size())) {
        return TCycleRules().Survey(Pop);
    }
    TPopSurvey S;
    S.Count = Critters.size();
    S.FitnessSum = Sum.Sum();
    for (const TPiece& Piece : Pieces) {
        // A later piece has the best only when it beats the earlier ones: ties go to the oldest.
        if (&Piece == &Pieces.front() || Piece.Best > S.BestFitness) {
            S.BestFitness = Piece.Best;
            S.OldestOfTheBest = Piece.BestAt;
        }
    }
    return S;
}

void TFastCycle::BirthsPhase(TCycleWorld& World, TCycleReport& Report) {
    TPop& Pop = World.Pop;
    const TEnvironment Env = World.Environment();
    const size_t N = Pop.Count();
    const double Threshold = World.BirthEnergy;
    Unscored.clear();
    // Read through the const view: a change, which forgets the population's survey, is made
    // only for a breeder.
    const TPop& Living = Pop;
    const auto Breed = [&](size_t I) {
        TCritter& C = Pop.Items(I);
        C.Energy = C.Energy / 2;
        if (Pop.BreedUnscored(I, Env)) {
            Unscored.push_back(static_cast<uint32_t>(Pop.Count() - 1));
        }
        ++World.Births;
        Report.AnyBirth = true;
    };
    // The count changes only with a birth, so the ceiling is looked at before each.
    if (Pop.TakeBreeders(Threshold, Breeders)) {
        // The last cycle's pass noted who has the energy, and nothing has changed since.
        // Breeders are a few in a hundred, too far apart for the memory to see them coming:
        // each one's record is asked for a few breeders ahead, and its genome, which a birth
        // reads and shares, once the record is there.
        constexpr size_t kRecordAhead = 8;
        constexpr size_t kGenomeAhead = 4;
        const size_t Count = Breeders.size();
        for (size_t K = 0; K < Count; ++K) {
            if (Pop.Count() >= World.MaxPopulation) {
                break;
            }
            const TCritter* const Critters = Living.All().data();
            if (K + kRecordAhead < Count) {
                __builtin_prefetch(Critters + Breeders[K + kRecordAhead], 1);
            }
            if (K + kGenomeAhead < Count) {
                Critters[Breeders[K + kGenomeAhead]].Genome.Prefetch();
            }
            Breed(Breeders[K]);
        }
    } else {
        // Between births the next breeder is looked for in a plain loop over the energies. A
        // birth may move the storage, so the critters are looked up again after each.
        for (size_t I = 0; Pop.Count() < World.MaxPopulation; ++I) {
            const std::span<const TCritter> Critters = Living.All();
            while (I < N && !(Critters[I].Energy >= Threshold)) {
                ++I;
            }
            if (I == N) {
                break;
            }
            Breed(I);
        }
    }
    if (Report.AnyBirth) {
        ScoreNewborns(World, N);
        Report.AveFitness = Pop.AveFitness;
    }
}

void TFastCycle::ScoreNewborns(TCycleWorld& World, size_t FirstNewborn) {
    TPop& Pop = World.Pop;
    const std::span<TCritter> Critters = Pop.All();
    const std::span<const uint32_t> Newborns(Unscored);
    // Waking the other threads pays only for pieces of a few thousand steps of the distance: a
    // step is a genome byte against 64 bytes of target.
    const size_t TargetWords = World.Scorer.Target().size() / 64 + 1;
    const size_t MinPiece = std::max<size_t>(1, 2048 / TargetWords);
    CycleWorkers.ForEachPiece(Newborns.size(), MinPiece, [&](size_t Begin, size_t End) {
        for (size_t K = Begin; K < End; ++K) {
            Critters[Newborns[K]].CalcFitness(World.Scorer);
        }
    });
    // The average after each birth takes in one more critter, last in index order; the last
    // of them is what the phase leaves.
    double Sum = Pop.FitnessSum();
    for (size_t I = FirstNewborn; I < Critters.size(); ++I) {
        Sum += Critters[I].Fitness;
    }
    Pop.UpdateFitness(Sum);
}

namespace {

// An old critter dies of its age when the real its draw maps to is above kAgeDeathDraw. That
// real is the output over 2^32, exactly, so the same test is one of the output itself.
constexpr uint32_t kAgeDeathOutput = static_cast<uint32_t>(kAgeDeathDraw * 4294967296.0);
static_assert(TRandom::RealOf(kAgeDeathOutput) == kAgeDeathDraw &&
                  TRandom::RealOf(kAgeDeathOutput + 1) > kAgeDeathDraw,
              "the age draw's limit should be a whole output");

// Whether a critter just fed starves, and whether it draws for its age: only an old one that
// does not starve draws.
bool Starves(const TCritter& C) {
    return !(C.Energy >= 0.0);
}
bool DrawsForAge(const TCritter& C) {
    return !Starves(C) && C.Age > kOldAge;
}

// What feeding and moving a critter reads besides the critter and its draws, held in values:
// a critter's one-byte fields may alias anything, so each write to one would otherwise fetch
// these again.
struct TFeeding {
    TFeedingDraws::TView Drawn;
    int32_t TankWidth;
    int32_t TankHeight;
    double Average;
    double Share;
};

// How many records ahead of the feeding the sweep asks for: at a million critters the
// memory does not see a sweep that goes down a block and then on to the block before soon
// enough by itself.
constexpr size_t kFeedAhead = 16;

// Feeds and moves Living[Begin..End), newest first as the settling meets them (one stream
// down through memory), and returns how many of them draw for their age. With and without
// selection the loops differ only in the energy term, which each form knows from the start.
template <bool Selection>
size_t FeedBlock(TCritter* Living, size_t Begin, size_t End, const TFeeding Feeding) {
    size_t Drawing = 0;
    for (size_t I = End; I-- > Begin;) {
        TCritter& C = Living[I];
        // The records a few critters on are asked for now; the sweep meets them by the time
        // they are there. (Past the first record the address is only a hint, never read.)
        __builtin_prefetch(reinterpret_cast<const void*>(reinterpret_cast<uintptr_t>(&C) -
                                                         kFeedAhead * sizeof(TCritter)),
                           1);
        const double Term = EnergyTerm(Selection, C.Fitness, Feeding.Average, Feeding.Share);
        C.Feed(FeedingAmount(Term, Feeding.Drawn.Luck(I)));
        C.MoveBy(Feeding.Drawn.StepY(I), Feeding.Drawn.StepX(I), Feeding.TankWidth,
                 Feeding.TankHeight);
        Drawing += DrawsForAge(C);
    }
    return Drawing;
}

// Where a block's settling leaves the sweep: the next free slot, and how many survivors and
// breeders it noted.
struct TSettled {
    size_t Free;
    size_t Surviving;
    size_t Breeding;
};

// Settles Living[Begin..End), fed and moved, newest first: a critter that starves dies, and
// one that draws for its age takes the next of AgeDraw's outputs; a survivor moves into
// Slots[Free - 1], the slot the one before it left, and its fitness and (if it can breed)
// its slot are noted. With LastLeft the one critter settled is the last one left, which is
// never taken. Everything the loop changes is held in values of its own: a critter's
// one-byte fields may alias anything, so each write to one would otherwise store and fetch
// them again.
template <bool LastLeft = false>
TSettled SettleBlock(TCritter* Slots, TCritter* Living, size_t Begin, size_t End, size_t Free,
                     const uint32_t* AgeDraw, double BirthEnergy, double* Survivors,
                     uint32_t* BreederSlots) {
    size_t Surviving = 0;
    size_t Breeding = 0;
    TCritter* To = Slots + Free;  // the slot the last survivor took
    for (TCritter* C = Living + End; C != Living + Begin;) {
        --C;
        const bool Draws = DrawsForAge(*C);
        const bool Dies = Starves(*C) | (Draws & (*AgeDraw > kAgeDeathOutput));
        AgeDraw += Draws;
        if (Dies && !LastLeft) {
            const TGenome Gone = std::move(C->Genome);
            continue;
        }
        --Free;
        --To;
        const double Fitness = C->Fitness;
        const double Energy = C->Energy;
        if (To != C) {
            C->MoveIntoEmpty(*To);
        }
        Survivors[Surviving++] = Fitness;
        // Whom the next births phase breeds, unless something changes before it.
        BreederSlots[Breeding] = static_cast<uint32_t>(Free);
        Breeding += Energy >= BirthEnergy;
    }
    return {Free, Surviving, Breeding};
}

// The last of Values at least as large as every other and as Best, if there is one: the
// best survivor of a block as a survey newest first keeps it, a tie going to the later one
// met. A value that is no number is never the best.
std::optional<size_t> LastOfTheBest(std::span<const double> Values, double Best) {
    // Four running maxima, two to a register, so that no comparison waits for the last.
    using TPair = double __attribute__((vector_size(16)));
    constexpr double kNone = -std::numeric_limits<double>::infinity();
    TPair Low = {kNone, kNone};
    TPair High = {kNone, kNone};
    size_t K = 0;
    for (; K + 4 <= Values.size(); K += 4) {
        TPair A;
        TPair B;
        std::memcpy(&A, Values.data() + K, sizeof A);
        std::memcpy(&B, Values.data() + K + 2, sizeof B);
        Low = A > Low ? A : Low;
        High = B > High ? B : High;
    }
    double Most = kNone;
    for (const double V : {Low[0], Low[1], High[0], High[1]}) {
        Most = V > Most ? V : Most;
    }
    for (; K < Values.size(); ++K) {
        Most = Values[K] > Most ? Values[K] : Most;
    }
    if (!(Most >= Best)) {
        return std::nullopt;
    }
    for (size_t At = Values.size(); At-- > 0;) {
        if (Values[At] == Most) {
            return At;
        }
    }
    return std::nullopt;
}

}  // namespace

void TFastCycle::FeedAndSettleDeaths(TCycleWorld& World, TCycleReport& Report) {
    TPop& Pop = World.Pop;
    const size_t N = Pop.Count();
    Report.Fed = N;
    Draws.Take(World.Random, N);
    const TFeeding Feeding{Draws.View(), World.Tank.Width(), World.Tank.Height(), Pop.AveFitness,
                           FoodShare(World.Food, N)};
    const auto FeedOne = World.Selection ? FeedBlock<true> : FeedBlock<false>;
    const std::span<TCritter> Slots = Pop.Slots();
    TCritter* const Living = Slots.data() + Pop.FirstLiving();

    // Survivors fill the slots from the end down; the next one takes Slots[Free - 1], and one
    // that dies leaves the slot to the next. The survivors are surveyed as they are settled,
    // for the next cycle's average and for whoever reads the population before then. Newest
    // first, a tie goes to the later one met. (A fitness that is no number leaves the survey
    // unkept, whatever it made of the best.)
    size_t Free = Slots.size();
    TExactFitnessSum Sum;
    double Best = -std::numeric_limits<double>::infinity();
    size_t BestSlot = Slots.size();
    // The fitness of a block's survivors is summed, and their best found, once the block is
    // settled: the K-th survivor of a block took the K-th slot down from where the block began.
    std::array<double, kSettleBlock> Survivors;
    size_t Surviving = 0;
    size_t BlockFree = Free;
    const double BirthEnergy = World.BirthEnergy;
    std::array<uint32_t, kSettleBlock> BreederSlots;
    size_t Breeding = 0;
    Breeders.clear();
    const auto KeepBlock = [&] {
        const std::span<const double> Block(Survivors.data(), Surviving);
        Sum.AddAll(Block);
        if (const std::optional<size_t> K = LastOfTheBest(Block, Best)) {
            Best = Block[*K];
            BestSlot = BlockFree - 1 - *K;
        }
        Surviving = 0;
        BlockFree = Free;
        Breeders.insert(Breeders.end(), BreederSlots.begin(), BreederSlots.begin() + Breeding);
        Breeding = 0;
    };
    const auto Settled = [&](const TSettled& Block) {
        Free = Block.Free;
        Surviving = Block.Surviving;
        Breeding = Block.Breeding;
        KeepBlock();
    };

    // Critters 1 and up are settled in blocks, newest first. A block is fed and moved first,
    // which tells which of its critters starve and which are old enough to draw for their
    // age; their draws are the next outputs in the order the deaths phase meets them, taken
    // at once; then the block is settled from those, a critter after another. Only critter 0
    // can be the last one left, which is never taken, so it alone is settled on its own. The
    // draws' room has one more, never drawn, that a critter which does not draw reads and
    // leaves.
    std::array<uint32_t, kSettleBlock + 1> AgeDraws{};
    size_t Unsettled = N;  // critters 0..Unsettled-1 are still in their slots
    try {
        while (Unsettled > 1) {
            const size_t End = Unsettled;
            const size_t Begin = End - std::min(End - 1, kSettleBlock);
            const size_t Drawing = FeedOne(Living, Begin, End, Feeding);
            World.Random.NextOutputs(std::span(AgeDraws.data(), Drawing));
            Unsettled = Begin;
            Settled(SettleBlock(Slots.data(), Living, Begin, End, Free, AgeDraws.data(),
                                BirthEnergy, Survivors.data(), BreederSlots.data()));
        }
        if (Unsettled == 1) {
            FeedOne(Living, 0, 1, Feeding);
            // The last critter left is never taken, and draws nothing.
            const bool LastLeft = Free == Slots.size();
            const size_t Drawing = !LastLeft && DrawsForAge(Living[0]);
            World.Random.NextOutputs(std::span(AgeDraws.data(), Drawing));
            Unsettled = 0;
            const auto Settle = LastLeft ? SettleBlock<true> : SettleBlock<false>;
            Settled(Settle(Slots.data(), Living, 0, 1, Free, AgeDraws.data(), BirthEnergy,
                           Survivors.data(), BreederSlots.data()));
        }
    } catch (...) {
        // A draw that fails (only a scripted source can) leaves the critters not yet settled
        // in place, fed and moved or not: the population is whole, if not swept.
        for (size_t J = Unsettled; J-- > 0;) {
            --Free;
            if (&Slots[Free] != &Living[J]) {
                Slots[Free] = std::move(Living[J]);
            }
        }
        Pop.SetFirstLiving(Free);
        throw;
    }
    Pop.SetFirstLiving(Free);
    // The breeders were noted by their slots, newest first: the next cycle breeds them by
    // index, oldest first.
    std::reverse(Breeders.begin(), Breeders.end());
    for (uint32_t& Slot : Breeders) {
        Slot -= static_cast<uint32_t>(Free);
    }
    KeepSurvey(Pop, Sum, Best, BestSlot, BirthEnergy);
}

void TFastCycle::KeepSurvey(TPop& Pop, const TExactFitnessSum& Sum, double Best, size_t BestSlot,
                            double BirthEnergy) {
    TPopSurvey Survey;
    Survey.Count = Pop.Count();
    // Fitness that is not a plain multiple of one half (only a test makes such a value) leaves
    // the next survey to a pass in index order.
    if (!Sum.IsExact(Survey.Count)) {
        return;
    }
    Survey.FitnessSum = Sum.Sum();
    if (Survey.Count > 0) {
        Survey.BestFitness = Best;
        Survey.OldestOfTheBest = BestSlot - Pop.FirstLiving();
    }
    Pop.KeepSurvey(Survey, BirthEnergy, Breeders);
}

void TFastCycle::Rescore(TPop& Pop, const TTargetScorer& Scorer) {
    const std::span<TCritter> Critters = Pop.All();
    Workers.ForEachPiece(Critters.size(), 4096, [&](size_t Begin, size_t End) {
        // Critters that share a genome are mostly scored once a piece: a small table of the
        // genomes last scored, by key, in a fixed room (a genome it has forgotten is only
        // scored again, to the same value).
        constexpr size_t kRoom = 4096;
        struct TScored {
            uint64_t Key = 0;
            double Fitness = 0.0;
        };
        std::vector<TScored> Scored(kRoom);
        for (size_t I = Begin; I < End; ++I) {
            TCritter& C = Critters[I];
            const uint64_t Key = C.Genome.Key();
            TScored& Slot = Scored[(Key * 0x9E3779B97F4A7C15u) >> 52];  // 12 bits: kRoom
            if (Slot.Key != Key || Key == 0) {
                Slot = {Key, Scorer.Fitness(C.Genome.View())};
            }
            C.Fitness = Slot.Fitness;
        }
    });
}

}  // namespace kelvor
