#include "label_compositor.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "colours.h"

namespace {

constexpr QRgb kNavy = ToRgb(kelvor::clNavy);
// The newest labels come first in a chunk of their own: they cover most of the tank. Chunks
// then double, each looked at against the tiles its elders left open.
constexpr size_t kFirstChunk = 512;
// A chunk looked at without the table lists every label in it; this bounds that list.
constexpr size_t kLongestUnfilteredChunk = 65536;
// The critters a look at the labels asks the memory for ahead of the one it looks at: about a
// kilobyte, which the hardware's own prefetching leaves to a later request.
constexpr size_t kPrefetchAhead = 1024 / sizeof(kelvor::TCritter);
// Waking a thread pays for looking at this many critters or more.
constexpr size_t kLeastPiece = 32768;

// The text's colour over navy at a glyph's coverage, red and blue blended in one multiply and
// green in another; for one pixel, or for four lanes of a vector alike.
template <class TLanes>
inline TLanes Blend(QRgb Color, TLanes Coverage) {
    const TLanes A = Coverage + (Coverage >> 7);  // 0..256, so that 255 gives the colour
    const TLanes RB = ((Color & 0xFF00FF) * A + (kNavy & 0xFF00FF) * (256 - A)) >> 8;
    const TLanes G = ((Color & 0x00FF00) * A + (kNavy & 0x00FF00) * (256 - A)) >> 8;
    return 0xFF000000 | (RB & 0xFF00FF) | (G & 0x00FF00);
}

inline QRgb Shade(QRgb Color, uint8_t Coverage) {
    return Blend<uint32_t>(Color, Coverage);
}

using TPixels4 = uint32_t __attribute__((vector_size(16)));
inline TPixels4 Shade4(QRgb Color, const uint8_t* Coverage) {
    return Blend(Color, TPixels4{Coverage[0], Coverage[1], Coverage[2], Coverage[3]});
}

// Shades the pixels of one 64-pixel word of a row where Free has its bits, from the coverage
// of those pixels. Free pixels come in runs, most of them short; each run goes four pixels
// at a time.
void ShadeRuns(QRgb* Pixels, const uint8_t* Coverage, uint64_t Free, QRgb Color) {
    while (Free != 0) {
        const int Start = std::countr_zero(Free);
        const int Length = std::countr_one(Free >> Start);
        QRgb* Out = Pixels + Start;
        const uint8_t* In = Coverage + Start;
        int X = 0;
        for (; X + 4 <= Length; X += 4) {
            const TPixels4 Four = Shade4(Color, In + X);
            std::memcpy(Out + X, &Four, sizeof Four);
        }
        for (; X < Length; ++X) {
            Out[X] = Shade(Color, In[X]);
        }
        Free &= Length + Start >= 64 ? 0 : ~uint64_t{0} << (Start + Length);
    }
}

// The bits From..To-1 of a word, for 0 <= From < To <= 64.
inline uint64_t BitsBetween(int From, int To) {
    return (~uint64_t{0} >> (64 - To)) & (~uint64_t{0} << From);
}

// Bit K set where byte K of the word is all ones.
inline uint64_t FullBytes(uint64_t Word) {
    uint64_t Ones = Word & (Word >> 1);
    Ones &= Ones >> 2;
    Ones &= Ones >> 4;
    // Bit 0 of each byte now says whether the byte was full; one multiply gathers them.
    return ((Ones & 0x0101010101010101) * 0x0102040810204080) >> 56;
}

// A buffer twice as large as a frame needed is given back, so that a tank made small again
// does not keep what a large one took.
template <class T>
void KeepAtMost(std::vector<T>& Buffer, size_t Needed) {
    if (Buffer.capacity() > 2 * Needed + 4096 / sizeof(T)) {
        std::vector<T>().swap(Buffer);
        Buffer.reserve(Needed);
    }
}

}  // namespace

TLabelCompositor::TLabelCompositor(TFontOf FontOf, unsigned Threads)
    : Masks(std::move(FontOf)), Workers(std::max(1u, Threads)) {}

unsigned TLabelCompositor::DefaultThreads() {
    // The cores the process may run on, not the machine's: under taskset -c 0 a second band
    // only waits for the first.
    return std::clamp(kelvor::UsableCores(), 1u, 2u);
}

void TLabelCompositor::Layout(const TTankCanvas& Canvas, int Bands) {
    const int Width = Canvas.Width();
    CanvasHeight = Canvas.Height();
    WordsPerRow = (Width + 63) / 64;
    Covered.assign(static_cast<size_t>(WordsPerRow) * CanvasHeight, 0);
    // Pixels past the right edge count as taken, so that the tiles there can fill.
    if (Width % 64 != 0) {
        for (int Y = 0; Y < CanvasHeight; ++Y) {
            Covered[static_cast<size_t>(Y) * WordsPerRow + WordsPerRow - 1] =
                ~BitsBetween(0, Width % 64);
        }
    }
    TileColumns = (Width + kTileSize - 1) >> kTileShift;
    TileWordsPerRow = (TileColumns + 63) / 64;
    TileRows = (CanvasHeight + kTileSize - 1) >> kTileShift;
    FullTiles.assign(static_cast<size_t>(TileWordsPerRow) * TileRows, 0);
    OpenTiles.clear();
    // Bands of whole tile rows, so that no tile is shared.
    const int Wanted = Bands > 0 ? Bands : static_cast<int>(Workers.Count());
    const int BandTileRows = std::max(1, (TileRows + Wanted - 1) / std::max(Wanted, 1));
    BandList.resize(static_cast<size_t>((TileRows + BandTileRows - 1) / BandTileRows));
    for (size_t B = 0; B < BandList.size(); ++B) {
        TBand& Band = BandList[B];
        const int FirstTileRow = static_cast<int>(B) * BandTileRows;
        const int EndTileRow = std::min(FirstTileRow + BandTileRows, TileRows);
        Band.Y0 = FirstTileRow << kTileShift;
        Band.Y1 = std::min(EndTileRow << kTileShift, CanvasHeight);
        Band.FullTiles = 0;
        Band.Tiles = (EndTileRow - FirstTileRow) * TileColumns;
    }
}

bool TLabelCompositor::AllBandsFull() const {
    return std::all_of(BandList.begin(), BandList.end(), [](const TBand& B) { return B.Full(); });
}

void TLabelCompositor::Paint(const TTankCanvas& Canvas, const TTankBackground& Background,
                             const kelvor::TPop& Pop, int Bands) {
    Masks.BeginFrame(Canvas.Scale);
    Layout(Canvas, Bands);
    const size_t BandCount = BandList.size();
    Workers.ForEachPiece(BandCount, 1, [&](size_t Begin, size_t End) {
        for (size_t B = Begin; B < End; ++B) {
            Background.Paint(Canvas, BandList[B].Y0, BandList[B].Y1);
        }
    });
    const auto Critters = Pop.All();
    Drawn = 0;
    MostDraws = 0;
    MostSelected = 0;
    size_t End = Critters.size();
    size_t Chunk = kFirstChunk;
    bool Filtered = false;
    while (End > 0 && !AllBandsFull()) {
        const size_t Begin = End - std::min(End, Chunk);
        Select(Critters, Begin, End, Filtered, Canvas);
        Prepare(Critters, Canvas);
        Workers.ForEachPiece(BandCount, 1, [&](size_t First, size_t Last) {
            for (size_t B = First; B < Last; ++B) {
                PaintBand(BandList[B], Canvas);
            }
        });
        for (size_t K = 0; K < Draws.size(); ++K) {
            Drawn += std::any_of(BandList.begin(), BandList.end(), [K](const TBand& B) {
                return K < B.DrewDraw.size() && B.DrewDraw[K] != 0;
            });
        }
        End = Begin;
        Chunk *= 2;
        Filtered = TakeSnapshot(Chunk, Canvas);
        if (!Filtered) {
            Chunk = std::min(Chunk, kLongestUnfilteredChunk);
        }
    }
    Visited = Critters.size() - End;
    Masks.EndFrame();
    ReleaseUnneeded();
}

void TLabelCompositor::Select(std::span<const kelvor::TCritter> Critters, size_t Begin, size_t End,
                              bool Filtered, const TTankCanvas& Canvas) {
    const size_t Length = End - Begin;
    // As many pieces as bands at most: painting in one piece looks in one piece too.
    const size_t Pieces =
        std::clamp<size_t>(Length / kLeastPiece, 1, std::max<size_t>(BandList.size(), 1));
    if (Selected.size() < Pieces) {
        Selected.resize(Pieces);
    }
    const size_t PieceLength = (Length + Pieces - 1) / Pieces;
    // Piece P takes the P-th newest stretch, so that the lists one after another run newest
    // first.
    Workers.ForEachPiece(Pieces, 1, [&](size_t First, size_t Last) {
        for (size_t P = First; P < Last; ++P) {
            const size_t PieceEnd = End - std::min(Length, P * PieceLength);
            const size_t PieceBegin = End - std::min(Length, (P + 1) * PieceLength);
            SelectPiece(Critters, PieceBegin, PieceEnd, Filtered, Canvas, Selected[P]);
        }
    });
    for (size_t P = Pieces; P < Selected.size(); ++P) {
        Selected[P].clear();
    }
}

void TLabelCompositor::SelectPiece(std::span<const kelvor::TCritter> Critters, size_t Begin,
                                   size_t End, bool Filtered, const TTankCanvas& Canvas,
                                   std::vector<uint32_t>& Out) const {
    Out.clear();
    // Everything the loop reads but the critters is in locals: a store to the list might
    // otherwise change it, as far as the compiler knows.
    const int64_t S = Canvas.Scale;
    const int64_t Left = Canvas.Area.left();
    const int64_t Top = Canvas.Area.top();
    const int64_t Width = Canvas.Width();
    const int64_t Height = Canvas.Height();
    const uint32_t* const Open = OpenTiles.data();
    const size_t Stride = static_cast<size_t>(TileColumns) + 1;
    const TFullArea Full = FullArea;
    for (size_t I = End; I-- > Begin;) {
        __builtin_prefetch(&Critters[I > Begin + kPrefetchAhead ? I - kPrefetchAhead : Begin]);
        const kelvor::TCritterLabel& L = Critters[I].Label;
        if (Filtered) {
            const int64_t LabelLeft = L.Left;
            const int64_t LabelTop = L.Top;
            if ((LabelLeft >= Full.X0) & (LabelLeft + L.Width <= Full.X1) & (LabelTop >= Full.Y0) &
                (LabelTop + L.Height <= Full.Y1)) {
                continue;
            }
        }
        const int64_t X = int64_t{L.Left} * S - Left;
        const int64_t Y = int64_t{L.Top} * S - Top;
        const int64_t X0 = std::clamp<int64_t>(X, 0, Width);
        const int64_t X1 = std::clamp<int64_t>(X + int64_t{L.Width} * S, 0, Width);
        const int64_t Y0 = std::clamp<int64_t>(Y, 0, Height);
        const int64_t Y1 = std::clamp<int64_t>(Y + int64_t{L.Height} * S, 0, Height);
        bool Shows = (X0 < X1) & (Y0 < Y1);
        if (Filtered) {
            // Open tiles in the box's tile rows R0..R1 and columns C0..C1, from the four
            // corners of the table; an empty box reads valid corners all the same.
            const size_t C0 = static_cast<size_t>(X0 >> kTileShift);
            const size_t C1 = static_cast<size_t>(((X1 - 1) >> kTileShift) + 1);
            const size_t R0 = static_cast<size_t>(Y0 >> kTileShift) * Stride;
            const size_t R1 = static_cast<size_t>(((Y1 - 1) >> kTileShift) + 1) * Stride;
            Shows &= Open[R1 + C1] - Open[R0 + C1] - Open[R1 + C0] + Open[R0 + C0] != 0;
        }
        // The table cannot tell an open pixel beside the box from one inside it; the pixels can.
        if (Shows && AnyFree({static_cast<int32_t>(X0), static_cast<int32_t>(Y0),
                              static_cast<int32_t>(X1), static_cast<int32_t>(Y1)})) {
            Out.push_back(static_cast<uint32_t>(I));
        }
    }
}

void TLabelCompositor::Prepare(std::span<const kelvor::TCritter> Critters,
                               const TTankCanvas& Canvas) {
    Draws.clear();
    const int64_t S = Canvas.Scale;
    for (const std::vector<uint32_t>& Piece : Selected) {
        MostSelected = std::max(MostSelected, Piece.size());
        for (const uint32_t I : Piece) {
            const kelvor::TCritter& C = Critters[I];
            const kelvor::TCritterLabel& L = C.Label;
            const TBox B = BoxOf(L, Canvas);
            const TTextMasks::TMask Mask = Masks.Of(C.Genome, L.Font, L.Width, L.Height);
            Draws.push_back({B.X0, B.Y0, B.X1, B.Y1,
                             static_cast<int32_t>(int64_t{L.Left} * S - Canvas.Area.left()),
                             static_cast<int32_t>(int64_t{L.Top} * S - Canvas.Area.top()),
                             Mask.Offset, Mask.Width, ToRgb(L.Font.Color)});
        }
    }
    MostDraws = std::max(MostDraws, Draws.size());
}

void TLabelCompositor::PaintBand(TBand& Band, const TTankCanvas& Canvas) {
    Band.DrewDraw.assign(Draws.size(), 0);
    const uint8_t* Pool = Masks.Pool();
    for (size_t K = 0; K < Draws.size() && !Band.Full(); ++K) {
        const TDraw& D = Draws[K];
        const int Y0 = std::max(D.Y0, Band.Y0);
        const int Y1 = std::min(D.Y1, Band.Y1);
        if (Y0 >= Y1 || TilesFull(D.X0, Y0, D.X1, Y1)) {
            continue;
        }
        bool Any = false;
        // Word by word, then row by row: which pixels of a word lie in the label is the same
        // on every row.
        for (int W = D.X0 / 64; W <= (D.X1 - 1) / 64; ++W) {
            const uint64_t InLabel =
                BitsBetween(std::max(D.X0 - W * 64, 0), std::min(D.X1 - W * 64, 64));
            for (int Y = Y0; Y < Y1; ++Y) {
                uint64_t& Taken = Covered[static_cast<size_t>(Y) * WordsPerRow + W];
                const uint64_t Free = InLabel & ~Taken;
                if (Free == 0) {
                    continue;
                }
                Taken |= Free;
                Any = true;
                // The coverage of the word's first pixel; only its pixels inside the label
                // are read.
                const uint8_t* Coverage = Pool + D.Coverage +
                                          static_cast<size_t>(Y - D.Top) * D.CoverageWidth -
                                          D.Left + W * 64;
                ShadeRuns(Canvas.Row(Y) + W * 64, Coverage, Free, D.Color);
            }
        }
        if (Any) {
            Band.DrewDraw[K] = 1;
            MarkFullTiles(Band, D.X0, Y0, D.X1, Y1);
        }
    }
}

// Whether a pixel of the box is still free.
bool TLabelCompositor::AnyFree(const TBox& B) const {
    for (int W = B.X0 / 64; W <= (B.X1 - 1) / 64; ++W) {
        const uint64_t InBox = BitsBetween(std::max(B.X0 - W * 64, 0), std::min(B.X1 - W * 64, 64));
        for (int Y = B.Y0; Y < B.Y1; ++Y) {
            if ((InBox & ~Covered[static_cast<size_t>(Y) * WordsPerRow + W]) != 0) {
                return true;
            }
        }
    }
    return false;
}

bool TLabelCompositor::TilesFull(int X0, int Y0, int X1, int Y1) const {
    const int C0 = X0 >> kTileShift, C1 = (X1 - 1) >> kTileShift;
    for (int R = Y0 >> kTileShift; R <= (Y1 - 1) >> kTileShift; ++R) {
        const uint64_t* Row = &FullTiles[static_cast<size_t>(R) * TileWordsPerRow];
        for (int W = C0 / 64; W <= C1 / 64; ++W) {
            const uint64_t Wanted =
                BitsBetween(std::max(C0 - W * 64, 0), std::min(C1 + 1 - W * 64, 64));
            if ((Row[W] & Wanted) != Wanted) {
                return false;
            }
        }
    }
    return true;
}

void TLabelCompositor::MarkFullTiles(TBand& Band, int X0, int Y0, int X1, int Y1) {
    // A covered word spans eight tiles. ANDing the word over a tile row's pixel rows leaves
    // a byte of ones for each tile of it that is full.
    constexpr int kTilesPerWord = 64 / kTileSize;
    static_assert(kTileSize == 8, "a tile's row is one byte of a covered word");
    for (int R = Y0 >> kTileShift; R <= (Y1 - 1) >> kTileShift; ++R) {
        const int RowsEnd = std::min((R + 1) << kTileShift, CanvasHeight);
        for (int W = X0 / 64; W <= (X1 - 1) / 64; ++W) {
            uint64_t Taken = ~uint64_t{0};
            for (int Y = R << kTileShift; Y < RowsEnd; ++Y) {
                Taken &= Covered[static_cast<size_t>(Y) * WordsPerRow + W];
            }
            // Bits past the right edge count as taken; the tiles there do not exist.
            const int FirstTile = W * kTilesPerWord;
            const int TilesHere = std::min(kTilesPerWord, TileColumns - FirstTile);
            const uint64_t Full = FullBytes(Taken) & BitsBetween(0, TilesHere);
            uint64_t& TileBits =
                FullTiles[static_cast<size_t>(R) * TileWordsPerRow + FirstTile / 64];
            const uint64_t NewlyFull = (Full << (FirstTile % 64)) & ~TileBits;
            if (NewlyFull != 0) {
                TileBits |= NewlyFull;
                Band.FullTiles += std::popcount(NewlyFull);
            }
        }
    }
}

// Counts the open tiles into the table of sums when the chunk to come is long enough to pay
// for it, and finds the full area; says whether it did.
bool TLabelCompositor::TakeSnapshot(size_t NextChunk, const TTankCanvas& Canvas) {
    const size_t Tiles = static_cast<size_t>(TileRows) * TileColumns;
    if (Tiles > 8 * NextChunk) {
        return false;
    }
    const size_t Stride = static_cast<size_t>(TileColumns) + 1;
    OpenTiles.assign(Stride * (static_cast<size_t>(TileRows) + 1), 0);
    for (int R = 0; R < TileRows; ++R) {
        const uint64_t* Row = &FullTiles[static_cast<size_t>(R) * TileWordsPerRow];
        const uint32_t* Above = &OpenTiles[static_cast<size_t>(R) * Stride];
        uint32_t* Here = &OpenTiles[static_cast<size_t>(R + 1) * Stride];
        uint32_t InRow = 0;
        for (int C = 0; C < TileColumns; ++C) {
            InRow += ((Row[C / 64] >> (C % 64)) & 1) ^ 1;
            Here[C + 1] = Above[C + 1] + InRow;
        }
    }
    // The area pays once a chunk holds half as many labels as there are tiles.
    if (2 * NextChunk >= Tiles) {
        FindFullArea(Canvas);
    } else {
        FullArea = {1, 1, 0, 0};  // no label fits
    }
    return true;
}

namespace {

// Floor and ceiling of A / B for B > 0, whatever A's sign.
int64_t FloorDivide(int64_t A, int64_t B) {
    return A >= 0 ? A / B : -((-A + B - 1) / B);
}
int64_t CeilDivide(int64_t A, int64_t B) {
    return -FloorDivide(-A, B);
}

}  // namespace

// The largest rectangle of full tiles, by the heights of full tiles standing on each tile row
// and a stack of the columns whose heights still rise (the largest rectangle under a
// histogram, row by row); then in the tank's pixels, shrunk to whole ones.
void TLabelCompositor::FindFullArea(const TTankCanvas& Canvas) {
    FullRun.assign(static_cast<size_t>(TileColumns) + 1, 0);
    struct TRect {
        int C0 = 0, R0 = 0, C1 = 0, R1 = 0;
        int64_t Area() const { return int64_t{C1 - C0} * (R1 - R0); }
    } Best;
    std::vector<int> Rising;
    for (int R = 0; R < TileRows; ++R) {
        const uint64_t* Row = &FullTiles[static_cast<size_t>(R) * TileWordsPerRow];
        for (int C = 0; C < TileColumns; ++C) {
            FullRun[C] = ((Row[C / 64] >> (C % 64)) & 1) != 0 ? FullRun[C] + 1 : 0;
        }
        Rising.clear();
        // The column past the last has height 0 and closes every rectangle still open.
        for (int C = 0; C <= TileColumns; ++C) {
            while (!Rising.empty() && FullRun[Rising.back()] >= FullRun[C]) {
                const int Height = FullRun[Rising.back()];
                Rising.pop_back();
                const int C0 = Rising.empty() ? 0 : Rising.back() + 1;
                const TRect Candidate{C0, R + 1 - Height, C, R + 1};
                if (Candidate.Area() > Best.Area()) {
                    Best = Candidate;
                }
            }
            Rising.push_back(C);
        }
    }
    const int64_t S = Canvas.Scale;
    const int64_t X0 = Best.C0 << kTileShift;
    const int64_t X1 = std::min<int64_t>(int64_t{Best.C1} << kTileShift, Canvas.Width());
    const int64_t Y0 = Best.R0 << kTileShift;
    const int64_t Y1 = std::min<int64_t>(int64_t{Best.R1} << kTileShift, Canvas.Height());
    FullArea = {CeilDivide(X0 + Canvas.Area.left(), S), CeilDivide(Y0 + Canvas.Area.top(), S),
                FloorDivide(X1 + Canvas.Area.left(), S), FloorDivide(Y1 + Canvas.Area.top(), S)};
    if (Best.Area() == 0) {
        FullArea = {1, 1, 0, 0};  // no label fits
    }
}

void TLabelCompositor::ReleaseUnneeded() {
    KeepAtMost(Covered, Covered.size());
    KeepAtMost(FullTiles, FullTiles.size());
    KeepAtMost(OpenTiles, OpenTiles.size());
    KeepAtMost(FullRun, FullRun.size());
    KeepAtMost(Draws, MostDraws);
    for (std::vector<uint32_t>& Piece : Selected) {
        KeepAtMost(Piece, MostSelected);
    }
    for (TBand& Band : BandList) {
        KeepAtMost(Band.DrewDraw, MostDraws);
    }
}

size_t TLabelCompositor::BufferBytes() const {
    size_t Bytes = Covered.capacity() * sizeof(uint64_t) + FullTiles.capacity() * sizeof(uint64_t) +
                   OpenTiles.capacity() * sizeof(uint32_t) + FullRun.capacity() * sizeof(int) +
                   Draws.capacity() * sizeof(TDraw);
    for (const std::vector<uint32_t>& Piece : Selected) {
        Bytes += Piece.capacity() * sizeof(uint32_t);
    }
    for (const TBand& Band : BandList) {
        Bytes += Band.DrewDraw.capacity();
    }
    return Bytes;
}

void TLabelCompositor::PaintEveryLabel(const TTankCanvas& Canvas, const TTankBackground& Background,
                                       const kelvor::TPop& Pop) {
    Masks.BeginFrame(Canvas.Scale);
    Background.Paint(Canvas, 0, Canvas.Height());
    const int64_t S = Canvas.Scale;
    for (const kelvor::TCritter& Critter : Pop.All()) {
        const kelvor::TCritterLabel& L = Critter.Label;
        const TBox B = BoxOf(L, Canvas);
        if (B.X0 >= B.X1 || B.Y0 >= B.Y1) {
            continue;
        }
        const TTextMasks::TMask Mask = Masks.Of(Critter.Genome, L.Font, L.Width, L.Height);
        const int64_t Left = int64_t{L.Left} * S - Canvas.Area.left();
        const int64_t Top = int64_t{L.Top} * S - Canvas.Area.top();
        const QRgb Color = ToRgb(L.Font.Color);
        for (int Y = B.Y0; Y < B.Y1; ++Y) {
            const uint8_t* Coverage =
                Masks.Pool() + Mask.Offset + static_cast<size_t>(Y - Top) * Mask.Width;
            QRgb* Pixels = Canvas.Row(Y);
            for (int X = B.X0; X < B.X1; ++X) {
                Pixels[X] = Shade(Color, Coverage[X - Left]);
            }
        }
    }
    Masks.EndFrame();
}
