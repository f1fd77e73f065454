/*
 * Turns a list of label indices into a finished picture: a navy buffer on which each label's
 * clipped box is written pixel by pixel, in list order, so where boxes overlap the later index
 * wins. SetGlyphs has to come before Paint for text to show, since until then every mask is 0 and
 * the boxes come out plain navy. The buffer is kept between calls, and Paint returns a view of it,
 * not a copy.
 */
#include "label_painter.h"

#include <algorithm>
#include <cstring>

#include "model/tank.h"
#include "visible_labels.h"

namespace kelvor::web {
namespace {

// A colour as red + 256 green + 65536 blue, as a pixel of the buffer: the same bytes in memory
// order, opaque.
constexpr uint32_t PixelOf(TColor Color) {
    return (Color & 0xFFFFFFu) | 0xFF000000u;
}

constexpr uint32_t kNavyPixel = PixelOf(clNavy);

// Coverage A of the text's colour over navy, channel by channel.
uint32_t Blend(uint32_t Text, uint32_t A) {
    uint32_t Out = 0xFF000000u;
    for (int Shift = 0; Shift < 24; Shift += 8) {
        const uint32_t Under = (kNavyPixel >> Shift) & 0xFF;
        const uint32_t Over = (Text >> Shift) & 0xFF;
        // The 127 rounds to the nearest value: 0 under, 100 over and A 150 give 15127 / 255 = 59,
        // where plain division would give 58.
        Out |= ((Under * (255 - A) + Over * A + 127) / 255) << Shift;
    }
    return Out;
}

}  // namespace

void TLabelPainter::SetGlyphs(std::span<const uint8_t> Masks) {
    // Cleared first, so a short list leaves the remaining glyphs blank; surplus bytes are ignored.
    std::fill(Glyphs.begin(), Glyphs.end(), 0);
    std::copy_n(Masks.begin(), std::min(Masks.size(), Glyphs.size()), Glyphs.begin());
}

std::span<const uint8_t> TLabelPainter::Paint(const TPop& Pop, std::span<const uint32_t> Labels,
                                              int32_t Width, int32_t Height) {
    // May move the buffer, so a view from an earlier Paint must not be used after this.
    Pixels.assign(
        static_cast<size_t>(std::max(0, Width)) * static_cast<size_t>(std::max(0, Height)),
        kNavyPixel);
    const auto All = Pop.All();
    for (const uint32_t I : Labels) {
        PaintLabel(All[I], Width, Height);
    }
    return {reinterpret_cast<const uint8_t*>(Pixels.data()), Pixels.size() * sizeof(uint32_t)};
}

void TLabelPainter::PaintLabel(const TCritter& C, int32_t Width, int32_t Height) {
    const TCritterLabel& L = C.Label;
    const TLabelBox Box = ClippedLabelBox(L, Width, Height);
    if (Box.Empty()) {
        return;
    }
    const auto [X0, Y0, X1, Y1] = Box;
    const uint32_t Text = PixelOf(L.Font.Color);
    const std::string_view Bytes = C.Genome.View();
    for (int32_t Y = Y0; Y < Y1; ++Y) {
        uint32_t* Row = Pixels.data() + static_cast<size_t>(Y) * static_cast<size_t>(Width);
        const int32_t CellRow = Y - L.Top;
        for (int32_t X = X0; X < X1; ++X) {
            // Counted from the label's own left edge, not the clipped one: Left -10 at X 0 gives
            // 10, so byte 1, column 2.
            const int64_t Along = int64_t{X} - L.Left;
            const size_t Byte = static_cast<size_t>(Along / kCellWidth);
            uint32_t A = 0;
            if (Byte < Bytes.size() && CellRow < kCellHeight) {
                // Through uint8_t, as a signed char above 127 would index before the masks.
                const size_t Glyph = static_cast<uint8_t>(Bytes[Byte]) * kCellBytes;
                A = Glyphs[Glyph + static_cast<size_t>(CellRow) * kCellWidth +
                           static_cast<size_t>(Along % kCellWidth)];
            }
            Row[X] = A == 0 ? kNavyPixel : A == 255 ? Text : Blend(Text, A);
        }
    }
}

}  // namespace kelvor::web
