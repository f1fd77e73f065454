#pragma once

#include <cstddef>
#include <memory>

namespace kelvor {

// An array whose elements are left unwritten, so that pages nobody writes are never resident:
// std::make_unique_for_overwrite, which emscripten's libc++ lacks.
template <typename T>
std::unique_ptr<T[]> UnwrittenArray(size_t Count) {
    return std::unique_ptr<T[]>(new T[Count]);
}

}  // namespace kelvor
