#include "output/svg_drawing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace kelvor::sim {
namespace {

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

bool IsRound(double Step) {
    const double Mantissa = Step / std::pow(10.0, std::floor(std::log10(Step) + 1e-9));
    return std::fabs(Mantissa - 1) < 1e-9 || std::fabs(Mantissa - 2) < 1e-9 ||
           std::fabs(Mantissa - 5) < 1e-9;
}

TEST(NiceAxis, RoundStepsThatHoldTheValues) {
    struct TCase {
        double Low, High;
        int About;
        double LeastStep;
        double From, To, Step;
    };
    const TCase Cases[] = {
        {0, 17, 5, 0, 0, 20, 5},     {0, 5000, 8, 1, 0, 5000, 1000},
        {0, 600, 8, 1, 0, 600, 100}, {-1.5, 1, 5, 0, -1.5, 1, 0.5},
        {0, 83, 4, 1, 0, 100, 50},   {0, 1000000, 4, 1, 0, 1000000, 500000},
        {0, 0.7, 7, 0, 0, 0.7, 0.1}, {0, 3, 8, 1, 0, 3, 1},  // a count never steps by halves
        {17, 17, 5, 0, 17, 18, 1},   {5, -5, 5, 0, -6, 6, 2},
    };
    for (const TCase& C : Cases) {
        const TAxis Axis = NiceAxis(C.Low, C.High, C.About, C.LeastStep);
        SCOPED_TRACE(std::to_string(C.Low) + ".." + std::to_string(C.High));
        EXPECT_NEAR(Axis.From, C.From, 1e-9);
        EXPECT_NEAR(Axis.To, C.To, 1e-9);
        EXPECT_NEAR(Axis.Step, C.Step, 1e-12);
        EXPECT_TRUE(IsRound(Axis.Step));
    }
}

TEST(NiceAxis, TicksReadAsRoundValuesFromEndToEnd) {
    // Steps of 0.1 added up drift off the round values, and the last can fall past the end.
    std::vector<std::string> Labels;
    for (const double V : NiceAxis(0, 0.7, 7).Ticks()) {
        Labels.push_back(TickLabel(V));
    }
    EXPECT_EQ(Labels,
              (std::vector<std::string>{"0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7"}));
    // An axis cut at the run's end keeps only the ticks inside it.
    EXPECT_EQ((TAxis{0, 1234, 200}.Ticks()),
              (std::vector<double>{0, 200, 400, 600, 800, 1000, 1200}));
    EXPECT_EQ((TAxis{-10, 40, 10}.Ticks()), (std::vector<double>{-10, 0, 10, 20, 30, 40}));
    // A broken axis gives no ticks rather than a run of billions.
    EXPECT_TRUE((TAxis{0, 1e12, 1e-3}.Ticks()).empty());
    EXPECT_TRUE((TAxis{0, std::numeric_limits<double>::infinity(), 1}.Ticks()).empty());
}

TEST(FitText, CutsOnlyWhatDoesNotFit) {
    EXPECT_EQ(FitText("plague", 15, 500), "plague");
    const std::string Long = "target=Zuppel was wrong. Caf\xE9";
    const std::string Cut = FitText(Long, 15, 120);
    ASSERT_GT(Cut.size(), 3u);
    const std::string Kept = Cut.substr(0, Cut.size() - 3);
    EXPECT_EQ(Cut.substr(Kept.size()), "...");
    EXPECT_EQ(Long.substr(0, Kept.size()), Kept);
    EXPECT_LE(TextWidth(Cut, 15), 120);
    // One letter more would not have fitted.
    EXPECT_GT(TextWidth(Long.substr(0, Kept.size() + 1) + "...", 15), 120);
    EXPECT_EQ(FitText("anything", 15, 1), "...");
}

TEST(TPanel, MapsValuesIntoItsBox) {
    const TPanel Panel({100, 50, 900, 350}, {0, 1000, 100}, {-10, 40, 10});
    EXPECT_DOUBLE_EQ(Panel.XAt(0), 100);
    EXPECT_DOUBLE_EQ(Panel.XAt(1000), 900);
    EXPECT_DOUBLE_EQ(Panel.YAt(-10), 350);
    EXPECT_DOUBLE_EQ(Panel.YAt(40), 50);
    EXPECT_DOUBLE_EQ(Panel.YAt(0), 290);
}

TEST(DrawBand, OutlinesTheHighsThenTheLowsBack) {
    const TPanel Panel({0, 0, 100, 100}, {0, 10, 5}, {0, 10, 5});
    TSvgDocument Doc(100, 100, "band");
    DrawBand(Doc, Panel, {{0, 1, 3}, {10, 2, 4}}, "#1b4f9c", 0.25);
    const std::string Svg = Doc.Finish();
    EXPECT_NE(Svg.find("<polygon fill=\"#1b4f9c\" fill-opacity=\"0.25\""), std::string::npos)
        << Svg;
    EXPECT_NE(Svg.find("points=\"0.0,70.0 100.0,60.0 100.0,80.0 0.0,90.0\""), std::string::npos)
        << Svg;
}

// Whether any label of the strip meets another label, or a marker's line (from its label's
// row down) runs through another marker's label.
std::string Collision(const TMarkerStrip& Strip) {
    const auto& L = Strip.Labels();
    for (size_t I = 0; I < L.size(); ++I) {
        for (size_t J = 0; J < L.size(); ++J) {
            if (I == J) {
                continue;
            }
            const bool SameRowOverlap =
                L[I].Row == L[J].Row && L[I].Left < L[J].Right && L[J].Left < L[I].Right;
            const bool LineThrough =
                L[J].Row < L[I].Row && L[J].Marker.X > L[I].Left && L[J].Marker.X < L[I].Right;
            if (SameRowOverlap || LineThrough) {
                return L[I].Text + " / " + L[J].Text;
            }
        }
    }
    return "";
}

TEST(TMarkerStrip, StaggersCrowdedLabelsSoThatNothingMeets) {
    const TFont Font{15, "#333"};
    const TMarkerStrip Strip({{300, "plague"},
                              {310, "food=200"},
                              {320, "target=Hello"},
                              {600, "tank=300x200"},
                              {610, "plague"},
                              {900, "target=Zuppel was wrong. Caf\xE9"}},
                             Font, 100, 936, 4);
    EXPECT_EQ(Collision(Strip), "");
    ASSERT_EQ(Strip.Labels().size(), 6u);
    EXPECT_EQ(Strip.Rows(), 3);
    // The earlier marker of a crowd stays highest, so the later lines pass beside its label.
    EXPECT_EQ(Strip.Labels()[0].Row, 0);
    EXPECT_EQ(Strip.Labels()[1].Row, 1);
    EXPECT_EQ(Strip.Labels()[2].Row, 2);
    EXPECT_EQ(Strip.Labels()[3].Row, 0);
    for (const auto& Placed : Strip.Labels()) {
        EXPECT_GE(Placed.Left, 100) << Placed.Text;
        EXPECT_LE(Placed.Right, 936) << Placed.Text;
        // A label starts or ends just beside its own line.
        EXPECT_NEAR(Placed.AnchorEnd ? Placed.Right : Placed.Left, Placed.Marker.X, 5)
            << Placed.Text;
    }
    // Near the right edge the label turns to the left of its line.
    EXPECT_TRUE(Strip.Labels()[5].AnchorEnd);
    EXPECT_EQ(Strip.Labels()[5].Text, "target=Zuppel was wrong. Caf\xE9");
}

TEST(TMarkerStrip, SortsMarkersAndStacksThoseOfOneCycle) {
    const TMarkerStrip Strip({{500, "target=Hello"}, {200, "plague"}, {500, "target=abc"}},
                             {15, "#333"}, 100, 936, 4);
    ASSERT_EQ(Strip.Labels().size(), 3u);
    EXPECT_EQ(Strip.Labels()[0].Text, "plague");
    EXPECT_EQ(Strip.Labels()[1].Text, "target=Hello");
    EXPECT_EQ(Strip.Labels()[2].Text, "target=abc");
    EXPECT_EQ(Strip.Labels()[0].Row, 0);
    EXPECT_EQ(Strip.Labels()[1].Row, 0);
    EXPECT_EQ(Strip.Labels()[2].Row, 1);
    EXPECT_EQ(Collision(Strip), "");
}

TEST(TMarkerStrip, CutsALabelRatherThanCrossALine) {
    // The long label fits left of its line only across the two lines before it, so it is cut
    // to the room on its right.
    const TMarkerStrip Strip({{400, "target=Hello"},
                              {420, "tank=300x200"},
                              {700, "target=Zuppel was wrong. Caf\xE9 & <co>"}},
                             {15, "#333"}, 100, 936, 4);
    EXPECT_EQ(Collision(Strip), "");
    const auto& Long = Strip.Labels()[2];
    EXPECT_FALSE(Long.AnchorEnd);
    EXPECT_EQ(Long.Text.substr(0, 13), "target=Zuppel");
    EXPECT_EQ(Long.Text.substr(Long.Text.size() - 3), "...");
}

TEST(TMarkerStrip, EmptyHasNoRows) {
    const TMarkerStrip Strip({}, {15, "#333"}, 100, 936, 4);
    EXPECT_EQ(Strip.Rows(), 0);
    EXPECT_EQ(Strip.Height(), 0);
}

}  // namespace
}  // namespace kelvor::sim
