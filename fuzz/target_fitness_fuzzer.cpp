// Typed text to target bytes, then fitness of an arbitrary genome against it: both distances
// within their bounds, fitness at most the target's length and equal to a plain matrix.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "model/fitness.h"
#include "model/target_scorer.h"
#include "model/target_text.h"

namespace {

int32_t PlainDistance(const std::string& S, const std::string& T) {
    std::vector<int32_t> Row(T.size() + 1), Next(T.size() + 1);
    for (size_t J = 0; J <= T.size(); ++J)
        Row[J] = static_cast<int32_t>(J);
    for (size_t I = 1; I <= S.size(); ++I) {
        Next[0] = static_cast<int32_t>(I);
        for (size_t J = 1; J <= T.size(); ++J) {
            Next[J] = std::min(
                {Row[J] + 1, Next[J - 1] + 1, Row[J - 1] + (S[I - 1] == T[J - 1] ? 0 : 1)});
        }
        std::swap(Row, Next);
    }
    return Row[T.size()];
}

void Check(bool Holds) {
    if (!Holds)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    // The first byte splits the rest into typed text and genome.
    if (Size == 0)
        return 0;
    const std::string Rest(reinterpret_cast<const char*>(Data) + 1, Size - 1);
    const size_t Cut = std::min<size_t>(Data[0] * 4, Rest.size());
    const std::string Target = kelvor::TextToTargetBytes(Rest.substr(0, Cut));
    const std::string Genome = Rest.substr(Cut);
    Check(Target.size() <= Cut);

    const int32_t A = kelvor::EditDistance(Target, Genome);
    const std::string FoldedTarget = kelvor::FoldAsciiUpper(Target);
    const std::string FoldedGenome = kelvor::FoldAsciiUpper(Genome);
    const int32_t B = kelvor::EditDistance(FoldedTarget, FoldedGenome);
    const auto N = static_cast<int32_t>(Target.size()), M = static_cast<int32_t>(Genome.size());
    for (const int32_t D : {A, B}) {
        Check(D >= std::abs(N - M) && D <= std::max(N, M));
    }
    Check(B <= A);
    Check(A == PlainDistance(Target, Genome));
    Check(B == PlainDistance(FoldedTarget, FoldedGenome));

    const double Expected = N - (A + B) / 2.0;
    Check(kelvor::Fitness(Genome, Target) == Expected);
    Check(kelvor::TTargetScorer(Target).Fitness(Genome) == Expected);
    Check(Expected <= N);
    return 0;
}
