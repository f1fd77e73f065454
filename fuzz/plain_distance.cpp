/*
 * Finds the edit distance of two byte strings by dynamic programming and scores a genome from two
 * such distances, one on the bytes as given and one on upper-cased copies.
 */
#include "plain_distance.h"

#include <vector>

namespace kelvor::fuzz {

namespace {

// Written out rather than taken from the standard library: a template shared with the
// instrumented code could be the copy the linker keeps.
int32_t Least(int32_t A, int32_t B) {
    return A < B ? A : B;
}

}  // namespace

int32_t PlainDistance(std::string_view S, std::string_view T) {
    // One block holds both rows: Row is finished, Next is being filled, and they swap after each
    // byte of S.
    std::vector<int32_t> Rows(2 * (T.size() + 1));
    int32_t* Row = Rows.data();
    int32_t* Next = Row + T.size() + 1;
    for (size_t J = 0; J <= T.size(); ++J)
        Row[J] = static_cast<int32_t>(J);
    for (size_t I = 1; I <= S.size(); ++I) {
        Next[0] = static_cast<int32_t>(I);
        for (size_t J = 1; J <= T.size(); ++J) {
            // For "ab" against "b", Row goes 0 1, then 1 1, then 2 1: distance 1.
            const int32_t Substitute = Row[J - 1] + (S[I - 1] == T[J - 1] ? 0 : 1);
            Next[J] = Least(Least(Row[J] + 1, Next[J - 1] + 1), Substitute);
        }
        int32_t* Done = Row;
        Row = Next;
        Next = Done;
    }
    return Row[T.size()];
}

std::string PlainUpper(std::string_view S) {
    std::string Out(S);
    for (char& C : Out) {
        // Only ASCII letters fold, whatever the locale.
        if (C >= 'a' && C <= 'z')
            C = static_cast<char>(C - 'a' + 'A');
    }
    return Out;
}

double PlainFitness(std::string_view Genome, std::string_view Target) {
    const int32_t Exact = PlainDistance(Target, Genome);
    const int32_t Folded = PlainDistance(PlainUpper(Target), PlainUpper(Genome));
    // Dividing by 2.0 keeps halves: "cat" for "Cat" gives 3 - (1 + 0) / 2.0 = 2.5.
    return static_cast<double>(Target.size()) - (Exact + Folded) / 2.0;
}

}  // namespace kelvor::fuzz
