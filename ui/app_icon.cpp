#include "app_icon.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

QIcon KelvorIcon() {
    QSvgRenderer Picture(QStringLiteral(":/icons/org.kelvor.Kelvor.svg"));
    QIcon Icon;
    if (!Picture.isValid()) {
        return Icon;
    }
    for (const int Size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QPixmap Pixmap(Size, Size);
        Pixmap.fill(Qt::transparent);
        QPainter Painter(&Pixmap);
        Picture.render(&Painter);
        Painter.end();
        Icon.addPixmap(Pixmap);
    }
    return Icon;
}
