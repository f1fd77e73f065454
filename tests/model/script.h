#pragma once

#include <cstdint>
#include <vector>

#include "model/random.h"

namespace kelvor::test {

// Builds the outputs a scripted random source hands out, draw by draw, so a test says which
// values the draws give rather than which raw numbers produce them.
class TScript {
public:
    TScript& Int(int32_t K, int32_t N) {
        Outputs.push_back(OutputForRandom(K, N));
        return *this;
    }
    TScript& Real(double R) {
        Outputs.push_back(OutputForReal(R));
        return *this;
    }
    TRandom Source() const { return TRandom::Scripted(Outputs); }

private:
    std::vector<uint32_t> Outputs;
};

}  // namespace kelvor::test
