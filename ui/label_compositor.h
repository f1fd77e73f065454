#pragma once

#include <QFont>
#include <QImage>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/population.h"

// Paints critter labels onto an image that already holds the tank's background. Each label is
// its text in its colour on a navy box of the label's extent, and a later label covers an
// earlier one; so every pixel shows the newest label over it. The compositor walks the labels
// newest first and writes only pixels no newer label has taken, which gives the picture of
// drawing them all oldest first at the cost of the pixels alone: at a million critters the
// tank is covered long before the oldest are reached.
class TLabelCompositor {
public:
    using TFontOf = std::function<QFont(const kelvor::TLabelFont&)>;
    explicit TLabelCompositor(TFontOf FontOf) : FontOf(std::move(FontOf)) {}

    void Paint(QImage& Image, const kelvor::TPop& Pop);
    // The same picture the plain way, every label in full, oldest first: the reference the
    // fast way must match pixel for pixel.
    void PaintEveryLabel(QImage& Image, const kelvor::TPop& Pop);

    size_t CachedTextCount() const { return Masks.size(); }
    // What the last Paint did: labels it drew some pixel of, and labels it looked at.
    size_t LabelsDrawn() const { return Drawn; }
    size_t LabelsVisited() const { return Visited; }

private:
    // A label's text as coverage, 0 (box) to 255 (glyph), rendered once per text and font.
    struct TMask {
        bool Rendered = false;
        kelvor::TLabelFont Font;
        int Width = 0;
        int Height = 0;
        std::vector<uint8_t> Coverage;
        uint64_t LastUsed = 0;
    };
    const TMask& MaskOf(const kelvor::TCritter& Critter);
    static bool Fits(const TMask& Mask, const kelvor::TCritterLabel& Label);
    void ForgetUnusedMasks();
    // Where the picture's pixels are; QImage::scanLine would check for sharing on every row.
    struct TCanvas {
        uchar* Bits;
        qsizetype Stride;
        int Width;
        int Height;
        QRgb* Row(int Y) const { return reinterpret_cast<QRgb*>(Bits + Y * Stride); }
    };
    static TCanvas CanvasOf(QImage& Image);
    void PaintUncovered(const TCanvas& Canvas, const kelvor::TCritter& Critter);

    TFontOf FontOf;
    // Keyed by the genome's key, one for all the critters that share it; a mask also serves
    // only a label of its face and extent.
    std::unordered_map<uint64_t, TMask> Masks;
    uint64_t LastKey = 0;
    TMask* LastMask = nullptr;  // node addresses of the map stay put until an erase
    uint64_t Frame = 0;
    // What newer labels have taken: one bit a pixel, rows of WordsPerRow words; and one bit a
    // 8 x 8 tile once all of its pixels are taken, so that a hidden label is known hidden
    // from a word or two.
    static constexpr int kTileShift = 3;
    static constexpr int kTileSize = 1 << kTileShift;
    void MarkFullTiles(int X0, int Y0, int X1, int Y1);
    bool TilesFull(int X0, int Y0, int X1, int Y1) const;
    std::vector<uint64_t> Covered;
    int WordsPerRow = 0;
    std::vector<uint64_t> FullTiles;
    int TileWordsPerRow = 0;
    int TileColumns = 0;
    int TileRows = 0;
    size_t Drawn = 0;
    size_t Visited = 0;
    int FullTileCount = 0;
    int TileCount = 0;
};
