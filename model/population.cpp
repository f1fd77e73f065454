#include "population.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace kelvor {
namespace {

// An extent past 16 bits (no genome of at most 100 bytes has one) is held at the largest.
void SetExtent(TCritterLabel& Label, TExtent Extent) {
    const auto Held = [](int32_t V) {
        return static_cast<int16_t>(std::clamp<int32_t>(V, 0, std::numeric_limits<int16_t>::max()));
    };
    Label.Width = Held(Extent.Width);
    Label.Height = Held(Extent.Height);
}

}  // namespace

TCritter& TPop::AddCritter(std::string_view Genome, double Energy, const TEnvironment& Env) {
    TCritter& C = Append(TGenome(Genome));
    // The label first sizes itself in the tank's font, and the place is drawn for that size.
    C.Label.Font = TLabelFont{};
    SetExtent(C.Label, MeasureLabel(C.Genome, C.Label.Font, Env));
    C.Label.Top = TCritter::RandomPos(Env.Random, Env.Tank.Height() - C.Label.Height);
    C.Label.Left = TCritter::RandomPos(Env.Random, Env.Tank.Width() - C.Label.Width);
    // Only then does it take its own font, keeping its place.
    C.Label.Font = kCritterFont;
    SetExtent(C.Label, MeasureLabel(C.Genome, C.Label.Font, Env));
    C.CalcFitness(Env.Scorer);
    C.Age = 0;
    C.Energy = Energy;
    C.DX = 0;
    C.DY = 0;
    if (Lineage != nullptr) {
        Lines.push_back(Lineage->Root(C.Genome, Env.Cycle));
    }
    return C;
}

TCritter& TPop::Breed(size_t ParentIndex, const TEnvironment& Env) {
    // The child's genome is drawn before the vector may grow and move the parent.
    TGenome ChildGenome = TCritter::Mutate(Env.Random, Items(ParentIndex).Genome);
    TCritter& Child = Append(std::move(ChildGenome));
    const TCritter& Parent = Items(ParentIndex);
    const TCritterLabel& P = Parent.Label;
    // The label's extent in the tank's font, which it has until its font is set below, is
    // never read, so it is not measured.
    if (P.Top < Env.Tank.Height() - (2 * P.Height + TCritter::kMargin)) {
        Child.Label.Top = P.Top + P.Height;
    } else {
        Child.Label.Top = P.Top - P.Height;
    }
    Child.Label.Left = P.Left;
    Child.Label.Font =
        TLabelFont{TCritter::MutateColor(Env.Random, P.Font.Color), P.Font.Size, P.Font.Bold, true};
    SetExtent(Child.Label, MeasureLabel(Child.Genome, Child.Label.Font, Env));
    Child.CalcFitness(Env.Scorer);
    Child.Age = 0;
    Child.Energy = Parent.Energy;
    Child.DX = Parent.DX;
    Child.DY = Parent.DY;
    if (Lineage != nullptr) {
        Lines.push_back(Lineage->Child(Lines[ParentIndex], Child.Genome, Env.Cycle));
    }
    return Child;
}

TCritter& TPop::Append(TGenome Genome) {
    // Sweeps free slots at the front every cycle and births take as many at the end. The
    // living move down into the front once it holds a quarter as many slots as there are
    // critters, so that the population never spreads over much more memory than it fills; or
    // sooner, when the storage is full and the front holds an eighth of it. Otherwise the
    // storage grows as vectors do.
    const bool Full = Critters.size() == Critters.capacity();
    if (First > 0 && (First >= Count() / 4 || (Full && First >= Critters.capacity() / 8))) {
        std::move(Critters.begin() + static_cast<std::ptrdiff_t>(First), Critters.end(),
                  Critters.begin());
        Critters.erase(Critters.end() - static_cast<std::ptrdiff_t>(First), Critters.end());
        First = 0;
    }
    return Critters.emplace_back(std::move(Genome));
}

double TPop::FitnessSumInOrder() const {
    double Sum = 0.0;
    for (const TCritter& C : All()) {
        Sum += C.Fitness;
    }
    return Sum;
}

void TPop::UpdateFitness() {
    UpdateFitness(FitnessSumInOrder());
}

void TPop::UpdateFitness(double SumInIndexOrder) {
    FitnessSum = SumInIndexOrder;
    AveFitness = Count() == 0 ? 0.0 : SumInIndexOrder / static_cast<double>(Count());
}

void TPop::UpdateFitnessAfterAppend() {
    FitnessSum += Critters.back().Fitness;
    AveFitness = FitnessSum / static_cast<double>(Count());
}

void TPop::Rescore(const TTargetScorer& Scorer) {
    for (size_t I = 0; I < Count(); ++I) {
        Items(I).CalcFitness(Scorer);
    }
}

void TPop::TrackLineage(TLineage& NewLineage) {
    Lineage = &NewLineage;
    Lines.clear();
    for (const TCritter& C : All()) {
        Lines.push_back(Lineage->Root(C.Genome, 0));
    }
}

void TPop::DeleteLinesAt(const std::vector<uint32_t>& Dead) {
    if (Lineage == nullptr) {
        return;
    }
    size_t Next = 0;
    size_t Kept = 0;
    for (size_t I = 0; I < Lines.size(); ++I) {
        if (Next < Dead.size() && Dead[Next] == I) {
            Lineage->Release(Lines[I]);
            ++Next;
        } else {
            Lines[Kept++] = Lines[I];
        }
    }
    Lines.resize(Kept);
}

void TPop::DeleteOldest(size_t Count) {
    if (Lineage != nullptr) {
        for (size_t I = 0; I < Count; ++I) {
            Lineage->Release(Lines[I]);
        }
        Lines.erase(Lines.begin(), Lines.begin() + static_cast<std::ptrdiff_t>(Count));
    }
    // Their slots join the empty ones before the first.
    for (size_t I = 0; I < Count; ++I) {
        const TGenome Released = std::move(Items(I).Genome);
    }
    First += Count;
}

size_t TPop::OldestOfTheBest() const {
    size_t Best = 0;
    for (size_t I = 1; I < Count(); ++I) {
        if (Items(I).Fitness > Items(Best).Fitness) {
            Best = I;
        }
    }
    return Best;
}

void TPop::TakeSurvey(double BirthEnergy, TSurvey& Survey) const {
    Survey.Breeders.clear();
    double Sum = 0.0;
    for (size_t I = 0; I < Count(); ++I) {
        const TCritter& C = Items(I);
        Sum += C.Fitness;
        if (C.Energy >= BirthEnergy) {
            Survey.Breeders.push_back(static_cast<uint32_t>(I));
        }
    }
    Survey.FitnessSum = Sum;
}

TExtent TPop::MeasureLabel(const TGenome& Genome, const TLabelFont& Font,
                           const TEnvironment& Env) const {
    if (Env.ExtentStamp == 0 || Font.Size != kCritterFont.Size || Font.Bold != kCritterFont.Bold ||
        !Font.Own) {
        return Env.Tank.TextExtent(Genome.View(), Font);
    }
    // Every critter's label has the same font but for its colour, which does not change the
    // extent; so it is measured once per genome.
    TGenome::TCachedExtent& Cache = Genome.ExtentCache();
    if (Cache.Stamp != Env.ExtentStamp) {
        const TExtent E = Env.Tank.TextExtent(Genome.View(), Font);
        Cache = {Env.ExtentStamp, E.Width, E.Height};
    }
    return {Cache.Width, Cache.Height};
}

}  // namespace kelvor
