#include "label_compositor.h"

#include <QPainter>
#include <algorithm>
#include <bit>
#include <cstring>
#include <string>

#include "colours.h"

namespace {

constexpr QRgb kNavy = ToRgb(kelvor::clNavy);
// Texts that no paint has shown for this many frames are rendered anew when next needed.
constexpr uint64_t kMaskLifetime = 64;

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

// Shades the pixels of one 64-pixel word of a row where Free has its bits. Free pixels come
// in runs, most of them short; each run goes four pixels at a time.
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

// The bits From..To-1 of a word, for 0 <= From < To <= 64; without a branch, since the
// tests of whether a label is hidden run for every critter.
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

}  // namespace

// A mask of a genome's text serves a label of the same face and extent; the colour is applied
// when drawing.
bool TLabelCompositor::Fits(const TMask& Mask, const kelvor::TCritterLabel& Label) {
    return Mask.Rendered && kelvor::SameFace(Mask.Font, Label.Font) && Mask.Width == Label.Width &&
           Mask.Height == Label.Height;
}

const TLabelCompositor::TMask& TLabelCompositor::MaskOf(const kelvor::TCritter& Critter) {
    const uint64_t Key = Critter.Genome.Key();
    // Children lie next to their parents in the population and share their genome, so the
    // mask asked for is often the last one.
    if (Key == LastKey && LastMask != nullptr && Fits(*LastMask, Critter.Label)) {
        LastMask->LastUsed = Frame;
        return *LastMask;
    }
    TMask& Mask = Masks[Key];
    LastKey = Key;
    LastMask = &Mask;
    const kelvor::TCritterLabel& L = Critter.Label;
    if (!Fits(Mask, L)) {
        const std::string_view Text = Critter.Genome.View();
        Mask.Rendered = true;
        Mask.Font = L.Font;
        Mask.Width = std::max<int>(L.Width, 0);
        Mask.Height = std::max<int>(L.Height, 0);
        Mask.Coverage.assign(static_cast<size_t>(Mask.Width) * Mask.Height, 0);
        if (Mask.Width > 0 && Mask.Height > 0) {
            QImage Glyphs(Mask.Width, Mask.Height, QImage::Format_RGB32);
            Glyphs.fill(Qt::black);
            QPainter Painter(&Glyphs);
            Painter.setFont(FontOf(L.Font));
            Painter.setPen(Qt::white);
            Painter.drawText(Glyphs.rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                             QString::fromLatin1(Text.data(), static_cast<qsizetype>(Text.size())));
            Painter.end();
            for (int Y = 0; Y < Mask.Height; ++Y) {
                const auto* Row = reinterpret_cast<const QRgb*>(Glyphs.constScanLine(Y));
                for (int X = 0; X < Mask.Width; ++X) {
                    Mask.Coverage[static_cast<size_t>(Y) * Mask.Width + X] =
                        static_cast<uint8_t>(qGreen(Row[X]));
                }
            }
        }
    }
    Mask.LastUsed = Frame;
    return Mask;
}

void TLabelCompositor::ForgetUnusedMasks() {
    if (Frame % kMaskLifetime != 0) {
        return;
    }
    std::erase_if(
        Masks, [this](const auto& Entry) { return Frame - Entry.second.LastUsed > kMaskLifetime; });
    LastKey = 0;
    LastMask = nullptr;
}

void TLabelCompositor::Paint(QImage& Image, const kelvor::TPop& Pop) {
    ++Frame;
    ForgetUnusedMasks();
    WordsPerRow = (Image.width() + 63) / 64;
    Covered.assign(static_cast<size_t>(WordsPerRow) * Image.height(), 0);
    // Pixels past the right edge count as taken, so that the tiles there can fill.
    if (Image.width() % 64 != 0) {
        for (int Y = 0; Y < Image.height(); ++Y) {
            Covered[static_cast<size_t>(Y) * WordsPerRow + WordsPerRow - 1] =
                ~BitsBetween(0, Image.width() % 64);
        }
    }
    TileColumns = (Image.width() + kTileSize - 1) >> kTileShift;
    TileWordsPerRow = (TileColumns + 63) / 64;
    TileRows = (Image.height() + kTileSize - 1) >> kTileShift;
    FullTiles.assign(static_cast<size_t>(TileWordsPerRow) * TileRows, 0);
    FullTileCount = 0;
    TileCount = TileColumns * TileRows;
    const TCanvas Canvas = CanvasOf(Image);
    const auto Critters = Pop.All();
    Drawn = 0;
    size_t I = Critters.size();
    while (I-- > 0 && FullTileCount < TileCount) {
        PaintUncovered(Canvas, Critters[I]);
    }
    Visited = Critters.size() - I - 1;
}

TLabelCompositor::TCanvas TLabelCompositor::CanvasOf(QImage& Image) {
    return {Image.bits(), Image.bytesPerLine(), Image.width(), Image.height()};
}

void TLabelCompositor::PaintUncovered(const TCanvas& Canvas, const kelvor::TCritter& Critter) {
    const kelvor::TCritterLabel& L = Critter.Label;
    const int X0 = std::max(L.Left, 0);
    const int Y0 = std::max(L.Top, 0);
    const int X1 = static_cast<int>(std::min<int64_t>(int64_t{L.Left} + L.Width, Canvas.Width));
    const int Y1 = static_cast<int>(std::min<int64_t>(int64_t{L.Top} + L.Height, Canvas.Height));
    if (X0 >= X1 || Y0 >= Y1 || TilesFull(X0, Y0, X1, Y1)) {
        return;
    }
    const TMask* Mask = nullptr;
    const QRgb Color = ToRgb(L.Font.Color);
    // Word by word, then row by row: which pixels of a word lie in the label is the same on
    // every row.
    for (int W = X0 / 64; W <= (X1 - 1) / 64; ++W) {
        const uint64_t InLabel = BitsBetween(std::max(X0 - W * 64, 0), std::min(X1 - W * 64, 64));
        for (int Y = Y0; Y < Y1; ++Y) {
            uint64_t& Taken = Covered[static_cast<size_t>(Y) * WordsPerRow + W];
            const uint64_t Free = InLabel & ~Taken;
            if (Free == 0) {
                continue;
            }
            if (Mask == nullptr) {
                Mask = &MaskOf(Critter);
            }
            Taken |= Free;
            // Pixels and coverage are addressed from locals: a store to a pixel might otherwise
            // change the label's int fields, as far as the compiler knows.
            const uint8_t* Coverage = &Mask->Coverage[static_cast<size_t>(Y - L.Top) * Mask->Width];
            ShadeRuns(Canvas.Row(Y) + W * 64, Coverage + (W * 64 - L.Left), Free, Color);
        }
    }
    if (Mask != nullptr) {
        ++Drawn;
        MarkFullTiles(X0, Y0, X1, Y1);
    }
}

bool TLabelCompositor::TilesFull(int X0, int Y0, int X1, int Y1) const {
    const int C0 = X0 >> kTileShift, C1 = (X1 - 1) >> kTileShift;
    const int R0 = Y0 >> kTileShift, R1 = (Y1 - 1) >> kTileShift;
    if (C0 / 64 == C1 / 64 && R1 - R0 < 4) {
        // The usual case, a label of at most four tile rows whose tiles lie in one word of
        // each row, tested without branches: which labels are hidden is data, and guessing it
        // costs more than the test. Rows past the last read the spare rows, which are full.
        const uint64_t Wanted = BitsBetween(C0 % 64, C1 % 64 + 1);
        const uint64_t* Column = &FullTiles[static_cast<size_t>(R0) * TileWordsPerRow + C0 / 64];
        const size_t Step = static_cast<size_t>(TileWordsPerRow);
        const auto RowFull = [&](int Offset) {
            const uint64_t Tiles = Offset <= R1 - R0 ? Column[Offset * Step] : ~uint64_t{0};
            return (Tiles & Wanted) == Wanted;
        };
        return RowFull(0) & RowFull(1) & RowFull(2) & RowFull(3);
    }
    for (int R = R0; R <= R1; ++R) {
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

void TLabelCompositor::MarkFullTiles(int X0, int Y0, int X1, int Y1) {
    const int Height = static_cast<int>(Covered.size() / static_cast<size_t>(WordsPerRow));
    // A covered word spans eight tiles. ANDing the word over a tile row's pixel rows leaves
    // a byte of ones for each tile of it that is full.
    constexpr int kTilesPerWord = 64 / kTileSize;
    static_assert(kTileSize == 8, "a tile's row is one byte of a covered word");
    for (int R = Y0 >> kTileShift; R <= (Y1 - 1) >> kTileShift; ++R) {
        const int RowsEnd = std::min((R + 1) << kTileShift, Height);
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
                FullTileCount += std::popcount(NewlyFull);
            }
        }
    }
}

void TLabelCompositor::PaintEveryLabel(QImage& Image, const kelvor::TPop& Pop) {
    ++Frame;
    const TCanvas Canvas = CanvasOf(Image);
    for (const kelvor::TCritter& Critter : Pop.All()) {
        const kelvor::TCritterLabel& L = Critter.Label;
        const TMask& Mask = MaskOf(Critter);
        const QRgb Color = ToRgb(L.Font.Color);
        for (int Y = std::max(L.Top, 0);
             Y < std::min<int64_t>(int64_t{L.Top} + L.Height, Canvas.Height); ++Y) {
            QRgb* Pixels = Canvas.Row(Y);
            for (int X = std::max(L.Left, 0);
                 X < std::min<int64_t>(int64_t{L.Left} + L.Width, Canvas.Width); ++X) {
                Pixels[X] = Shade(
                    Color,
                    Mask.Coverage[static_cast<size_t>(Y - L.Top) * Mask.Width + (X - L.Left)]);
            }
        }
    }
}
