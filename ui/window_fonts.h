#pragma once

#include <QFont>

// Tahoma where the desktop has it, its sans serif otherwise, at a pixel height.
QFont TahomaFont(int PixelHeight);

// The control window's font: 10 pixels high.
inline QFont ControlFont() {
    return TahomaFont(10);
}
