#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "run_event.h"
#include "run_sample.h"

namespace kelvor {

// One event, or several of a kind close together merged into one.
struct TRunMark {
    TRunEvent::EKind Kind = TRunEvent::EKind::Plague;
    int64_t Cycle = 0;      // the first cycle it took effect before
    int64_t LastCycle = 0;  // the last one, when events were merged
    uint32_t Merged = 1;    // how many events it stands for
    // What the (last) event left: the target's first bytes and its length, the food supply.
    std::string Target;
    int64_t TargetLength = 0;
    int32_t Food = 0;
    int32_t Width = 0;  // the tank's new size
    int32_t Height = 0;
    bool Selection = true;     // whether selection acts from then on
    uint64_t FirstSample = 0;  // how many samples were recorded before it
};

// A run's whole history in bounded memory. Samples are gathered into at most MaxBuckets
// buckets of equally many samples each (the last may hold fewer); when they are all taken,
// neighbours merge pairwise and each bucket holds twice as many, so the resolution halves as
// the run doubles. A bucket keeps the least, the mean and the most of what it covers. Events
// are kept in order; unless each is to be kept, those of one kind that fall in one bucket
// merge into one, so at most one of each kind is kept per bucket however fast they come.
class TRunHistory {
public:
    static constexpr size_t kMaxBuckets = 2000;
    // A mark holds no more of the target than a label can show.
    static constexpr size_t kMarkTargetBytes = 64;

    // The least, sum and most of one value over a bucket.
    struct TSpread {
        double Min = 0.0;
        double Sum = 0.0;
        double Max = 0.0;
    };
    struct TBucket {
        int64_t FirstCycle = 0;
        int64_t LastCycle = 0;
        uint64_t Samples = 0;
        TSpread Avg;
        TSpread Best;
        TSpread Population;
        int64_t TargetLength = 0;  // at its last sample
        double Mean(const TSpread& Value) const { return Value.Sum / static_cast<double>(Samples); }
        // Takes in the samples of the bucket that follows it.
        void Absorb(const TBucket& Later);
    };

    // How events close together are kept: merged, as a live run makes them faster than a
    // chart shows them, or each on its own, as a scripted run has them.
    enum class EMarks { Merge, KeepEach };

    explicit TRunHistory(size_t MaxBuckets = kMaxBuckets, EMarks Marks = EMarks::Merge);

    // Samples come in cycle order.
    void Record(const TRunSample& Sample);
    // Events come in cycle order; one acts on the next sample recorded.
    void Mark(TRunMark Mark);
    // The same, but merged into the last mark where that is of the same kind: for edits that
    // come so close together that they read as one.
    void MarkAgain(TRunMark Mark);

    bool Empty() const { return Recorded == 0; }
    uint64_t SamplesRecorded() const { return Recorded; }
    uint64_t SamplesPerBucket() const { return Width; }
    // Kept as they were recorded; only valid once a sample has been.
    const TRunSample& First() const { return FirstSample; }
    const TRunSample& Latest() const { return LatestSample; }
    std::span<const TBucket> Buckets() const { return AllBuckets; }
    std::span<const TRunMark> Marks() const { return AllMarks; }

private:
    void HalveResolution();
    // Appends Mark, or merges it into the one of its kind already in its bucket.
    void KeepMark(TRunMark Mark, std::vector<TRunMark>& Into) const;
    // Takes the later Mark into Kept: its span grows and it says what Mark left.
    static void Absorb(TRunMark& Kept, TRunMark Mark);

    size_t MaxBuckets;
    EMarks Marking;
    uint64_t Width = 1;  // samples per full bucket
    uint64_t Recorded = 0;
    TRunSample FirstSample;
    TRunSample LatestSample;
    std::vector<TBucket> AllBuckets;
    std::vector<TRunMark> AllMarks;
};

}  // namespace kelvor
