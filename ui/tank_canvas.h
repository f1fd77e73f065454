#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>

// Where the tank's picture is painted: opaque 32-bit pixels in device pixels, which may be
// Qt's own backing store. The canvas holds the part Area of the tank's device pixels (the
// whole tank, or the part a paint event asks for); the tank is TankSize device pixels, Scale
// a logical pixel.
struct TTankCanvas {
    uchar* Bits = nullptr;  // the pixel at Area's top left
    qsizetype Stride = 0;
    QRect Area;
    QSize TankSize;
    int Scale = 1;

    // Row Y of the canvas, counted from Area's top.
    QRgb* Row(int Y) const { return reinterpret_cast<QRgb*>(Bits + Y * Stride); }
    int Width() const { return Area.width(); }
    int Height() const { return Area.height(); }

    // The whole of Image, which holds the whole tank.
    static TTankCanvas Of(QImage& Image, int Scale) {
        return {Image.bits(), Image.bytesPerLine(), Image.rect(), Image.size(), Scale};
    }
};
