#include "pause_badge.h"

namespace {
constexpr int kMargin = 6;
}

TPauseBadge::TPauseBadge(QWidget* parent) : QLabel(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Light on dark, as the tank is, yet set apart from the pastel critters by its frame.
    setStyleSheet(
        QStringLiteral("QLabel { color: white; background-color: rgba(0, 0, 0, 220); "
                       "border: 1px solid rgb(166, 202, 240); border-radius: 4px; "
                       "padding: 2px 8px; }"));
    hide();
}

void TPauseBadge::placeOver(const QRect& Area) {
    adjustSize();
    move(Area.left() + (Area.width() - width()) / 2, Area.top() + kMargin);
    raise();
}
