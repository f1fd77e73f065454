#pragma once

#include <string>
#include <string_view>

#include "model/simulation.h"

namespace kelvor::sweep {

// Where --until ends a run: the first cycle a critter is the target exactly (best=target), or
// the first at which the average fitness reaches a value (avg>=X).
class TUntil {
public:
    // Throws TUsageError for anything else.
    static TUntil Read(std::string_view Text);

    bool MetBy(const TSimulation& Sim) const;
    // As given, for titles and messages.
    const std::string& Text() const { return Given; }

private:
    enum class EKind { BestIsTarget, AverageAtLeast };
    TUntil(EKind Kind, double Threshold, std::string Given)
        : Kind(Kind), Threshold(Threshold), Given(std::move(Given)) {}
    EKind Kind;
    double Threshold;
    std::string Given;
};

}  // namespace kelvor::sweep
