/*
 * Checks that the history of a run stays within a fixed size while still accounting for each cycle
 * and each event. The samples are computed from the cycle number alone, so a bucket can be checked
 * by computing its cycles again instead of storing the series. Marks are handed over before the
 * sample of their cycle, and they merge as the buckets that hold them merge. The last test leaves
 * the made-up series and compares a sample of a live simulation with figures worked out from its
 * critters.
 */
#include "model/run_history.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "model/fitness.h"
#include "model/fixed_metrics_tank.h"
#include "model/simulation.h"

namespace kelvor {
namespace {

// A series whose values go up and down, so that a bucket's least, mean and most all differ.
TRunSample SampleAt(int64_t Cycle) {
    // Cycle 10 gives 1.5, 0, 1067 and 17. All values are whole or halves, which a double holds
    // exactly, so sums agree whatever the order of adding, and the checks can ask for equality.
    return {Cycle,
            static_cast<double>(Cycle % 7) / 2,
            static_cast<double>(Cycle % 5),
            1000 + (Cycle * 37) % 101,
            17 + Cycle / 100,
            0,
            0,
            "",
            std::nullopt};
}

// Counts from cycle 0, so 5 cycles end with cycle 4.
TRunHistory Recorded(int64_t Cycles, size_t MaxBuckets = TRunHistory::kMaxBuckets) {
    TRunHistory History(MaxBuckets);
    for (int64_t Cycle = 0; Cycle < Cycles; ++Cycle) {
        History.Record(SampleAt(Cycle));
    }
    return History;
}

using ERunEvent = TRunEvent::EKind;

TRunMark MarkAt(ERunEvent Kind, int64_t Cycle, std::string Target = "", int32_t Food = 0) {
    TRunMark Mark;
    Mark.Kind = Kind;
    Mark.Cycle = Cycle;
    // Has to come before the next line, which moves the text out of the parameter.
    Mark.TargetLength = static_cast<int64_t>(Target.size());
    Mark.Target = std::move(Target);
    Mark.Food = Food;
    return Mark;
}

// Every bucket against the series itself over the cycles it says it covers, and the buckets
// one after another over the whole run without a gap.
void ExpectBucketsSummariseTheSeries(const TRunHistory& History) {
    // The cycle at which the next bucket has to begin. It moves to one past each bucket's end, so
    // a gap or an overlap fails at the bucket where it occurs.
    int64_t Next = History.First().Cycle;
    uint64_t Samples = 0;
    for (const TRunHistory::TBucket& B : History.Buckets()) {
        ASSERT_EQ(B.FirstCycle, Next);
        // The series has one sample per cycle, so cycles 4 to 6 must count 3. This also keeps the
        // divisor below from being 0.
        ASSERT_EQ(B.Samples, static_cast<uint64_t>(B.LastCycle - B.FirstCycle + 1));
        // The starting limits lie far outside the series, whose populations run from 1000 to 1100,
        // so the first sample replaces them.
        double AvgSum = 0, AvgMin = 1e9, AvgMax = -1e9, PopMin = 1e9, PopMax = -1e9;
        double BestSum = 0, BestMax = -1e9, PopSum = 0;
        for (int64_t Cycle = B.FirstCycle; Cycle <= B.LastCycle; ++Cycle) {
            const TRunSample S = SampleAt(Cycle);
            AvgSum += S.AveFitness;
            AvgMin = std::min(AvgMin, S.AveFitness);
            AvgMax = std::max(AvgMax, S.AveFitness);
            BestSum += S.BestFitness;
            BestMax = std::max(BestMax, S.BestFitness);
            PopSum += static_cast<double>(S.Population);
            PopMin = std::min(PopMin, static_cast<double>(S.Population));
            PopMax = std::max(PopMax, static_cast<double>(S.Population));
        }
        const auto N = static_cast<double>(B.Samples);
        ASSERT_EQ(B.Mean(B.Avg), AvgSum / N) << B.FirstCycle;
        ASSERT_EQ(B.Avg.Min, AvgMin) << B.FirstCycle;
        ASSERT_EQ(B.Avg.Max, AvgMax) << B.FirstCycle;
        ASSERT_EQ(B.Mean(B.Best), BestSum / N) << B.FirstCycle;
        ASSERT_EQ(B.Best.Max, BestMax) << B.FirstCycle;
        ASSERT_EQ(B.Mean(B.Population), PopSum / N) << B.FirstCycle;
        ASSERT_EQ(B.Population.Min, PopMin) << B.FirstCycle;
        ASSERT_EQ(B.Population.Max, PopMax) << B.FirstCycle;
        // A target's length is not averaged: the bucket keeps that of its last cycle.
        ASSERT_EQ(B.TargetLength, SampleAt(B.LastCycle).TargetLength) << B.FirstCycle;
        Next = B.LastCycle + 1;
        Samples += B.Samples;
    }
    EXPECT_EQ(Next, History.Latest().Cycle + 1);
    EXPECT_EQ(Samples, History.SamplesRecorded());
}

TEST(RunHistory, AMillionCyclesStayWithinTheBoundFromFirstToLast) {
    const TRunHistory History = Recorded(1'000'000);
    EXPECT_LE(History.Buckets().size(), TRunHistory::kMaxBuckets);
    // Halving leaves at least half the bound: the chart keeps its resolution.
    EXPECT_GE(History.Buckets().size(), TRunHistory::kMaxBuckets / 2);
    // At 512 samples a bucket, a million cycles need 1954 buckets, the last holding only 64
    // samples. At 256 they would need 3907.
    EXPECT_EQ(History.SamplesPerBucket(), 512u);
    EXPECT_EQ(History.First().Cycle, 0);
    EXPECT_EQ(History.Latest().Cycle, 999'999);
    EXPECT_EQ(History.Latest().Population, SampleAt(999'999).Population);
    EXPECT_EQ(History.Buckets().front().FirstCycle, 0);
    EXPECT_EQ(History.Buckets().back().LastCycle, 999'999);
    ExpectBucketsSummariseTheSeries(History);
}

TEST(RunHistory, BucketsMergePairwiseAsTheRunDoubles) {
    struct TCase {
        int64_t Cycles;
        size_t MaxBuckets;
        std::vector<std::pair<int64_t, int64_t>> Spans;
    };
    // With a bound of 4, the fifth sample finds four full buckets; they merge into 0-1 and 2-3,
    // and the sample opens a new one. With a bound of 3, the fourth sample merges 0 and 1, leaves
    // 2 alone, and then joins it to make 2-3.
    const TCase Cases[] = {
        {1, 4, {{0, 0}}},
        {4, 4, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        {5, 4, {{0, 1}, {2, 3}, {4, 4}}},
        {10, 4, {{0, 3}, {4, 7}, {8, 9}}},
        {17, 4, {{0, 7}, {8, 15}, {16, 16}}},
        // An odd bound leaves the last bucket of a halving short until it fills.
        {4, 3, {{0, 1}, {2, 3}}},
        {7, 3, {{0, 3}, {4, 6}}},
    };
    for (const TCase& Case : Cases) {
        const TRunHistory History = Recorded(Case.Cycles, Case.MaxBuckets);
        std::vector<std::pair<int64_t, int64_t>> Spans;
        for (const TRunHistory::TBucket& B : History.Buckets()) {
            Spans.push_back({B.FirstCycle, B.LastCycle});
        }
        EXPECT_EQ(Spans, Case.Spans) << Case.Cycles << " cycles, " << Case.MaxBuckets;
        ExpectBucketsSummariseTheSeries(History);
    }
}

TEST(RunHistory, MarksOfAKindMergeWithinABucketAndStayInOrder) {
    TRunHistory History(4);
    History.Record(SampleAt(0));
    // Given before the sample of cycle 1, just as an edit takes effect before its cycle runs.
    History.Mark(MarkAt(ERunEvent::Target, 1, "Zuppel was wrong"));
    History.Mark(MarkAt(ERunEvent::Food, 1, "", 8));
    History.Mark(MarkAt(ERunEvent::Target, 1, "Zuppel was wron"));  // a held key
    History.Mark(MarkAt(ERunEvent::Food, 1, "", 800));
    History.Record(SampleAt(1));
    History.Mark(MarkAt(ERunEvent::Plague, 2));
    History.Record(SampleAt(2));
    History.Mark(MarkAt(ERunEvent::Food, 3, "", 80));
    {
        const auto Marks = History.Marks();
        // Six marks went in. The two targets and the first two foods of cycle 1 merged, although
        // marks of the other kind came in between.
        ASSERT_EQ(Marks.size(), 4u);
        EXPECT_EQ(Marks[0].Kind, ERunEvent::Target);
        EXPECT_EQ(Marks[0].Merged, 2u);
        EXPECT_EQ(Marks[0].Target, "Zuppel was wron");
        EXPECT_EQ(Marks[0].TargetLength, 15);
        EXPECT_EQ(Marks[1].Kind, ERunEvent::Food);
        EXPECT_EQ(Marks[1].Food, 800);
        EXPECT_EQ(Marks[2].Kind, ERunEvent::Plague);
        EXPECT_EQ(Marks[3].Food, 80);
    }
    // The fifth sample halves the four buckets: cycles 0-1 and 2-3 share one each, and the
    // food changes of cycles 1 and 3 still fall in different ones.
    History.Record(SampleAt(3));
    History.Mark(MarkAt(ERunEvent::Food, 4, "", 120));
    History.Record(SampleAt(4));
    ASSERT_EQ(History.SamplesPerBucket(), 2u);
    // The buckets are now 0-1, 2-3 and 4, so the three food marks of cycles 1, 3 and 4 still lie
    // apart, next to one target and one plague.
    ASSERT_EQ(History.Marks().size(), 5u);
    EXPECT_EQ(History.Marks()[3].Merged, 1u);
    // The ninth halves them again, into cycles 0-3 and 4-7: the food changes of cycles 1
    // and 3 become one that spans both, with the later one's food.
    for (int64_t Cycle = 5; Cycle <= 8; ++Cycle) {
        History.Record(SampleAt(Cycle));
    }
    const auto Marks = History.Marks();
    ASSERT_EQ(Marks.size(), 4u);
    EXPECT_EQ(Marks[0].Kind, ERunEvent::Target);
    const TRunMark& Food = Marks[1];
    EXPECT_EQ(Food.Kind, ERunEvent::Food);
    EXPECT_EQ(Food.Cycle, 1);
    EXPECT_EQ(Food.LastCycle, 3);
    // Two changes in cycle 1 and one in cycle 3. The merged mark keeps its first cycle as its
    // place, so it still stands before the plague of cycle 2 although it reaches past it.
    EXPECT_EQ(Food.Merged, 3u);
    EXPECT_EQ(Food.Food, 80);
    EXPECT_EQ(Marks[2].Kind, ERunEvent::Plague);
    EXPECT_EQ(Marks[3].Cycle, 4);
    EXPECT_EQ(Marks[3].Food, 120);
}

TEST(RunHistory, AnEventEveryCycleForAMillionCyclesStaysBoundedAndInOrder) {
    TRunHistory History;
    const ERunEvent Kinds[] = {ERunEvent::Target, ERunEvent::Food, ERunEvent::Plague};
    History.Record(SampleAt(0));
    for (int64_t Cycle = 1; Cycle < 1'000'000; ++Cycle) {
        History.Mark(MarkAt(Kinds[Cycle % 3], Cycle, std::string(200, 'x'), 80));
        History.Record(SampleAt(Cycle));
    }
    const auto Marks = History.Marks();
    // A bucket holds at most one mark of each of the three kinds; the one more leaves room for
    // marks whose sample has not arrived yet.
    EXPECT_LE(Marks.size(), 3 * (TRunHistory::kMaxBuckets + 1));
    uint64_t Events = 0;
    for (size_t I = 0; I < Marks.size(); ++I) {
        // The stored text is cut to a fixed number of bytes, while the length beside it still
        // tells the full 200.
        EXPECT_LE(Marks[I].Target.size(), TRunHistory::kMarkTargetBytes);
        EXPECT_EQ(Marks[I].TargetLength, 200);
        EXPECT_LE(Marks[I].Cycle, Marks[I].LastCycle);
        if (I > 0) {
            ASSERT_LE(Marks[I - 1].Cycle, Marks[I].Cycle) << I;
        }
        Events += Marks[I].Merged;
    }
    // Cycles 1 to 999,999 bring one event each, so merging must add up the counts and lose none.
    EXPECT_EQ(Events, 999'999u);
    EXPECT_EQ(Marks.front().Cycle, 1);
    // The last mark need not reach furthest, as marks are ordered by their first cycle. In the
    // final bucket the target mark runs from 999,936 to 999,999, while the plague mark starts
    // later, at 999,938, and ends at 999,998.
    EXPECT_EQ(
        std::max_element(Marks.begin(), Marks.end(),
                         [](const auto& A, const auto& B) { return A.LastCycle < B.LastCycle; })
            ->LastCycle,
        999'999);
}

TEST(RunHistory, SampleOfTheSimulationIsTheMeanAndBestOfTheLiving) {
    // Declared before the simulation, so it is destroyed after it.
    TFixedMetricsTank Tank;
    TSimulation Sim(7);
    Sim.AttachTank(Tank);
    TRunSample Empty = SampleOf(Sim);
    EXPECT_EQ(Empty.Population, 0);
    // With nobody alive the average is a plain 0 and not the result of dividing by 0.
    EXPECT_EQ(Empty.AveFitness, 0.0);
    EXPECT_EQ(Empty.TargetLength, 17);
    const std::vector<std::string> Genomes = {"a", "Zuppel", "Zuppel was wrong.", "xyzzy"};
    for (const std::string& Genome : Genomes) {
        Sim.AddCritter(Genome, 1.0);
    }
    for (int I = 0; I < 3; ++I) {
        Sim.Tick();
    }
    // Worked out after the ticks from whoever is alive then, since births and deaths may have
    // changed the four critters added above.
    double Sum = 0, Best = -1e9;
    for (const TCritter& C : Sim.Pop().All()) {
        // Scores the genome afresh instead of reading the critter's stored fitness, so a stale
        // stored value would show up as a difference.
        const double F = Fitness(C.Genome.Str(), Sim.Target());
        Sum += F;
        Best = std::max(Best, F);
    }
    const TRunSample S = SampleOf(Sim);
    EXPECT_EQ(S.Cycle, 3);
    EXPECT_EQ(S.Population, static_cast<int64_t>(Sim.Pop().Count()));
    // An exact comparison of doubles. If no critter were left, the division would give NaN, which
    // equals nothing, and the check would fail.
    EXPECT_EQ(S.AveFitness, Sum / static_cast<double>(Sim.Pop().Count()));
    EXPECT_EQ(S.BestFitness, Best);
    EXPECT_EQ(S.BestFitness, Sim.Pop().Items(Sim.Pop().OldestOfTheBest()).Fitness);
}

}  // namespace
}  // namespace kelvor
