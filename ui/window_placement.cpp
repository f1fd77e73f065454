/*
 * Finds room for one window next to another on the same screen. PlaceBeside works on plain
 * rectangles that include the window frames; OpenBeside feeds it live windows and applies the
 * result, while MoveClearOf shifts a window without resizing it. Sides are tried in a fixed order:
 * right, left, below, above.
 */
#include "window_placement.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace {

constexpr int kGap = 8;

// The room on each side of Keep within Available, widest first where they tie.
std::array<QRect, 4> Sides(const QRect& Available, const QRect& Keep) {
    // QRect's right() and bottom() are inclusive, hence the + 1 and - 1: with Keep at x 100 and
    // 300 wide, the right side starts at 399 + 1 + 8 = 408. A side without room comes out empty.
    return {
        QRect(QPoint(Keep.right() + 1 + kGap, Available.top()), Available.bottomRight()),
        QRect(Available.topLeft(), QPoint(Keep.left() - 1 - kGap, Available.bottom())),
        QRect(QPoint(Available.left(), Keep.bottom() + 1 + kGap), Available.bottomRight()),
        QRect(Available.topLeft(), QPoint(Available.right(), Keep.top() - 1 - kGap)),
    };
}

// Clear of Avoid within Side: Side itself, or its parts beside Avoid.
std::vector<QRect> ClearOf(const QRect& Side, const QRect& Avoid) {
    if (Avoid.isEmpty() || !Side.intersects(Avoid)) {
        return {Side};
    }
    std::vector<QRect> Parts;
    for (const QRect& Part : Sides(Side, Avoid)) {
        if (const QRect Clipped = Part & Side; !Clipped.isEmpty()) {
            Parts.push_back(Clipped);
        }
    }
    return Parts;
}

int64_t Area(const QSize& Size) {
    // Widened before multiplying, so that the product cannot overflow an int.
    return int64_t{Size.width()} * Size.height();
}

QSize FrameOf(const QWidget& Window) {
    return Window.frameGeometry().size() - Window.size();
}

QRect AvailableFor(const QWidget& Keep) {
    const QScreen* Screen = Keep.screen();
    return Screen != nullptr ? Screen->availableGeometry() : QRect(QPoint(0, 0), QSize(1024, 768));
}

}  // namespace

QRect PlaceBeside(const QRect& Available, const QRect& Keep, const QSize& Wanted,
                  const QSize& Least, const QRect& Avoid) {
    QRect BestClear;
    for (const QRect& Side : Sides(Available, Keep)) {
        for (const QRect& Part : ClearOf(Side, Avoid)) {
            const QRect Placed(Part.topLeft(), Wanted.boundedTo(Part.size()));
            if (Placed.size() == Wanted) {
                // The first part that holds Wanted in full ends the search, even if a later one is
                // roomier.
                return Placed;
            }
            const bool Holds = Placed.width() >= Least.width() && Placed.height() >= Least.height();
            // Strictly larger, so the earlier part wins a tie: 692 x 600 (415200) stays ahead of a
            // later 800 x 492 (393600).
            if (Holds && (BestClear.isEmpty() || Area(Placed.size()) > Area(BestClear.size()))) {
                BestClear = Placed;
            }
        }
    }
    if (!BestClear.isEmpty()) {
        return BestClear;
    }
    // Second pass: Avoid may now be covered and Least no longer counts. Keep itself is covered
    // only if all four sides are empty.
    QRect Best;
    for (const QRect& Side : Sides(Available, Keep)) {
        if (Side.isEmpty()) {
            continue;
        }
        const QRect Placed(Side.topLeft(), Wanted.boundedTo(Side.size()));
        if (Placed.size() == Wanted) {
            return Placed;
        }
        if (Best.isEmpty() || Area(Placed.size()) > Area(Best.size())) {
            Best = Placed;
        }
    }
    return Best.isEmpty() ? QRect(Available.topLeft(), Wanted.boundedTo(Available.size())) : Best;
}

void OpenBeside(QWidget& Window, const QWidget& Keep, const QSize& Wanted, const QWidget* Avoid) {
    // Until the window manager has framed Window, the control window's frame stands for its.
    const QSize Frame = FrameOf(Window).expandedTo(FrameOf(Keep));
    // Least is an outer size like Wanted + Frame, since PlaceBeside compares the two with the same
    // rectangles.
    const QSize Least = Window.minimumSize().expandedTo(Wanted / 2) + Frame;
    const QRect Placed =
        PlaceBeside(AvailableFor(Keep), Keep.frameGeometry(), Wanted + Frame, Least,
                    Avoid != nullptr && Avoid->isVisible() ? Avoid->frameGeometry() : QRect());
    // resize() takes the size without the frame, move() the frame's corner. The minimum size wins
    // even where the place found is smaller.
    Window.resize((Placed.size() - Frame).expandedTo(Window.minimumSize()));
    Window.move(Placed.topLeft());
}

void MoveClearOf(QWidget& Window, const QWidget& Keep) {
    const QRect Available = AvailableFor(Keep);
    const QRect Own = Window.frameGeometry();
    if (!Own.intersects(Keep.frameGeometry())) {
        return;
    }
    for (const QRect& Side : Sides(Available, Keep.frameGeometry())) {
        // This test also keeps each clamp's lower bound from passing its upper one. If no side is
        // large enough, the window stays where it is.
        if (Side.width() >= Own.width() && Side.height() >= Own.height()) {
            // As little a move as the side allows.
            Window.move(std::clamp(Own.left(), Side.left(), Side.right() + 1 - Own.width()),
                        std::clamp(Own.top(), Side.top(), Side.bottom() + 1 - Own.height()));
            return;
        }
    }
}
