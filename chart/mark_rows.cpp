/*
 * Finds each event label a row and a side of its line where it touches nothing placed before.
 * Place gathers candidates in order of preference through Offer, which drops those outside the
 * plot, then tries each in the rows from the top down with Touches. Placed keeps the earlier
 * results, which later calls must avoid and do not move.
 */
#include "mark_rows.h"

#include <algorithm>

namespace kelvor::chart {
namespace {

constexpr double kLineGap = 4;      // between a line and its label
constexpr double kLabelGap = 12;    // between two labels of a row
constexpr size_t kShortestCut = 8;  // letters a cut label keeps, the ellipsis included

}  // namespace

TMarkRows::TMarkRows(const TTextMetrics& TextMetrics, double LeftEdge, double RightEdge, int Rows,
                     double WidestLabel)
    : Metrics(TextMetrics),
      Left(LeftEdge),
      Right(RightEdge),
      MaxRows(std::max(1, Rows)),
      Widest(WidestLabel) {}

// The returned reference points into Placed, so the next call may invalidate it.
const TMarkRows::TPlaced& TMarkRows::Place(double X, const std::string& Text) {
    const std::string Whole =
        Metrics.Elide(ETextRole::Mark, Text, std::min(Widest, (Right - Left) / 2));
    std::vector<TPlaced> Choices;
    Offer(Choices, X, Whole, false);
    Offer(Choices, X, Whole, true);
    for (const bool AnchorEnd : {false, true}) {
        const double Room = AnchorEnd ? X - kLineGap - Left : Right - X - kLineGap;
        std::string Cut = Metrics.Elide(ETextRole::Mark, Text, Room);
        if (Cut != Whole && Cut.size() >= std::min(Whole.size(), kShortestCut)) {
            Offer(Choices, X, std::move(Cut), AnchorEnd);
        }
    }
    // The unlabelled result goes in first; its row of -1 makes Touches pass over it while the
    // choices are tried.
    Placed.push_back({X, {}, -1, false, X, X});
    for (TPlaced& Choice : Choices) {
        for (Choice.Row = 0; Choice.Row < MaxRows; ++Choice.Row) {
            if (!Touches(Choice)) {
                RowsUsed = std::max(RowsUsed, Choice.Row + 1);
                Placed.back() = std::move(Choice);
                return Placed.back();
            }
        }
    }
    return Placed.back();
}

void TMarkRows::Offer(std::vector<TPlaced>& To, double X, std::string Text, bool AnchorEnd) const {
    const double Width = Metrics.Width(ETextRole::Mark, Text);
    const double From = AnchorEnd ? X - kLineGap - Width : X + kLineGap;
    if (From >= Left - 0.5 && From + Width <= Right + 0.5) {
        To.push_back({X, std::move(Text), 0, AnchorEnd, From, From + Width});
    }
}

bool TMarkRows::Touches(const TPlaced& P) const {
    return std::any_of(Placed.begin(), Placed.end(), [&P](const TPlaced& Q) {
        if (Q.Row < 0) {
            return false;  // an unlabelled event's line starts below the rows
        }
        // A line runs down from its label's row and so crosses the rows below. A label spanning
        // 104 to 150 bars such a line between 100 and 154, and a label to its right from starting
        // before 162.
        return Q.Row == P.Row  ? P.From < Q.To + kLabelGap && Q.From < P.To + kLabelGap
               : Q.Row < P.Row ? Q.X > P.From - kLineGap && Q.X < P.To + kLineGap
                               : P.X > Q.From - kLineGap && P.X < Q.To + kLineGap;
    });
}

}  // namespace kelvor::chart
