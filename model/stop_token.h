#pragma once

#include <version>

// A run stops through a std::stop_token. The web page's standard library (emscripten's) has
// none; there the page steps its run itself and never stops one midway, so a token that no
// one can stop stands in.
#if defined(__cpp_lib_jthread)
#include <stop_token>
namespace kelvor {
using TStopToken = std::stop_token;
}  // namespace kelvor
#else
namespace kelvor {
class TStopToken {
public:
    bool stop_requested() const noexcept { return false; }
};
}  // namespace kelvor
#endif
