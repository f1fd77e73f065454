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

    // The extent of Text drawn in Font. It depends on nothing but the two, so a caller may
    // keep what it was told.
    virtual TExtent TextExtent(std::string_view Text, const TLabelFont& Font) const = 0;

    // Labels were added, moved or removed.
    virtual void Invalidate() {}
};

}  // namespace kelvor
