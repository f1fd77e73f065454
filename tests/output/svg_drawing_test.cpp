/*
 * Checks the pieces a chart is made of: escaping text for XML, writing coordinates and axis
 * labels, shortening text to a width, and drawing a filled band. Most are plain functions compared
 * with a table or a literal. The band goes through a panel, which maps data values to drawing
 * coordinates, and a document, whose finished text is searched for the polygon.
 */
#include "output/svg_drawing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace kelvor::sim {
namespace {

// Bytes from A0 up become two UTF-8 bytes, as E9 becomes C3 A9, while 80 to 9F are replaced by
// question marks along with the other controls.
TEST(XmlText, EscapesMarkupAndRecodesLatin1AsUtf8) {
    struct TCase {
        std::string Latin1;
        std::string Xml;
    };
    const TCase Cases[] = {
        {"Zuppel was wrong.", "Zuppel was wrong."},
        {"a<b>&\"c\"", "a&lt;b&gt;&amp;&quot;c&quot;"},
        {"caf\xE9", "caf\xC3\xA9"},
        {"\xA0\xFF", "\xC2\xA0\xC3\xBF"},
        // Bytes XML 1.0 cannot carry, or that would carry a C1 control.
        {std::string("a\x00"
                     "b",
                     3),
         "a?b"},
        {"\x01\x1F\x7F\x80\x9F", "?????"},
    };
    for (const TCase& C : Cases) {
        EXPECT_EQ(XmlText(C.Latin1), C.Xml) << C.Latin1;
    }
}

TEST(SvgNumber, OneDecimalRounded) {
    EXPECT_EQ(SvgNumber(12.34), "12.3");
    EXPECT_EQ(SvgNumber(-0.25), "-0.2");  // to nearest, ties to even, as to_chars rounds
    EXPECT_EQ(SvgNumber(960), "960.0");
}

TEST(TickLabel, ShortensLargeValues) {
    EXPECT_EQ(TickLabel(0), "0");
    EXPECT_EQ(TickLabel(2.5), "2.5");
    EXPECT_EQ(TickLabel(-10), "-10");
    EXPECT_EQ(TickLabel(5000), "5000");
    EXPECT_EQ(TickLabel(40000), "40k");
    EXPECT_EQ(TickLabel(1200000), "1.2M");
}

TEST(FitText, CutsOnlyWhatDoesNotFit) {
    EXPECT_EQ(FitText("plague", 15, 500), "plague");
    const std::string Long = "target=Zuppel was wrong. Caf\xE9";
    const std::string Cut = FitText(Long, 15, 120);
    // Guards the subtraction below, which would wrap around if the result were shorter than the
    // three dots.
    ASSERT_GT(Cut.size(), 3u);
    const std::string Kept = Cut.substr(0, Cut.size() - 3);
    EXPECT_EQ(Cut.substr(Kept.size()), "...");
    EXPECT_EQ(Long.substr(0, Kept.size()), Kept);
    EXPECT_LE(TextWidth(Cut, 15), 120);
    // One letter more would not have fitted.
    EXPECT_GT(TextWidth(Long.substr(0, Kept.size() + 1) + "...", 15), 120);
    // The dots are the least that is returned, even where they are wider than the limit.
    EXPECT_EQ(FitText("anything", 15, 1), "...");
}

TEST(DrawBand, OutlinesTheHighsThenTheLowsBack) {
    const TPanel Panel({0, 0, 100, 100}, {0, 10, 5}, {0, 10, 5});
    TSvgDocument Doc(100, 100, "band");
    // Each point is x, low, high. Ten units span 100 pixels and y grows downwards, so the high 3
    // lands at 70 and the low 1 at 90. The highs run left to right and the lows back, which keeps
    // the outline from crossing itself.
    DrawBand(Doc, Panel, {{0, 1, 3}, {10, 2, 4}}, "#1b4f9c", 0.25);
    const std::string Svg = Doc.Finish();
    EXPECT_NE(Svg.find("<polygon fill=\"#1b4f9c\" fill-opacity=\"0.25\""), std::string::npos)
        << Svg;
    EXPECT_NE(Svg.find("points=\"0.0,70.0 100.0,60.0 100.0,80.0 0.0,90.0\""), std::string::npos)
        << Svg;
}

}  // namespace
}  // namespace kelvor::sim
