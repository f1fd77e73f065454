#pragma once

#include <QRect>
#include <QSize>

class QWidget;

// Where a window opens: inside the screen's available area (the desktop less its panels), and
// clear of the control window, which the user steers from and must always reach; clear of the
// tank too where the screen has room for that.

// The part of Available beside Keep (right of it, left, below or above) where a window of
// Wanted size fits best. First a part clear of Avoid as well, whole if one holds it, else the
// largest that holds Least; failing that, the whole of Wanted on any side, else the largest.
// All sizes include the window's frame.
QRect PlaceBeside(const QRect& Available, const QRect& Keep, const QSize& Wanted,
                  const QSize& Least = {}, const QRect& Avoid = {});

// Moves and sizes Window, at most Wanted and at least its minimum size, to open beside Keep on
// Keep's screen, and clear of Avoid where there is room.
void OpenBeside(QWidget& Window, const QWidget& Keep, const QSize& Wanted,
                const QWidget* Avoid = nullptr);

// Moves Window, if it covers Keep, as little as takes it beside Keep (right of it, left, below
// or above, whichever the screen has room for first), within the screen.
void MoveClearOf(QWidget& Window, const QWidget& Keep);
