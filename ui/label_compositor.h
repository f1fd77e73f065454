#pragma once

#include <QRgb>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/population.h"
#include "model/workers.h"
#include "tank_background.h"
#include "tank_canvas.h"
#include "text_masks.h"

// Paints the tank: its background, then every critter's label, each its text in its colour on
// a navy box of the label's extent, a later label covering an earlier one; so every pixel
// shows the newest label over it. The compositor walks the labels newest first and writes
// only pixels no newer label has taken, which gives the picture of drawing them all oldest
// first at the cost of the pixels alone.
//
// At a million critters the tank is covered after a few thousand labels, but not to the last
// pixel: near the walls some pixels are under no label at all, so every label must still be
// looked at. That look is made cheap: the labels are taken in chunks, newest first, and
// before each chunk the tiles still open are counted into a table of sums, which tells in
// four reads whether a label's box holds an open tile. Only labels that do are drawn, and
// tiles only ever close, so a label the table calls hidden is hidden. Once the newest tens of
// thousands are drawn the open tiles lie along the walls, where a label must be flush with a
// wall to reach; so the snapshot also keeps the largest rectangle of full tiles, and a label
// that lies wholly in it is known hidden from its own four numbers, before any table is read.
// Looking at a chunk is split among threads by critters, and drawing by horizontal bands of
// the tank, each band with its own record of taken pixels; the picture is the same however it
// is split.
class TLabelCompositor {
public:
    using TFontOf = TTextMasks::TFontOf;
    // Paints with up to Threads threads, the caller's among them.
    explicit TLabelCompositor(TFontOf FontOf, unsigned Threads = DefaultThreads());
    // Two at most: looking at the critters is bound by the memory they lie in, which more
    // threads share, and each thread adds its own waiting to the CPU time.
    static unsigned DefaultThreads();
    unsigned Threads() const { return Workers.Count(); }

    // The background and every label of Pop on Canvas, drawn in Bands horizontal bands side by
    // side (0: one a thread).
    void Paint(const TTankCanvas& Canvas, const TTankBackground& Background,
               const kelvor::TPop& Pop, int Bands = 0);
    // The same picture the plain way, every label in full, oldest first: the reference the
    // fast way must match pixel for pixel.
    void PaintEveryLabel(const TTankCanvas& Canvas, const TTankBackground& Background,
                         const kelvor::TPop& Pop);

    const TTextMasks& Texts() const { return Masks; }
    size_t CachedTextCount() const { return Masks.Count(); }
    // What the last Paint did: labels it drew some pixel of, and labels it looked at.
    size_t LabelsDrawn() const { return Drawn; }
    size_t LabelsVisited() const { return Visited; }
    // Bytes kept between paints for knowing which pixels are taken; they follow the size of
    // the last canvas.
    size_t BufferBytes() const;

private:
    // A label that may show, in device pixels of the canvas.
    struct TDraw {
        int32_t X0, Y0, X1, Y1;  // its box within the canvas
        int32_t Left, Top;       // the box's top left, where its text's coverage starts
        size_t Coverage;         // in the text pool
        int32_t CoverageWidth;
        QRgb Color;
    };
    // Canvas rows Y0..Y1-1, whole tile rows but for the last band.
    struct TBand {
        int Y0 = 0;
        int Y1 = 0;
        int FullTiles = 0;
        int Tiles = 0;
        std::vector<uint8_t> DrewDraw;  // of the chunk at hand
        bool Full() const { return FullTiles == Tiles; }
    };
    struct TBox {
        int32_t X0, Y0, X1, Y1;
    };
    // Where a label is hidden for certain, in the tank's pixels as the label holds its
    // position: Left >= X0, Left + Width <= X1, and the same for Top and Height.
    struct TFullArea {
        int64_t X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
    };
    // The label's box in device pixels of the canvas, clipped to it. In 64 bits, since a label
    // may lie anywhere a 32-bit position takes it, at any scale.
    __attribute__((always_inline)) static TBox BoxOf(const kelvor::TCritterLabel& L,
                                                     const TTankCanvas& Canvas) {
        const int64_t S = Canvas.Scale;
        const int64_t Left = int64_t{L.Left} * S - Canvas.Area.left();
        const int64_t Top = int64_t{L.Top} * S - Canvas.Area.top();
        const auto Clip = [](int64_t V, int Size) {
            return static_cast<int32_t>(std::clamp<int64_t>(V, 0, Size));
        };
        return {Clip(Left, Canvas.Width()), Clip(Top, Canvas.Height()),
                Clip(Left + int64_t{L.Width} * S, Canvas.Width()),
                Clip(Top + int64_t{L.Height} * S, Canvas.Height())};
    }

    void Layout(const TTankCanvas& Canvas, int Bands);
    bool AllBandsFull() const;
    void Select(std::span<const kelvor::TCritter> Critters, size_t Begin, size_t End, bool Filtered,
                const TTankCanvas& Canvas);
    void SelectPiece(std::span<const kelvor::TCritter> Critters, size_t Begin, size_t End,
                     bool Filtered, const TTankCanvas& Canvas, std::vector<uint32_t>& Out) const;
    void Prepare(std::span<const kelvor::TCritter> Critters, const TTankCanvas& Canvas);
    void PaintBand(TBand& Band, const TTankCanvas& Canvas);
    bool TakeSnapshot(size_t NextChunk, const TTankCanvas& Canvas);
    void FindFullArea(const TTankCanvas& Canvas);
    void ReleaseUnneeded();

    // Which tiles of 8 x 8 pixels are full: one bit a tile, rows of TileWordsPerRow words.
    static constexpr int kTileShift = 3;
    static constexpr int kTileSize = 1 << kTileShift;
    void MarkFullTiles(TBand& Band, int X0, int Y0, int X1, int Y1);
    bool TilesFull(int X0, int Y0, int X1, int Y1) const;
    bool AnyFree(const TBox& Box) const;

    TTextMasks Masks;
    kelvor::TWorkers Workers;
    // What newer labels have taken: one bit a pixel, rows of WordsPerRow words.
    std::vector<uint64_t> Covered;
    int WordsPerRow = 0;
    int CanvasHeight = 0;
    std::vector<uint64_t> FullTiles;
    int TileWordsPerRow = 0;
    int TileColumns = 0;
    int TileRows = 0;
    // Open tiles counted up and to the left of each tile corner: (TileRows + 1) rows of
    // TileColumns + 1.
    std::vector<uint32_t> OpenTiles;
    TFullArea FullArea;
    std::vector<int> FullRun;  // full tiles from each tile column up, for finding FullArea
    std::vector<TBand> BandList;
    std::vector<std::vector<uint32_t>> Selected;  // a list of critters for each piece
    std::vector<TDraw> Draws;
    size_t MostDraws = 0;
    size_t MostSelected = 0;
    size_t Drawn = 0;
    size_t Visited = 0;
};
