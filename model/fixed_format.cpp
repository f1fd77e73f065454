#include "fixed_format.h"

#include <charconv>
#include <system_error>

#include "real_chars.h"

namespace kelvor {

std::string FormatFixed2(double Value, std::string_view Separator) {
    char Buffer[400];
    const auto [End, Error] = RealToCharsFixed(Buffer, Buffer + sizeof Buffer, Value, 2);
    std::string Text = Error == std::errc() ? std::string(Buffer, End) : std::string("0.00");
    // A value that rounds to zero is shown as zero, not as "-0.00".
    if (Text == "-0.00") {
        Text = "0.00";
    }
    const size_t Point = Text.find('.');
    if (Point != std::string::npos) {
        Text.replace(Point, 1, Separator);
    }
    return Text;
}

}  // namespace kelvor
