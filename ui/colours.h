#pragma once

#include <QColor>

#include "model/tank.h"

// A model colour (red + 256 * green + 65536 * blue) as Qt's.
constexpr QRgb ToRgb(kelvor::TColor C) {
    return qRgb(C & 0xFF, (C >> 8) & 0xFF, (C >> 16) & 0xFF);
}
inline QColor ToQColor(kelvor::TColor C) {
    return QColor(ToRgb(C));
}
