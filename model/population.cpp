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

// One critter's part of a survey. The sum is the caller's local, so that it stays in a register.
inline void SurveyOne(const TCritter& C, size_t Index, double BirthEnergy, double& Sum,
                      std::vector<uint32_t>& Breeders) {
    Sum += C.Fitness;
    if (C.Energy >= BirthEnergy) {
        Breeders.push_back(static_cast<uint32_t>(Index));
    }
}

}  // namespace

TCritter& TPop::AddCritter(std::string_view Genome, double Energy, const TEnvironment& Env) {
    TCritter& C = Critters.emplace_back(TGenome(Genome));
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
    TGenome ChildGenome = TCritter::Mutate(Env.Random, Critters[ParentIndex].Genome);
    TCritter& Child = Critters.emplace_back(std::move(ChildGenome));
    const TCritter& Parent = Critters[ParentIndex];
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

void TPop::UpdateFitness() {
    double Sum = 0.0;
    for (const TCritter& C : Critters) {
        Sum += C.Fitness;
    }
    FitnessSum = Sum;
    AveFitness = Critters.empty() ? 0.0 : Sum / static_cast<double>(Critters.size());
}

void TPop::UpdateFitness(double SumInIndexOrder) {
    FitnessSum = SumInIndexOrder;
    AveFitness = Critters.empty() ? 0.0 : SumInIndexOrder / static_cast<double>(Critters.size());
}

void TPop::UpdateFitnessAfterAppend() {
    FitnessSum += Critters.back().Fitness;
    AveFitness = FitnessSum / static_cast<double>(Critters.size());
}

void TPop::Rescore(const TTargetScorer& Scorer) {
    for (TCritter& C : Critters) {
        C.CalcFitness(Scorer);
    }
}

void TPop::TrackLineage(TLineage& NewLineage) {
    Lineage = &NewLineage;
    Lines.clear();
    for (const TCritter& C : Critters) {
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
    Critters.erase(Critters.begin(), Critters.begin() + static_cast<std::ptrdiff_t>(Count));
}

size_t TPop::OldestOfTheBest() const {
    size_t Best = 0;
    for (size_t I = 1; I < Critters.size(); ++I) {
        if (Critters[I].Fitness > Critters[Best].Fitness) {
            Best = I;
        }
    }
    return Best;
}

void TPop::DeleteAt(const std::vector<uint32_t>& Dead, double BirthEnergy, TSurvey& Survey) {
    DeleteLinesAt(Dead);
    Survey.Breeders.clear();
    double Sum = 0.0;
    const auto Survey1 = [&](size_t Index) {
        SurveyOne(Critters[Index], Index, BirthEnergy, Sum, Survey.Breeders);
    };
    const size_t N = Critters.size();
    const size_t FirstDead = Dead.empty() ? N : Dead.front();
    for (size_t I = 0; I < FirstDead; ++I) {
        Survey1(I);
    }
    // The survivors between two deaths move down as one run. A dead critter's genome is
    // released when its slot is next written, a random access, so it is fetched a few deaths
    // ahead.
    size_t Kept = FirstDead;
    for (size_t Next = 0; Next < Dead.size(); ++Next) {
        if (Next + 2 < Dead.size()) {
            Critters[Dead[Next + 2]].Genome.Prefetch();
        }
        const size_t RunEnd = Next + 1 < Dead.size() ? Dead[Next + 1] : N;
        for (size_t I = Dead[Next] + 1; I < RunEnd; ++I) {
            // Surveyed where it lies, before the move, so nothing waits on the copy.
            SurveyOne(Critters[I], Kept, BirthEnergy, Sum, Survey.Breeders);
            Critters[Kept] = std::move(Critters[I]);
            ++Kept;
        }
    }
    Critters.erase(Critters.begin() + static_cast<std::ptrdiff_t>(Kept), Critters.end());
    Survey.FitnessSum = Sum;
}

void TPop::TakeSurvey(double BirthEnergy, TSurvey& Survey) const {
    Survey.Breeders.clear();
    double Sum = 0.0;
    for (size_t I = 0; I < Critters.size(); ++I) {
        SurveyOne(Critters[I], I, BirthEnergy, Sum, Survey.Breeders);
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
