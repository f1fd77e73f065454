#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "model/population.h"

namespace kelvor::web {

// Paints the tank into a buffer of RGBA pixels for the page to show as it is: navy, then every
// label given, oldest first, its text in its colour on a navy box of its extent. Labels are
// measured with fixed metrics, a byte 8 pixels wide, so each byte is drawn from a mask of its
// glyph in an 8 x 15 cell, made once by the browser in its own bold font: a canvas drawing
// thousands of texts a frame is far slower than this.
class TLabelPainter {
public:
    static constexpr int32_t kCellWidth = 8;
    static constexpr int32_t kCellHeight = 15;
    static constexpr size_t kCellBytes = kCellWidth * kCellHeight;

    // 256 masks, one a byte in its order, kCellBytes of coverage (0 to 255) each, row by row.
    void SetGlyphs(std::span<const uint8_t> Masks);
    // Labels: indices into Pop.All(), oldest first.
    std::span<const uint8_t> Paint(const TPop& Pop, std::span<const uint32_t> Labels, int32_t Width,
                                   int32_t Height);

private:
    void PaintLabel(const TCritter& C, int32_t Width, int32_t Height);

    std::vector<uint8_t> Glyphs = std::vector<uint8_t>(256 * kCellBytes, 0);
    std::vector<uint32_t> Pixels;  // R, G, B, A in memory order
};

}  // namespace kelvor::web
