#include "population.h"

#include <algorithm>
#include <limits>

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

TExtent ExtentOf(const TCritterLabel& Label) {
    return {Label.Width, Label.Height};
}

}  // namespace

TCritter& TPop::AddCritter(std::string_view Genome, double Energy, const TEnvironment& Env) {
    TCritter& C = Append(NewGenome(Genome));
    // The label first sizes itself in the tank's font, and the place is drawn for that size.
    C.Label.Font = TLabelFont{};
    SetExtent(C.Label, Env.Tank.TextExtent(C.Genome.View(), C.Label.Font));
    C.Label.Top = TCritter::RandomPos(Env.Random, Env.Tank.Height() - C.Label.Height);
    C.Label.Left = TCritter::RandomPos(Env.Random, Env.Tank.Width() - C.Label.Width);
    // Only then does it take its own font, keeping its place.
    C.Label.Font = kCritterFont;
    SetExtent(C.Label, Env.Tank.TextExtent(C.Genome.View(), C.Label.Font));
    C.CalcFitness(Env.Scorer);
    C.Age = 0;
    C.Energy = Energy;
    C.DX = 0;
    C.DY = 0;
    if (Env.Ancestry != nullptr) {
        Env.Ancestry->Root(C.Genome, Env.Cycle);
    }
    return C;
}

TCritter& TPop::Breed(size_t ParentIndex, const TEnvironment& Env) {
    if (BreedUnscored(ParentIndex, Env)) {
        Critters.back().CalcFitness(Env.Scorer);
    }
    return Critters.back();
}

bool TPop::BreedUnscored(size_t ParentIndex, const TEnvironment& Env) {
    // The child's genome is drawn before the storage may grow and move the parent.
    const std::optional<std::string> Mutated =
        TCritter::Mutate(Env.Random, Items(ParentIndex).Genome.View(), Env.MutationChance);
    TCritter& Child = Append(Mutated ? NewGenome(*Mutated) : Items(ParentIndex).Genome);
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
    // The same text in the same face has the same extent, whatever its colour.
    const bool SameText = !Mutated && SameFace(Child.Label.Font, P.Font);
    SetExtent(Child.Label,
              SameText ? ExtentOf(P) : Env.Tank.TextExtent(Child.Genome.View(), Child.Label.Font));
    if (!Mutated) {
        Child.Fitness = Parent.Fitness;
    }
    Child.Age = 0;
    Child.Energy = Parent.Energy;
    Child.DX = Parent.DX;
    Child.DY = Parent.DY;
    if (Mutated && Env.Ancestry != nullptr) {
        Env.Ancestry->Mutant(Parent.Genome, Child.Genome, Env.Cycle);
    }
    return Mutated.has_value();
}

TCritter& TPop::Append(TGenome Genome) {
    Surveyed.reset();
    // A cycle that rewrites the population in one pass frees slots at the front, and births
    // take as many at the end. The living move down into the front once it holds an eighth as
    // many slots as there are critters, so that the population never spreads over much more
    // memory than it fills (at the ceiling about every fourth cycle, a move of the whole
    // population, which costs a cycle a few per cent); or sooner, when the storage is full
    // and the front holds a sixteenth of it. Otherwise the storage grows as vectors do.
    const bool Full = Critters.size() == Critters.capacity();
    if (First > 0 && (First >= Count() / 8 || (Full && First >= Critters.capacity() / 16))) {
        MoveLivingDown();
    } else if (Full) {
        Critters.reserve(GrownCapacity());
    }
    return Critters.emplace_back(std::move(Genome));
}

void TPop::MoveLivingDown() {
    // The free slots hold nothing (their critters were moved or taken out), so the living are
    // copied down whole, as one block of bytes. At the ceiling this moves 48 MB every few
    // cycles.
    TCritter* const Slots = Critters.data();
    const size_t Living = Count();
    MoveDownIntoEmpty(Slots + First, Living, Slots);
    Critters.erase(Critters.begin() + static_cast<std::ptrdiff_t>(Living), Critters.end());
    First = 0;
}

size_t TPop::GrownCapacity() const {
    // Since the living move down once the free front holds an eighth of their number, a
    // population of at most Most critters never needs more than an eighth more slots. Growing
    // straight to that once doubling would come near it spares the last, largest copies, while
    // the old storage and the new are both held.
    const size_t Doubled = std::max<size_t>(16, 2 * Critters.capacity());
    if (Most > SIZE_MAX / 2) {
        return Doubled;
    }
    const size_t Enough = Most + Most / 8 + 1;
    return Doubled >= Enough / 2 ? std::max(Enough, Critters.size() + 1) : Doubled;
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
    SumOfFitness = SumInIndexOrder;
    AveFitness = Count() == 0 ? 0.0 : SumInIndexOrder / static_cast<double>(Count());
}

void TPop::UpdateFitnessAfterAppend() {
    SumOfFitness += Critters.back().Fitness;
    AveFitness = SumOfFitness / static_cast<double>(Count());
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

void TPop::Follow(size_t Index) {
    if (const std::optional<size_t> Before = Followed()) {
        Items(*Before).Followed = false;
    }
    Items(Index).Followed = true;
    FollowedWasAt = Index;
}

std::optional<size_t> TPop::Followed() const {
    if (FollowedWasAt == kNowhere || Count() == 0) {
        FollowedWasAt = kNowhere;
        return std::nullopt;
    }
    // The slots of the dead may still hold the mark, but only the living are searched.
    for (size_t Index = std::min(FollowedWasAt, Count() - 1) + 1; Index-- > 0;) {
        if (Items(Index).Followed) {
            FollowedWasAt = Index;
            return Index;
        }
    }
    FollowedWasAt = kNowhere;
    return std::nullopt;
}

void TPop::DeleteAt(std::span<const uint32_t> Indices) {
    Surveyed.reset();
    size_t Next = 0;
    size_t Kept = First;
    for (size_t Slot = First; Slot < Critters.size(); ++Slot) {
        if (Next < Indices.size() && Indices[Next] == Slot - First) {
            ++Next;
            continue;
        }
        if (Kept != Slot) {
            Critters[Kept] = std::move(Critters[Slot]);
        }
        ++Kept;
    }
    Critters.erase(Critters.begin() + static_cast<std::ptrdiff_t>(Kept), Critters.end());
}

void TPop::DeleteOldest(size_t Count) {
    Surveyed.reset();
    // Their slots join the free ones before the first.
    for (size_t I = 0; I < Count; ++I) {
        const TGenome Released = std::move(Items(I).Genome);
    }
    First += Count;
}

}  // namespace kelvor
