/*
 * Asks for Tahoma in pixels, so logical DPI does not change it.
 */
#include "window_fonts.h"

QFont TahomaFont(int PixelHeight) {
    QFont Font(QStringLiteral("Tahoma"));
    Font.setStyleHint(QFont::SansSerif);
    Font.setPixelSize(PixelHeight);
    return Font;
}
