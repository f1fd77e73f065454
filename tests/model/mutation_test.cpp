/*
 * Drives the mutation of genomes and colours with scripted random draws, so that a case fixes both
 * the result and the exact draws behind it. A genome mutation first draws a real against the
 * chance, then an operator from 4 (0 inserts, 1 deletes, 2 replaces, 3 flips the case), then a
 * position, and for an insert or a replacement a character as its distance from the space. An
 * unscripted run of many rounds checks the limits on length and characters.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "model/critter.h"
#include "script.h"

namespace kelvor {
namespace {

using test::TScript;

struct TMutationCase {
    const char* Name;
    std::string Parent;
    TScript Draws;  // exactly the draws the case must make
    std::string Child;
};

TEST(Mutate, EachOperatorAndItsBoundaries) {
    const std::string Hundred(100, 'q');
    // "insert in the middle" reads: 0.0 is below the chance, 0 of 4 picks the insert, 1 of the 4
    // places in "abc" is before the b, and 'X' - 32 of 95 is the X. An insert draws its place from
    // length + 1, the other operators from the length.
    const TMutationCase Cases[] = {
        {"no mutation at 0.1", "abc", TScript().Real(0.1), "abc"},
        {"insert in the middle", "abc", TScript().Real(0.0).Int(0, 4).Int(1, 4).Int('X' - 32, 95),
         "aXbc"},
        {"insert at 0 goes first", "abc",
         TScript().Real(0.05).Int(0, 4).Int(0, 4).Int('X' - 32, 95), "Xabc"},
        {"insert at n goes last", "abc", TScript().Real(0.05).Int(0, 4).Int(3, 4).Int('X' - 32, 95),
         "abcX"},
        {"no insert at 100 bytes, no more draws", Hundred, TScript().Real(0.05).Int(0, 4), Hundred},
        {"insert at 99 bytes", Hundred.substr(1),
         TScript().Real(0.05).Int(0, 4).Int(99, 100).Int(0, 95), Hundred.substr(1) + " "},
        {"delete", "abc", TScript().Real(0.05).Int(1, 4).Int(2, 3), "ab"},
        {"no delete at 1 byte, no more draws", "a", TScript().Real(0.05).Int(1, 4), "a"},
        {"replace", "abc", TScript().Real(0.05).Int(2, 4).Int(0, 3).Int('~' - 32, 95), "~bc"},
        {"replace by the same", "abc", TScript().Real(0.05).Int(2, 4).Int(1, 3).Int('b' - 32, 95),
         "abc"},
        {"flip lower to upper", "abc", TScript().Real(0.05).Int(3, 4).Int(2, 3), "abC"},
        {"flip upper to lower", "ABC", TScript().Real(0.05).Int(3, 4).Int(0, 3), "aBC"},
        {"flip on a non-letter", "a[c", TScript().Real(0.05).Int(3, 4).Int(1, 3), "a[c"},
    };
    for (const TMutationCase& C : Cases) {
        TRandom Source = C.Draws.Source();
        const std::optional<std::string> Child = TCritter::Mutate(Source, C.Parent);
        // Nothing means the child keeps its parent's genome as it is.
        EXPECT_EQ(Child.value_or(C.Parent), C.Child) << C.Name;
        // An empty optional differs from any string, so this passes when nothing is returned and
        // fails if Mutate hands back the parent's own text, which is the risk in "replace by the
        // same".
        EXPECT_NE(Child, C.Parent) << C.Name << ": an unchanged genome is reported as new";
        // Drawing more than the script holds throws; this catches drawing less.
        EXPECT_TRUE(Source.ScriptExhausted()) << C.Name << ": a scripted draw was not made";
    }
}

TEST(Mutate, TheChanceIsTheBoundOfTheSameFirstDraw) {
    // The first draw is made at any chance, and only what it decides moves.
    struct TCase {
        double Chance;
        TScript Draws;
        std::string Child;
    };
    // The comparison is strict: at chance 0.5 a draw of 0.49 mutates and a draw of 0.5 does not.
    const TCase Cases[] = {
        {0.0, TScript().Real(0.0), "abc"},  // never, not even at a draw of 0
        {0.5, TScript().Real(0.49).Int(1, 4).Int(0, 3), "bc"},
        {0.5, TScript().Real(0.5), "abc"},
        {1.0, TScript().Real(0.999).Int(3, 4).Int(1, 3), "aBc"},  // always
    };
    for (const TCase& C : Cases) {
        TRandom Source = C.Draws.Source();
        EXPECT_EQ(TCritter::Mutate(Source, "abc", C.Chance).value_or("abc"), C.Child) << C.Chance;
        EXPECT_TRUE(Source.ScriptExhausted()) << C.Chance;
    }
}

TEST(Mutate, GenomesStayPrintableAndWithinOneToAHundredBytes) {
    TRandom Source(3);
    std::string G = "a";
    for (int I = 0; I < 200000; ++I) {
        G = TCritter::Mutate(Source, G).value_or(G);
        ASSERT_GE(G.size(), 1u);
        ASSERT_LE(G.size(), 100u);
    }
    for (char C : G) {
        EXPECT_GE(C, 32);
        EXPECT_LE(C, 126);
    }
}

TEST(MutateChannel, JittersWithinSixteenAndClamps) {
    struct TCase {
        int32_t Value, Draw, Result;
    };
    const TCase Cases[] = {
        {166, 0, 150},  {166, 16, 166}, {166, 32, 182},  // -16, 0, +16
        {130, 0, 128},  {128, 0, 128},                   // held at 128
        {250, 32, 255}, {255, 17, 255},                  // held at 255
    };
    for (const TCase& C : Cases) {
        // The channel moves by the draw less 16 and is then held to 128..255: 130 - 16 = 114
        // becomes 128, and 250 + 16 = 266 becomes 255.
        TRandom Source = TScript().Int(C.Draw, 33).Source();
        EXPECT_EQ(MutateChannel(Source, C.Value), C.Result) << C.Value << "+" << C.Draw - 16;
    }
}

TEST(MutateColor, JittersRedThenGreenThenBlueAndDropsTheTopByte) {
    TRandom Source = TScript().Int(0, 33).Int(32, 33).Int(20, 33).Source();
    // Sky blue: red 166, green 202, blue 240; the top byte is not a channel.
    const TColor C = TCritter::MutateColor(Source, 0x7F000000u | clSkyBlue);
    // The channels are 166 - 16, 202 + 16 and 240 + 4, with red in the lowest byte.
    EXPECT_EQ(C & 0xFF, 150u);
    EXPECT_EQ((C >> 8) & 0xFF, 218u);
    EXPECT_EQ((C >> 16) & 0xFF, 244u);
    EXPECT_EQ(C >> 24, 0u);
}

TEST(RandomChar, CoversSpaceToTilde) {
    TRandom Source = TScript().Int(0, 95).Int(94, 95).Source();
    EXPECT_EQ(RandomChar(Source), ' ');
    EXPECT_EQ(RandomChar(Source), '~');
}

}  // namespace
}  // namespace kelvor
