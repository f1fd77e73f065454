#include "window_placement.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <array>

namespace {

constexpr int kGap = 8;

// The room on each side of Keep within Available, widest first where they tie.
std::array<QRect, 4> Sides(const QRect& Available, const QRect& Keep) {
    return {
        QRect(QPoint(Keep.right() + 1 + kGap, Available.top()), Available.bottomRight()),
        QRect(Available.topLeft(), QPoint(Keep.left() - 1 - kGap, Available.bottom())),
        QRect(QPoint(Available.left(), Keep.bottom() + 1 + kGap), Available.bottomRight()),
        QRect(Available.topLeft(), QPoint(Available.right(), Keep.top() - 1 - kGap)),
    };
}

QSize FrameOf(const QWidget& Window) {
    return Window.frameGeometry().size() - Window.size();
}

QRect AvailableFor(const QWidget& Keep) {
    const QScreen* Screen = Keep.screen();
    return Screen != nullptr ? Screen->availableGeometry() : QRect(QPoint(0, 0), QSize(1024, 768));
}

}  // namespace

QRect PlaceBeside(const QRect& Available, const QRect& Keep, const QSize& Wanted) {
    QRect Best;
    for (const QRect& Side : Sides(Available, Keep)) {
        if (Side.isEmpty()) {
            continue;
        }
        const QRect Placed(Side.topLeft(), Wanted.boundedTo(Side.size()));
        if (Placed.size() == Wanted) {
            return Placed;
        }
        if (Best.isEmpty() || Placed.width() * Placed.height() > Best.width() * Best.height()) {
            Best = Placed;
        }
    }
    return Best.isEmpty() ? QRect(Available.topLeft(), Wanted.boundedTo(Available.size())) : Best;
}

void OpenBeside(QWidget& Window, const QWidget& Keep, const QSize& Wanted) {
    const QSize Frame = FrameOf(Window);
    const QRect Placed = PlaceBeside(AvailableFor(Keep), Keep.frameGeometry(), Wanted + Frame);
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
        if (Side.width() >= Own.width() && Side.height() >= Own.height()) {
            // As little a move as the side allows.
            Window.move(std::clamp(Own.left(), Side.left(), Side.right() + 1 - Own.width()),
                        std::clamp(Own.top(), Side.top(), Side.bottom() + 1 - Own.height()));
            return;
        }
    }
}
