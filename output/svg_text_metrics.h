#pragma once

#include <string>
#include <string_view>

#include "chart/text.h"

namespace kelvor::sim {

// Text as our SVG charts set it: sized for a slide, no text under 14 px, measured the way
// TextWidth estimates a sans-serif face, rather too wide than too narrow.
class TSvgTextMetrics : public chart::TTextMetrics {
public:
    static double Size(chart::ETextRole Role);
    double Width(chart::ETextRole Role, std::string_view Latin1) const override;
    double Ascent(chart::ETextRole Role) const override;
    double Descent(chart::ETextRole Role) const override;
    double DigitMiddle(chart::ETextRole Role) const override;
    std::string Elide(chart::ETextRole Role, std::string_view Latin1, double Width) const override;
};

}  // namespace kelvor::sim
