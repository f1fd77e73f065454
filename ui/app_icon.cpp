#include "app_icon.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace {

// The picture drawn for an icon of Size pixels: the small sizes have hand-tuned drawings of
// their own, on the pixel grid, since the full picture's letters turn to noise there.
QString PictureFor(int Size) {
    if (Size <= 16) {
        return QStringLiteral(":/icons/org.kelvor.Kelvor-16.svg");
    }
    if (Size <= 24) {
        return QStringLiteral(":/icons/org.kelvor.Kelvor-24.svg");
    }
    return QStringLiteral(":/icons/org.kelvor.Kelvor.svg");
}

}  // namespace

QIcon KelvorIcon() {
    QIcon Icon;
    for (const int Size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QSvgRenderer Picture(PictureFor(Size));
        if (!Picture.isValid()) {
            continue;
        }
        QPixmap Pixmap(Size, Size);
        Pixmap.fill(Qt::transparent);
        QPainter Painter(&Pixmap);
        Picture.render(&Painter);
        Painter.end();
        Icon.addPixmap(Pixmap);
    }
    return Icon;
}
