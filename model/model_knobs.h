#pragma once

#include <cstddef>

namespace kelvor {

// What a difference of letter case costs in fitness: half a point (the program's rule, the
// mean of the exact and the case-folded distance), a full point (the exact distance alone),
// or nothing (the folded distance alone).
enum class ECaseRule { Half, Full, Ignore };

// The model's constants that an experiment may change. At their defaults the simulation is the
// program's own, draw for draw and byte for byte; away from them every draw still comes where
// it comes, only what is made of it differs.
struct TModelKnobs {
    double MutationChance = 0.1;  // the chance that a child carries an edit
    double BirthEnergy = 10.0;    // a critter with this much energy splits
    size_t PlagueSurvivors = 5;   // the newest critters a plague leaves
    ECaseRule Case = ECaseRule::Half;

    bool operator==(const TModelKnobs&) const = default;
};

}  // namespace kelvor
