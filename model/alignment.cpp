/*
 * Fills the whole edit-distance matrix, target bytes down and genome bytes across, then walks it
 * back from the last cell to spell out one cheapest alignment. Time and memory both grow with the
 * product of the two lengths.
 */
#include "alignment.h"

#include <algorithm>
#include <vector>

namespace kelvor {

TAlignment Align(std::string_view Genome, std::string_view Target) {
    const size_t N = Target.size(), M = Genome.size();
    std::vector<int> D((N + 1) * (M + 1));
    const auto At = [&](size_t I, size_t J) -> int& { return D[I * (M + 1) + J]; };
    for (size_t I = 0; I <= N; ++I)
        At(I, 0) = static_cast<int>(I);
    for (size_t J = 0; J <= M; ++J)
        At(0, J) = static_cast<int>(J);
    for (size_t I = 1; I <= N; ++I) {
        for (size_t J = 1; J <= M; ++J) {
            const int Cost = Target[I - 1] == Genome[J - 1] ? 0 : 1;
            At(I, J) = std::min({At(I - 1, J) + 1, At(I, J - 1) + 1, At(I - 1, J - 1) + Cost});
        }
    }
    // Walked back from the end, preferring the diagonal, so that matches and substitutions
    // line up before gaps are opened.
    TAlignment A;
    A.Edits = At(N, M);
    size_t I = N, J = M;
    while (I > 0 || J > 0) {
        // For target ABC and genome AC the walk matches C, steps up over B, then matches A, giving
        // ABC, A-C and |-| with one edit.
        if (I > 0 && J > 0 &&
            At(I, J) == At(I - 1, J - 1) + (Target[I - 1] == Genome[J - 1] ? 0 : 1)) {
            A.Target += Target[I - 1];
            A.Genome += Genome[J - 1];
            A.Marks += Target[I - 1] == Genome[J - 1] ? '|' : '*';
            --I, --J;
        } else if (I > 0 && At(I, J) == At(I - 1, J) + 1) {
            A.Target += Target[I - 1];
            A.Genome += '-';
            A.Marks += '-';
            --I;
        } else {
            // Neither other step explains the cell, so it came from the left. J is above 0 here,
            // since in column 0 the branch above holds.
            A.Target += '-';
            A.Genome += Genome[J - 1];
            A.Marks += '+';
            --J;
        }
    }
    std::reverse(A.Target.begin(), A.Target.end());
    std::reverse(A.Genome.begin(), A.Genome.end());
    std::reverse(A.Marks.begin(), A.Marks.end());
    return A;
}

}  // namespace kelvor
