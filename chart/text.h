#pragma once

#include <string>
#include <string_view>

#include "geometry.h"

namespace kelvor::chart {

// The kinds of text on a chart; the painter sets each in a font of its own.
enum class ETextRole { Title, Legend, Tick, AxisTitle, Mark, Guide };

// How the painter's fonts set text. Every text is placed by these, so that labels kept apart
// here do not touch in the fonts that draw them.
class TTextMetrics {
public:
    virtual ~TTextMetrics() = default;
    virtual double Width(ETextRole Role, std::string_view Text) const = 0;
    virtual double Ascent(ETextRole Role) const = 0;
    virtual double Descent(ETextRole Role) const = 0;
    // How far above the baseline a digit's middle is: a tick's label is centred on its line.
    virtual double DigitMiddle(ETextRole Role) const = 0;
    // The text cut short, with an ellipsis, where it is wider than Width.
    virtual std::string Elide(ETextRole Role, std::string_view Text, double Width) const = 0;
    double Height(ETextRole Role) const { return Ascent(Role) + Descent(Role); }
};

enum class EAnchor { Start, Middle, End };

// A text where it goes: At is on its baseline, at its start, middle or end.
struct TText {
    TPoint At;
    std::string Text;
    ETextRole Role = ETextRole::Tick;
    EAnchor Anchor = EAnchor::Start;
    double Rotate = 0;  // degrees clockwise around At
};

}  // namespace kelvor::chart
