#pragma once

#include <cstddef>

#include "population.h"

namespace kelvor {

// How varied the population's genomes are: how many distinct ones it holds, the Shannon
// entropy of their shares in bits (0 when all carry one genome, log2 N when N critters carry N
// different ones), and the mean length in bytes.
struct TDiversity {
    size_t DistinctGenomes = 0;
    double GenomeEntropy = 0.0;
    double MeanLength = 0.0;
};

// The same population gives the same doubles wherever it is measured: the shares are summed
// in an order set by the counts alone.
TDiversity MeasureDiversity(const TPop& Pop);

}  // namespace kelvor
