/*
 * Keeps a long run's chart data bounded by putting samples and events on one scale, the running
 * count of samples. Record fills the last bucket until it holds Width samples, then opens another,
 * and when no bucket is free HalveResolution joins neighbours and doubles Width. A mark belongs to
 * bucket FirstSample / Width, so a change of Width moves marks to other buckets and they have to
 * be filed again.
 */
#include "run_history.h"

#include <algorithm>

namespace kelvor {
namespace {

TRunHistory::TSpread SpreadOf(double Value) {
    return {Value, Value, Value};
}

void Widen(TRunHistory::TSpread& Spread, const TRunHistory::TSpread& Other) {
    Spread.Min = std::min(Spread.Min, Other.Min);
    Spread.Sum += Other.Sum;
    Spread.Max = std::max(Spread.Max, Other.Max);
}

TRunHistory::TBucket BucketOf(const TRunSample& S) {
    return {S.Cycle,
            S.Cycle,
            1,
            SpreadOf(S.AveFitness),
            SpreadOf(S.BestFitness),
            SpreadOf(static_cast<double>(S.Population)),
            S.TargetLength};
}

}  // namespace

// FirstCycle stays, so Later must directly follow this bucket. Adding sums rather than averaging
// means keeps Mean exact when the two hold different numbers of samples.
void TRunHistory::TBucket::Absorb(const TBucket& Later) {
    LastCycle = Later.LastCycle;
    Samples += Later.Samples;
    Widen(Avg, Later.Avg);
    Widen(Best, Later.Best);
    Widen(Population, Later.Population);
    TargetLength = Later.TargetLength;
}

// The floor keeps Record from calling back() on an empty vector, which a Max of 0 would lead to.
TRunHistory::TRunHistory(size_t Max, EMarks Marks)
    : MaxBuckets(std::max<size_t>(2, Max)), Marking(Marks) {
    AllBuckets.reserve(MaxBuckets);
}

void TRunHistory::Record(const TRunSample& Sample) {
    if (Recorded == 0) {
        FirstSample = Sample;
    }
    LatestSample = Sample;
    ++Recorded;
    if (!AllBuckets.empty() && AllBuckets.back().Samples < Width) {
        AllBuckets.back().Absorb(BucketOf(Sample));
        return;
    }
    if (AllBuckets.size() == MaxBuckets) {
        HalveResolution();
        // An odd MaxBuckets leaves the last bucket without a partner and so half full: with 3
        // buckets of one sample, halving gives 2 and 1, and the fourth sample joins the second
        // bucket. With 4 it gives 2 and 2, and the fifth opens a third.
        if (AllBuckets.back().Samples < Width) {
            AllBuckets.back().Absorb(BucketOf(Sample));
            return;
        }
    }
    AllBuckets.push_back(BucketOf(Sample));
}

void TRunHistory::Mark(TRunMark Mark) {
    // The next sample's index, counted from 0, so the mark shares a bucket with the sample it acts
    // on: after 10 samples with Width 4 it falls in bucket 2, samples 8 to 11.
    Mark.FirstSample = Recorded;
    Mark.LastCycle = std::max(Mark.LastCycle, Mark.Cycle);
    if (Mark.Target.size() > kMarkTargetBytes) {
        Mark.Target.resize(kMarkTargetBytes);
    }
    KeepMark(std::move(Mark), AllMarks);
}

void TRunHistory::MarkAgain(TRunMark Later) {
    // Only the very last mark counts here, whatever its bucket, and this merges even under
    // KeepEach.
    if (AllMarks.empty() || AllMarks.back().Kind != Later.Kind) {
        Mark(std::move(Later));
        return;
    }
    Later.LastCycle = std::max(Later.LastCycle, Later.Cycle);
    if (Later.Target.size() > kMarkTargetBytes) {
        Later.Target.resize(kMarkTargetBytes);
    }
    Absorb(AllMarks.back(), std::move(Later));
}

void TRunHistory::KeepMark(TRunMark Mark, std::vector<TRunMark>& Into) const {
    if (Marking == EMarks::KeepEach) {
        Into.push_back(std::move(Mark));
        return;
    }
    const uint64_t Bucket = Mark.FirstSample / Width;
    // The marks of one bucket are the last ones kept, at most one of each kind.
    for (auto It = Into.rbegin(); It != Into.rend() && It->FirstSample / Width == Bucket; ++It) {
        if (It->Kind == Mark.Kind) {
            Absorb(*It, std::move(Mark));
            return;
        }
    }
    Into.push_back(std::move(Mark));
}

// Kept's Cycle and FirstSample stay as they are, so a merged mark remains in the bucket of its
// earliest event.
void TRunHistory::Absorb(TRunMark& Kept, TRunMark Mark) {
    Kept.LastCycle = std::max(Kept.LastCycle, Mark.LastCycle);
    Kept.Merged += Mark.Merged;
    Kept.Target = std::move(Mark.Target);
    Kept.TargetLength = Mark.TargetLength;
    Kept.Food = Mark.Food;
    Kept.Width = Mark.Width;
    Kept.Height = Mark.Height;
    Kept.Selection = Mark.Selection;
}

void TRunHistory::HalveResolution() {
    size_t Kept = 0;
    for (size_t I = 0; I < AllBuckets.size(); I += 2, ++Kept) {
        TBucket Pair = AllBuckets[I];
        if (I + 1 < AllBuckets.size()) {
            Pair.Absorb(AllBuckets[I + 1]);
        }
        // Kept never passes I, so no bucket is overwritten before it is read.
        AllBuckets[Kept] = Pair;
    }
    AllBuckets.resize(Kept);
    Width *= 2;
    std::vector<TRunMark> Merged;
    Merged.reserve(AllMarks.size());
    // Needs the doubled Width: marks of one kind in buckets 6 and 7 now meet in bucket 3.
    for (TRunMark& Mark : AllMarks) {
        KeepMark(std::move(Mark), Merged);
    }
    AllMarks = std::move(Merged);
}

}  // namespace kelvor
