/*
 * Parses the condition that ends a run early and tests it against a simulation's current
 * population. Read accepts two exact forms and throws for the rest, so MetBy can rely on a finite
 * threshold.
 */
#include "until.h"

#include <charconv>
#include <cmath>

#include "cmdline/arguments.h"
#include "output/terminal_text.h"

namespace kelvor::sweep {

TUntil TUntil::Read(std::string_view Text) {
    if (Text == "best=target") {
        return TUntil(EKind::BestIsTarget, 0, std::string(Text));
    }
    constexpr std::string_view AtLeast = "avg>=";
    if (Text.starts_with(AtLeast)) {
        const std::string_view Number = Text.substr(AtLeast.size());
        double Threshold = 0;
        const auto [End, Error] =
            std::from_chars(Number.data(), Number.data() + Number.size(), Threshold);
        // The number must fill the rest of the text: "avg>=12x" parses as 12 but stops at the x
        // and is refused. from_chars also reads "inf" and "nan", hence the isfinite test.
        if (!Number.empty() && Error == std::errc() && End == Number.data() + Number.size() &&
            std::isfinite(Threshold)) {
            return TUntil(EKind::AverageAtLeast, Threshold, std::string(Text));
        }
    }
    throw sim::TUsageError("--until must be best=target or avg>=NUMBER, not " +
                           sim::QuotedArgument(Text));
}

bool TUntil::MetBy(const TSimulation& Sim) const {
    const TPop& Pop = Sim.Pop();
    // An empty population has no best critter to look up and would make the average a division by
    // zero.
    if (Pop.Count() == 0) {
        return false;
    }
    if (Kind == EKind::BestIsTarget) {
        // Only the target itself has the target's length as its fitness, so the oldest of the
        // best is the target whenever any critter is.
        return Pop.Items(Pop.OldestOfTheBest()).Genome.View() == Sim.Target();
    }
    // Equality counts: a sum of 34 over 4 critters gives 8.5, which meets avg>=8.5.
    return Pop.FitnessSumInOrder() / static_cast<double>(Pop.Count()) >= Threshold;
}

}  // namespace kelvor::sweep
