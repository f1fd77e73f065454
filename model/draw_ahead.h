#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#if KELVOR_THREADS
#include <thread>
#endif

#include "twister.h"

namespace kelvor {

// The next outputs of a generator, made on a thread of their own while the caller does other
// work, and handed out in the generator's order. At a million critters a cycle takes three
// million outputs, and making them is a fifth of its work; made in the time between two ticks
// of the window's clock, the cycle only reads them. One thread takes the block while one other
// makes it. A build without threads makes the block at once, in Prepare.
class TDrawAhead {
public:
    TDrawAhead() = default;
    ~TDrawAhead() = default;  // the maker's thread is joined
    TDrawAhead(const TDrawAhead&) = delete;
    TDrawAhead& operator=(const TDrawAhead&) = delete;

    // Whether outputs of the block are still to be taken.
    bool Holds() const { return Taken < Count; }
    // The next output of the block, waiting while it is being made. Only while Holds().
    uint32_t Next() {
        if (Taken == Ready) [[unlikely]] {
            WaitForMore();
        }
        return Block[Taken++];
    }
    // As many of the next outputs as Out has room for and the block holds; how many.
    size_t Take(std::span<uint32_t> Out);

    // Starts a block of Total outputs from where Engine stands; the outputs of the last block
    // that were not taken come first. Engine is not to be used until Finish gives it back.
    void Prepare(const TTwister& Engine, size_t Total);
    // Once the block is all taken: Engine stands where the block ended.
    void Finish(TTwister& Engine);

private:
    void WaitForMore();
    // The block's outputs from From on, in order.
    void MakeBlock(size_t From);

    std::unique_ptr<uint32_t[]> Block;
    size_t Room = 0;
    size_t Count = 0;  // outputs in the block
    size_t Taken = 0;  // the taker's count
    size_t Ready = 0;  // the taker's last look at Made
    std::atomic<size_t> Made{0};
    TTwister Engine;     // the maker's, from where the block's fresh outputs start
    bool Handed = true;  // whether Engine went back to the caller
#if KELVOR_THREADS
    std::jthread Maker;
#endif
};

}  // namespace kelvor
