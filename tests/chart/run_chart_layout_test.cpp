#include "chart/run_chart_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "chart/mark_rows.h"

namespace kelvor::chart {
namespace {

// Every text 8 px a byte wide, 12 px above its baseline and 3 below, as a font might be.
class TFixedMetrics : public TTextMetrics {
public:
    double Width(ETextRole, std::string_view Text) const override {
        return 8.0 * static_cast<double>(Text.size());
    }
    double Ascent(ETextRole) const override { return 12; }
    double Descent(ETextRole) const override { return 3; }
    double DigitMiddle(ETextRole) const override { return 4.5; }
    std::string Elide(ETextRole, std::string_view Text, double Width) const override {
        if (8.0 * static_cast<double>(Text.size()) <= Width) {
            return std::string(Text);
        }
        const auto Kept = static_cast<size_t>(std::max(0.0, Width / 8.0 - 3));
        return std::string(Text.substr(0, Kept)) + "...";
    }
};

// Ticks as a locale with thousands separators writes them, the widest a window shows.
class TWords : public TChartWords {
public:
    std::string Tick(double Value, double) const override {
        const std::string Digits = std::to_string(static_cast<long long>(Value));
        std::string Out;
        for (size_t I = 0; I < Digits.size(); ++I) {
            if (I > 0 && (Digits.size() - I) % 3 == 0) {
                Out.push_back(',');
            }
            Out.push_back(Digits[I]);
        }
        return Out;
    }
    std::string Mark(const TRunMark& Mark) const override { return "target: " + Mark.Target; }
    std::string TargetLength(int64_t Length) const override {
        return "target length " + std::to_string(Length);
    }
    std::string Series(ESeries Series) const override {
        switch (Series) {
            case ESeries::Average:
                return "average fitness";
            case ESeries::Best:
                return "best fitness";
            case ESeries::Target:
                return "target length";
            case ESeries::Twin:
                return "average fitness without selection";
            case ESeries::Population:
                break;
        }
        return "population";
    }
    std::string Axis(EAxisTitle) const override { return "axis"; }
};

TRunSample Sample(int64_t Cycle, int64_t TargetLength = 17) {
    TRunSample S;
    S.Cycle = Cycle;
    S.AveFitness = 0.5 * static_cast<double>(Cycle % 40);
    S.BestFitness = 12.0;
    S.Population = 100 + Cycle % 500;
    S.TargetLength = TargetLength;
    return S;
}

TRunMark TargetMark(int64_t Cycle, const std::string& Target) {
    TRunMark Mark;
    Mark.Kind = TRunEvent::EKind::Target;
    Mark.Cycle = Cycle;
    Mark.Target = Target;
    Mark.TargetLength = static_cast<int64_t>(Target.size());
    return Mark;
}

// A run of Cycles cycles, sampled at each, whose target changes before the cycles given.
TRunHistory ScriptedRun(int64_t Cycles, const std::vector<std::pair<int64_t, std::string>>& Targets,
                        TRunHistory::EMarks Marks = TRunHistory::EMarks::KeepEach) {
    TRunHistory History(TRunHistory::kMaxBuckets, Marks);
    int64_t Length = 17;
    size_t Next = 0;
    for (int64_t Cycle = 0; Cycle <= Cycles; ++Cycle) {
        for (; Next < Targets.size() && Targets[Next].first == Cycle; ++Next) {
            History.Mark(TargetMark(Cycle, Targets[Next].second));
            Length = static_cast<int64_t>(Targets[Next].second.size());
        }
        History.Record(Sample(Cycle, Length));
    }
    return History;
}

TRunChartLayout LayOut(const TRunHistory& History, double Width = 900, double Height = 560,
                       bool OneMarkPerColumn = false, const TRunHistory* Twin = nullptr) {
    TRunChartStyle Style;
    Style.OneMarkPerColumn = OneMarkPerColumn;
    return LayOutRunChart(History, {0, 0, Width, Height}, Style, TFixedMetrics(), TWords(), Twin);
}

struct TSpan {
    double Left, Right, Baseline;
};

TSpan SpanOf(const TText& Text) {
    const double Width = TFixedMetrics().Width(Text.Role, Text.Text);
    const double Left = Text.Anchor == EAnchor::Start ? Text.At.X
                        : Text.Anchor == EAnchor::End ? Text.At.X - Width
                                                      : Text.At.X - Width / 2;
    return {Left, Left + Width, Text.At.Y};
}

// Whether two texts of one line of text overlap.
bool Overlap(const TText& A, const TText& B) {
    const TSpan P = SpanOf(A), Q = SpanOf(B);
    return std::abs(P.Baseline - Q.Baseline) < 15 && P.Left < Q.Right && Q.Left < P.Right;
}

std::string AnyOverlap(const std::vector<TText>& Texts) {
    for (size_t I = 0; I < Texts.size(); ++I) {
        for (size_t J = I + 1; J < Texts.size(); ++J) {
            if (Overlap(Texts[I], Texts[J])) {
                return Texts[I].Text + " / " + Texts[J].Text;
            }
        }
    }
    return "";
}

TEST(RunChartLayout, TheGuideStepsAtEachTargetChangeAndSaysTheLengthInForce) {
    const TRunChartLayout Layout =
        LayOut(ScriptedRun(3000, {{1000, "Hello"}, {2000, "A longer one."}}));
    const TPanel& Panel = Layout.Fitness.Panel;
    std::vector<double> StepsAt;
    for (size_t I = 1; I < Layout.TargetGuide.size(); ++I) {
        if (Layout.TargetGuide[I].X == Layout.TargetGuide[I - 1].X) {
            StepsAt.push_back(Layout.TargetGuide[I].X);
        }
    }
    ASSERT_EQ(StepsAt.size(), 2u);
    EXPECT_DOUBLE_EQ(StepsAt[0], Panel.XAt(1000));
    EXPECT_DOUBLE_EQ(StepsAt[1], Panel.XAt(2000));
    std::vector<std::string> Labels;
    for (const TText& Label : Layout.TargetLabels) {
        Labels.push_back(Label.Text);
    }
    EXPECT_EQ(Labels, (std::vector<std::string>{"target length 17", "target length 5",
                                                "target length 13"}));
    EXPECT_DOUBLE_EQ(Layout.TargetGuide.back().X, Panel.XAt(3000));
}

TEST(RunChartLayout, ALaterTargetLabelTakesThePlaceOfOneItWouldMeet) {
    // Edits a keystroke apart, as typing makes them: the guide keeps every step, but its
    // labels never lie over one another.
    std::vector<std::pair<int64_t, std::string>> Typing;
    const std::string Typed = "Cats like fish.";
    for (size_t I = 1; I <= Typed.size(); ++I) {
        Typing.push_back({100 + static_cast<int64_t>(I), Typed.substr(0, I)});
    }
    // Typed over a target to begin with, the guide falls to 1 first: its steps lie far apart in
    // height, and their labels would stand one above another over the same cycles.
    for (const std::string& Before : {std::string(), std::string("A much longer target typed")}) {
        auto Edits = Typing;
        if (!Before.empty()) {
            Edits.insert(Edits.begin(), {50, Before});
        }
        const TRunChartLayout Layout =
            LayOut(ScriptedRun(400, Edits, TRunHistory::EMarks::Merge), 1800, 900);
        EXPECT_EQ(AnyOverlap(Layout.TargetLabels), "");
        std::vector<std::string> Labels;
        for (const TText& Label : Layout.TargetLabels) {
            EXPECT_LE(SpanOf(Label).Right, Layout.Fitness.Panel.Bounds().Right) << Label.Text;
            Labels.push_back(Label.Text);
        }
        // The start's label, the one before the typing where there is one, and the target that
        // stayed in force: no label of a length that stood only while typing.
        std::vector<std::string> Wanted{"target length 17"};
        if (!Before.empty()) {
            Wanted.push_back("target length 26");
        }
        Wanted.push_back("target length 15");
        EXPECT_EQ(Labels, Wanted);
    }
}

TEST(RunChartLayout, CycleTickLabelsNeverMeetAtAnyWidth) {
    const TRunHistory History = ScriptedRun(0, {});
    TRunHistory Long(TRunHistory::kMaxBuckets);
    for (int64_t Cycle = 0; Cycle <= 2'000'000; Cycle += 997) {
        Long.Record(Sample(Cycle));
    }
    for (const double Width : {320.0, 480.0, 640.0, 960.0, 1400.0}) {
        const TRunChartLayout Layout = LayOut(Long, Width);
        const auto& Ticks = Layout.Population.CycleTicks;
        ASSERT_GE(Ticks.size(), 2u) << Width;
        EXPECT_EQ(AnyOverlap(Ticks), "") << Width;
        for (const TText& Tick : Ticks) {
            EXPECT_GE(SpanOf(Tick).Left, 0) << Width << " " << Tick.Text;
            EXPECT_LE(SpanOf(Tick).Right, Width) << Width << " " << Tick.Text;
        }
    }
    EXPECT_FALSE(LayOut(History).Empty);
}

TEST(RunChartLayout, ALongRunIsDrawnWithAPointAPixelColumnAndItsSpread) {
    TRunHistory History;
    for (int64_t Cycle = 0; Cycle <= 200'000; ++Cycle) {
        History.Record(Sample(Cycle));
    }
    const TRunChartLayout Layout = LayOut(History, 600, 400);
    const double Width = Layout.Fitness.Panel.Bounds().Width();
    for (const auto* Line : {&Layout.Average, &Layout.Best, &Layout.Count}) {
        EXPECT_LE(static_cast<double>(Line->size()), Width + 3);
        EXPECT_GT(Line->size(), 100u);
    }
    // The average swings between 0 and 19.5 within every column.
    ASSERT_FALSE(Layout.AverageSpread.empty());
    EXPECT_NEAR(Layout.AverageSpread.front().Top, Layout.Fitness.Panel.YAt(19.5), 1e-9);
    EXPECT_NEAR(Layout.AverageSpread.front().Bottom, Layout.Fitness.Panel.YAt(0), 1e-9);
    // A sample a cycle over a short run spreads nowhere.
    EXPECT_TRUE(LayOut(ScriptedRun(300, {})).AverageSpread.empty());
}

TEST(RunChartLayout, EventsOfOneCycleEachGetALineUnlessOneAColumnIsAsked) {
    const TRunHistory History = ScriptedRun(500, {{250, "xy"}, {250, "This one is longer."}});
    const TRunChartLayout EachKept = LayOut(History);
    ASSERT_EQ(EachKept.Marks.size(), 2u);
    EXPECT_TRUE(EachKept.Marks[0].Label && EachKept.Marks[1].Label);
    EXPECT_EQ(EachKept.Marks[0].Label->Text, "target: xy");
    EXPECT_EQ(EachKept.Marks[1].Label->Text, "target: This one is longer.");
    // Their labels lie above the panels, and the lines run down across both.
    for (const TMarkLayout& Mark : EachKept.Marks) {
        EXPECT_LT(Mark.Label->At.Y, EachKept.Fitness.Panel.Bounds().Top);
        EXPECT_LE(Mark.LineTop, EachKept.Fitness.Panel.Bounds().Top);
        EXPECT_GE(Mark.LineBottom, EachKept.Population.Panel.Bounds().Bottom);
    }
    EXPECT_EQ(LayOut(History, 900, 560, true).Marks.size(), 1u);
}

// A twin without selection whose average falls below zero and, once, far above the run's.
TRunHistory TwinRun(int64_t Cycles) {
    TRunHistory Twin;
    for (int64_t Cycle = 0; Cycle <= Cycles; ++Cycle) {
        TRunSample S = Sample(Cycle);
        S.AveFitness = Cycle == Cycles / 2 ? 30.0 : -8.0 + static_cast<double>(Cycle % 3);
        Twin.Record(S);
    }
    return Twin;
}

TEST(RunChartLayout, ATwinIsOnTheFitnessAxisAndNamedInTheLegend) {
    const TRunHistory Run = ScriptedRun(300, {});
    const TRunHistory Twin = TwinRun(300);
    const TRunChartLayout Alone = LayOut(Run);
    EXPECT_TRUE(Alone.Twin.empty());
    EXPECT_EQ(Alone.Legend.size(), 4u);
    const TRunChartLayout Both = LayOut(Run, 900, 560, false, &Twin);
    ASSERT_GT(Both.Twin.size(), 100u);
    const TBox& Panel = Both.Fitness.Panel.Bounds();
    for (const TPoint& P : Both.Twin) {
        EXPECT_GE(P.Y, Panel.Top);
        EXPECT_LE(P.Y, Panel.Bottom);
        EXPECT_GE(P.X, Panel.Left);
        EXPECT_LE(P.X, Panel.Right);
    }
    EXPECT_LE(Both.Fitness.Panel.YAt(30), Panel.Bottom);
    EXPECT_GE(Both.Fitness.Panel.YAt(30), Panel.Top);
    EXPECT_GE(Both.Fitness.Panel.YAt(-8), Panel.Top);
    EXPECT_LE(Both.Fitness.Panel.YAt(-8), Panel.Bottom);
    // The twin is named beside the run's average, which it is to be read against.
    ASSERT_EQ(Both.Legend.size(), 5u);
    EXPECT_EQ(Both.Legend[1].Series, ESeries::Twin);
    EXPECT_EQ(Both.Legend[1].Name.Text, "average fitness without selection");
    // An empty twin, as at the moment Compare is switched on, is none.
    const TRunHistory None;
    EXPECT_EQ(LayOut(Run, 900, 560, false, &None).Legend.size(), 4u);
}

TEST(RunChartLayout, TheLegendTakesAsManyRowsAsTheWidthNeedsAndStaysAboveThePanels) {
    const TRunHistory Run = ScriptedRun(300, {{100, "Hello"}});
    const TRunHistory Twin = TwinRun(300);
    for (const double Width : {240.0, 480.0, 640.0, 900.0, 1400.0}) {
        const TRunChartLayout Layout = LayOut(Run, Width, 560, false, &Twin);
        std::vector<TText> Names;
        for (const TLegendKey& Key : Layout.Legend) {
            EXPECT_GE(Key.From.X, 0) << Width;
            EXPECT_LE(SpanOf(Key.Name).Right, Width - 8) << Width << " " << Key.Name.Text;
            EXPECT_LT(Key.To.X, Key.Name.At.X) << Width;
            // Below it the marks' labels and the panels begin.
            EXPECT_LT(Key.Name.At.Y + 3, Layout.Fitness.Panel.Bounds().Top) << Width;
            for (const TMarkLayout& Mark : Layout.Marks) {
                if (Mark.Label) {
                    EXPECT_LE(Key.Name.At.Y + 3, Mark.Label->At.Y - 12) << Width;
                }
            }
            Names.push_back(Key.Name);
        }
        EXPECT_EQ(AnyOverlap(Names), "") << Width;
        for (size_t I = 1; I < Layout.Legend.size(); ++I) {
            const TLegendKey& Before = Layout.Legend[I - 1];
            const TLegendKey& Key = Layout.Legend[I];
            // A key's line never runs into the name before it on its row.
            if (Key.Name.At.Y == Before.Name.At.Y) {
                EXPECT_GT(Key.From.X, SpanOf(Before.Name).Right) << Width;
            }
        }
    }
    // Wide enough, all on one row; at the window's least width, on several.
    const auto Rows = [&](double Width) {
        const TRunChartLayout Layout = LayOut(Run, Width, 560, false, &Twin);
        return Layout.Legend.back().Name.At.Y > Layout.Legend.front().Name.At.Y;
    };
    EXPECT_FALSE(Rows(1400));
    EXPECT_TRUE(Rows(480));
}

TEST(RunChartLayout, NothingRecordedIsEmpty) {
    EXPECT_TRUE(LayOut(TRunHistory()).Empty);
}

// Whether any label meets another, or a marker's line (from its label's row down) runs
// through another marker's label.
std::string Collision(const TMarkRows& Rows) {
    const auto& L = Rows.All();
    for (size_t I = 0; I < L.size(); ++I) {
        for (size_t J = 0; J < L.size(); ++J) {
            if (I == J || L[I].Row < 0 || L[J].Row < 0) {
                continue;
            }
            const bool SameRowOverlap =
                L[I].Row == L[J].Row && L[I].From < L[J].To && L[J].From < L[I].To;
            const bool LineThrough = L[J].Row < L[I].Row && L[J].X > L[I].From && L[J].X < L[I].To;
            if (SameRowOverlap || LineThrough) {
                return L[I].Text + " / " + L[J].Text;
            }
        }
    }
    return "";
}

TMarkRows Rows(const std::vector<std::pair<double, std::string>>& Marks, int MaxRows = 4) {
    static const TFixedMetrics Metrics;
    TMarkRows Out(Metrics, 100, 936, MaxRows, 1000);
    for (const auto& [X, Label] : Marks) {
        Out.Place(X, Label);
    }
    return Out;
}

TEST(TMarkRows, StaggersCrowdedLabelsSoThatNothingMeets) {
    const TMarkRows Strip = Rows({{300, "plague"},
                                  {310, "food=200"},
                                  {320, "target=Hello"},
                                  {600, "tank=300x200"},
                                  {610, "plague"},
                                  {900, "target=Zuppel was wrong."}});
    EXPECT_EQ(Collision(Strip), "");
    const auto& L = Strip.All();
    ASSERT_EQ(L.size(), 6u);
    EXPECT_EQ(Strip.Rows(), 3);
    // The earlier marker of a crowd stays highest, so the later lines pass beside its label.
    EXPECT_EQ(L[0].Row, 0);
    EXPECT_EQ(L[1].Row, 1);
    EXPECT_EQ(L[2].Row, 2);
    EXPECT_EQ(L[3].Row, 0);
    for (const auto& Placed : L) {
        EXPECT_GE(Placed.From, 100) << Placed.Text;
        EXPECT_LE(Placed.To, 936) << Placed.Text;
        // A label starts or ends just beside its own line.
        EXPECT_NEAR(Placed.AnchorEnd ? Placed.To : Placed.From, Placed.X, 5) << Placed.Text;
    }
    // Near the right edge the label turns to the left of its line.
    EXPECT_TRUE(L[5].AnchorEnd);
    EXPECT_EQ(L[5].Text, "target=Zuppel was wrong.");
}

TEST(TMarkRows, CutsALabelRatherThanCrossALine) {
    // The long label fits left of its line only across the two lines before it, so it is cut
    // to the room on its right.
    const TMarkRows Strip = Rows({{400, "target=Hello"},
                                  {420, "tank=300x200"},
                                  {700, "target=Zuppel was wrong, and so was his cat"}});
    EXPECT_EQ(Collision(Strip), "");
    const auto& Long = Strip.All()[2];
    EXPECT_FALSE(Long.AnchorEnd);
    EXPECT_EQ(Long.Text.substr(0, 13), "target=Zuppel");
    EXPECT_EQ(Long.Text.substr(Long.Text.size() - 3), "...");
}

TEST(TMarkRows, ALabelNoRowHasRoomForIsLeftOut) {
    const TMarkRows Strip = Rows({{300, "plague"}, {302, "plague"}, {304, "plague"}}, 2);
    EXPECT_EQ(Collision(Strip), "");
    EXPECT_EQ(Strip.All()[2].Row, -1);
    EXPECT_EQ(Strip.Rows(), 2);
    EXPECT_EQ(Rows({}).Rows(), 0);
}

}  // namespace
}  // namespace kelvor::chart
