#include "population.h"

#include <stdexcept>

namespace kelvor {

TCritter& TPop::AddCritter(std::string_view Genome, double Energy, const TEnvironment& Env) {
    TCritter& C = Critters.emplace_back(TGenome(Genome));
    // The label first sizes itself in the tank's font, and the place is drawn for that size.
    C.Label.Font = TLabelFont{};
    const TExtent Plain = MeasureLabel(C.Genome, C.Label.Font, Env);
    C.Label.Width = Plain.Width;
    C.Label.Height = Plain.Height;
    C.Label.Top = TCritter::RandomPos(Env.Random, Env.Tank.Height() - C.Label.Height);
    C.Label.Left = TCritter::RandomPos(Env.Random, Env.Tank.Width() - C.Label.Width);
    // Only then does it take its own font, keeping its place.
    C.Label.Font = kCritterFont;
    const TExtent Own = MeasureLabel(C.Genome, C.Label.Font, Env);
    C.Label.Width = Own.Width;
    C.Label.Height = Own.Height;
    C.CalcFitness(Env.Scorer);
    C.Age = 0;
    C.Energy = Energy;
    C.DX = 0;
    C.DY = 0;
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
    Child.Label.Font = TLabelFont{true, TCritter::MutateColor(Env.Random, P.Font.Color),
                                  P.Font.Size, P.Font.Bold};
    const TExtent Extent = MeasureLabel(Child.Genome, Child.Label.Font, Env);
    Child.Label.Width = Extent.Width;
    Child.Label.Height = Extent.Height;
    Child.CalcFitness(Env.Scorer);
    Child.Age = 0;
    Child.Energy = Parent.Energy;
    Child.DX = Parent.DX;
    Child.DY = Parent.DY;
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

void TPop::UpdateFitnessAfterAppend() {
    FitnessSum += Critters.back().Fitness;
    AveFitness = FitnessSum / static_cast<double>(Critters.size());
}

void TPop::Rescore(const TTargetScorer& Scorer) {
    for (TCritter& C : Critters) {
        C.CalcFitness(Scorer);
    }
}

void TPop::DeleteOldest(size_t Count) {
    Critters.erase(Critters.begin(), Critters.begin() + static_cast<std::ptrdiff_t>(Count));
}

void TPop::DeleteMarked(const std::vector<uint8_t>& Marks) {
    if (Marks.size() != Critters.size()) {
        throw std::invalid_argument("one death mark per critter is needed");
    }
    // One stable pass: a vector erase per death would move the tail once for each.
    size_t Kept = 0;
    for (size_t I = 0; I < Critters.size(); ++I) {
        if (Marks[I] != 0) {
            continue;
        }
        if (Kept != I) {
            Critters[Kept] = std::move(Critters[I]);
        }
        ++Kept;
    }
    Critters.erase(Critters.begin() + static_cast<std::ptrdiff_t>(Kept), Critters.end());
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
