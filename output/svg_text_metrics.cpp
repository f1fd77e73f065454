#include "svg_text_metrics.h"

#include "svg_drawing.h"

namespace kelvor::sim {

using chart::ETextRole;

double TSvgTextMetrics::Size(ETextRole Role) {
    switch (Role) {
        case ETextRole::Title:
            return 20;
        case ETextRole::Legend:
        case ETextRole::AxisTitle:
            return 16;
        case ETextRole::Tick:
        case ETextRole::Mark:
        case ETextRole::Guide:
            break;
    }
    return 15;
}

double TSvgTextMetrics::Width(ETextRole Role, std::string_view Latin1) const {
    return TextWidth(Latin1, Size(Role));
}

// DejaVu Sans, the usual sans-serif on Debian, rises 0.93 em above its baseline and falls
// 0.24 below it.
double TSvgTextMetrics::Ascent(ETextRole Role) const {
    return 0.93 * Size(Role);
}

double TSvgTextMetrics::Descent(ETextRole Role) const {
    return 0.24 * Size(Role);
}

// Half a digit's height, which is about 0.7 em.
double TSvgTextMetrics::DigitMiddle(ETextRole Role) const {
    return 0.35 * Size(Role);
}

std::string TSvgTextMetrics::Elide(ETextRole Role, std::string_view Latin1, double Width) const {
    return FitText(Latin1, Size(Role), Width);
}

}  // namespace kelvor::sim
