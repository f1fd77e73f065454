#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace kelvor {

// A vector that grows a fixed-size chunk at a time. Elements never move, so a reference stays
// good while others are added, and growing never holds an old copy and a new one of the whole
// storage at once: a store that keeps growing slowly over a long run grows by one chunk, not by
// doubling.
template <typename T, size_t kChunkBits = 14>
class TChunkedVector {
public:
    T& operator[](size_t Index) { return Chunks[Index >> kChunkBits][Index & kMask]; }
    const T& operator[](size_t Index) const { return Chunks[Index >> kChunkBits][Index & kMask]; }
    size_t size() const { return Count; }

    void push_back(T Value) {
        if ((Count & kMask) == 0 && (Count >> kChunkBits) == Chunks.size()) {
            Chunks.emplace_back().reserve(kChunk);
        }
        Chunks[Count >> kChunkBits].push_back(std::move(Value));
        ++Count;
    }

private:
    static constexpr size_t kChunk = size_t{1} << kChunkBits;
    static constexpr size_t kMask = kChunk - 1;
    // Each chunk is reserved whole up front, so that it never reallocates.
    std::vector<std::vector<T>> Chunks;
    size_t Count = 0;
};

}  // namespace kelvor
