#pragma once

// The command-line targets read their input as an argument vector, one argument between each
// two NUL bytes, so that the fuzzer can make any number of arguments of any bytes but NUL.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace kelvor::fuzz {

inline std::vector<std::string_view> ArgumentVector(const uint8_t* Data, size_t Size) {
    const std::string_view Input(reinterpret_cast<const char*>(Data), Size);
    std::vector<std::string_view> Args;
    size_t Start = 0;
    for (size_t I = 0; I <= Input.size(); ++I) {
        if (I == Input.size() || Input[I] == '\0') {
            Args.push_back(Input.substr(Start, I - Start));
            Start = I + 1;
        }
    }
    return Args;
}

}  // namespace kelvor::fuzz
