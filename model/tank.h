#pragma once

#include <cstdint>
#include <string_view>

namespace kelvor {

// A colour as red + 256 * green + 65536 * blue.
using TColor = uint32_t;
inline constexpr TColor clSkyBlue = 0xF0CAA6;
inline constexpr TColor clNavy = 0x800000;

// The font a label draws its text in. A label without a font of its own takes the tank's;
// one with its own keeps the tank's face at its own size (points) and weight. It packs into
// one word, since every critter carries one.
struct TLabelFont {
    TColor Color : 24 = clNavy;  // colours are plain red, green and blue
    uint32_t Size : 6 = 0;       // points, up to 63
    uint32_t Bold : 1 = 0;
    uint32_t Own : 1 = 0;
    friend bool operator==(const TLabelFont&, const TLabelFont&) = default;
};

// Every critter label takes this font once it is placed.
inline constexpr TLabelFont kCritterFont{clSkyBlue, 10, true, true};

struct TExtent {
    int32_t Width = 0;
    int32_t Height = 0;
    friend bool operator==(const TExtent&, const TExtent&) = default;
};

// What the simulation needs of the panel its critters live in.
class TTank {
public:
    virtual ~TTank() = default;

    // The current size in pixels; read afresh whenever a critter moves.
    virtual int32_t Width() const = 0;
    virtual int32_t Height() const = 0;

    // The extent of Text drawn in Font. It depends on the text and the font's face (its own
    // or the tank's, size and weight) alone, never on the colour, and does not change while the
    // tank lives: what was measured once holds for the same text in the same face.
    virtual TExtent TextExtent(std::string_view Text, const TLabelFont& Font) const = 0;
};

// A tank whose size is set from outside, as a replay sets it where the user resized it.
class TResizableTank : public TTank {
public:
    virtual void Resize(int32_t Width, int32_t Height) = 0;
};

// Whether two fonts give every text the same extent: the same face at the same size and weight.
constexpr bool SameFace(const TLabelFont& A, const TLabelFont& B) {
    return A.Own == B.Own && A.Size == B.Size && A.Bold == B.Bold;
}

}  // namespace kelvor
