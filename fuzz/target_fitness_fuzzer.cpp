// Typed text to target bytes, held byte for byte to a decoder built from the table of
// well-formed UTF-8 sequences, then fitness of an arbitrary genome against the target: both
// distances within their bounds, equal to a plain matrix, and fitness equal to the formula.
//
// Input: a repeat count, a 16-bit length, that many bytes of typed text, then the genome. The
// text is typed 1 + count times over, so a short input makes a target as long as the window's
// edit takes (32,767 characters) and the scorer's unprepared path past 4,096 bytes is reached.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/plain_distance.h"
#include "model/fitness.h"
#include "model/target_scorer.h"
#include "model/target_text.h"

namespace {

// The target edit holds 32,767 characters; typed text is cut there, so its target is at most
// that long too.
constexpr size_t kLongestText = 32767;
// A distance costs a step for every cell of its matrix (the model's a word of 64 at a time):
// against a long target the genome is cut to what the budget affords. Genomes in the
// simulation are at most 100 bytes, which the model's budget affords against any target.
constexpr size_t kModelCells = size_t{1} << 22;
constexpr size_t kPlainCells = size_t{1} << 16;

void Check(bool Holds) {
    if (!Holds)
        std::abort();
}

// One row of the table of well-formed UTF-8 byte sequences: the range each byte may take.
struct TSequenceForm {
    size_t Length;
    uint8_t Low[4];
    uint8_t High[4];
};

constexpr TSequenceForm kWellFormed[] = {
    {1, {0x00}, {0x7F}},
    {2, {0xC2, 0x80}, {0xDF, 0xBF}},
    {3, {0xE0, 0xA0, 0x80}, {0xE0, 0xBF, 0xBF}},
    {3, {0xE1, 0x80, 0x80}, {0xEC, 0xBF, 0xBF}},
    {3, {0xED, 0x80, 0x80}, {0xED, 0x9F, 0xBF}},
    {3, {0xEE, 0x80, 0x80}, {0xEF, 0xBF, 0xBF}},
    {4, {0xF0, 0x90, 0x80, 0x80}, {0xF0, 0xBF, 0xBF, 0xBF}},
    {4, {0xF1, 0x80, 0x80, 0x80}, {0xF3, 0xBF, 0xBF, 0xBF}},
    {4, {0xF4, 0x80, 0x80, 0x80}, {0xF4, 0x8F, 0xBF, 0xBF}},
};

bool Matches(const TSequenceForm& Form, std::string_view Text, size_t Pos) {
    if (Text.size() - Pos < Form.Length)
        return false;
    for (size_t I = 0; I < Form.Length; ++I) {
        const auto Byte = static_cast<uint8_t>(Text[Pos + I]);
        if (Byte < Form.Low[I] || Byte > Form.High[I])
            return false;
    }
    return true;
}

// U+0000..U+00FF are the one-byte sequences and the two-byte ones led by C2 or C3; every
// other well-formed sequence is a character outside Latin-1.
std::string ReferenceTargetBytes(std::string_view Text) {
    std::string Out;
    size_t Pos = 0;
    while (Pos < Text.size()) {
        const auto* Form =
            std::find_if(std::begin(kWellFormed), std::end(kWellFormed),
                         [&](const TSequenceForm& F) { return Matches(F, Text, Pos); });
        const auto Lead = static_cast<uint8_t>(Text[Pos]);
        if (Form == std::end(kWellFormed)) {
            Out += '?';
            Pos += 1;
            continue;
        }
        if (Form->Length == 1) {
            Out += static_cast<char>(Lead);
        } else if (Form->Length == 2 && (Lead == 0xC2 || Lead == 0xC3)) {
            const auto Trail = static_cast<uint8_t>(Text[Pos + 1]);
            Out += static_cast<char>((Lead - 0xC0) * 64 + (Trail - 0x80));
        } else {
            Out += '?';
        }
        Pos += Form->Length;
    }
    return Out;
}

std::string TypedText(std::string_view Chunk, size_t Times) {
    std::string Text;
    for (size_t I = 0; I < Times && Text.size() < kLongestText; ++I)
        Text += Chunk;
    Text.resize(std::min(Text.size(), kLongestText));
    return Text;
}

// How many genome bytes a matrix of Cells affords against Target.
size_t Affords(size_t Cells, const std::string& Target) {
    return Cells / std::max<size_t>(Target.size(), 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    if (Size < 3)
        return 0;
    const std::string_view Input(reinterpret_cast<const char*>(Data), Size);
    const size_t Times = 1 + size_t{Data[0]};
    const size_t ChunkLength = std::min<size_t>(Data[1] | Data[2] << 8, Size - 3);
    const std::string Text = TypedText(Input.substr(3, ChunkLength), Times);
    const std::string Target = kelvor::TextToTargetBytes(Text);
    Check(Target == ReferenceTargetBytes(Text));

    const std::string_view Genome =
        Input.substr(3 + ChunkLength).substr(0, Affords(kModelCells, Target));

    const int32_t A = kelvor::EditDistance(Target, Genome);
    const int32_t B =
        kelvor::EditDistance(kelvor::FoldAsciiUpper(Target), kelvor::FoldAsciiUpper(Genome));
    const auto N = static_cast<int32_t>(Target.size()), M = static_cast<int32_t>(Genome.size());
    for (const int32_t D : {A, B})
        Check(D >= std::abs(N - M) && D <= std::max(N, M));
    Check(B <= A);
    Check(A == kelvor::EditDistance(Genome, Target));

    const double Expected = N - (A + B) / 2.0;
    Check(kelvor::Fitness(Genome, Target) == Expected);
    Check(kelvor::TTargetScorer(Target).Fitness(Genome) == Expected);
    Check(Expected <= N);

    // The plain matrix on a genome cut to what it affords.
    const std::string_view Short = Genome.substr(0, Affords(kPlainCells, Target));
    const int32_t PlainA = kelvor::fuzz::PlainDistance(Target, Short);
    const int32_t PlainB = kelvor::fuzz::PlainDistance(kelvor::fuzz::PlainUpper(Target),
                                                       kelvor::fuzz::PlainUpper(Short));
    Check(kelvor::EditDistance(Target, Short) == PlainA);
    Check(kelvor::EditDistance(kelvor::FoldAsciiUpper(Target), kelvor::FoldAsciiUpper(Short)) ==
          PlainB);
    Check(kelvor::Fitness(Short, Target) == N - (PlainA + PlainB) / 2.0);
    return 0;
}
