#include "draw_ahead.h"

#include <algorithm>
#include <cstring>

#include "unwritten_array.h"

namespace kelvor {

void TDrawAhead::Prepare(const TTwister& From, size_t Total) {
#if KELVOR_THREADS
    if (Maker.joinable()) {
        Maker.join();
    }
#endif
    // What the last block made and nobody took goes first; the generator goes on after it.
    const size_t Carried = Count - Taken;
    if (Handed) {
        Engine = From;
    }
    const size_t Wanted = std::max(Total, Carried);
    if (Room < Wanted) {
        // Doubling, so that a population creeping up to the ceiling does not move its block
        // again whenever it passes its largest size so far: each move copies the block, and
        // the last one's pages may stay in the heap. Pages beyond what the cycles take are
        // never written, and so never resident.
        const size_t Grown = std::max(Wanted, 2 * Room);
        auto Bigger = UnwrittenArray<uint32_t>(Grown);
        std::copy_n(Block.get() + Taken, Carried, Bigger.get());
        Block = std::move(Bigger);
        Room = Grown;
    } else {
        std::memmove(Block.get(), Block.get() + Taken, Carried * sizeof(uint32_t));
    }
    Count = Wanted;
    Taken = 0;
    Ready = Carried;
    Made.store(Carried, std::memory_order_relaxed);
    Handed = false;
#if KELVOR_THREADS
    Maker = std::jthread([this, Carried] { MakeBlock(Carried); });
#else
    MakeBlock(Carried);
#endif
}

void TDrawAhead::MakeBlock(size_t From) {
    constexpr size_t kBatch = 4096;
    for (size_t I = From; I < Count;) {
        const size_t Now = std::min(kBatch, Count - I);
        Engine.Fill(std::span(Block.get() + I, Now));
        I += Now;
        Made.store(I, std::memory_order_release);
        Made.notify_one();
    }
    Made.store(Count, std::memory_order_release);
    Made.notify_one();
}

void TDrawAhead::Finish(TTwister& To) {
    if (Handed) {
        return;
    }
#if KELVOR_THREADS
    if (Maker.joinable()) {
        Maker.join();
    }
#endif
    To = Engine;
    Handed = true;
}

void TDrawAhead::WaitForMore() {
    Ready = Made.load(std::memory_order_acquire);
    while (Ready == Taken) {
        Made.wait(Ready, std::memory_order_acquire);
        Ready = Made.load(std::memory_order_acquire);
    }
}

size_t TDrawAhead::Take(std::span<uint32_t> Out) {
    size_t Done = 0;
    while (Done < Out.size() && Taken < Count) {
        if (Taken == Ready) {
            WaitForMore();
        }
        const size_t Now = std::min(Out.size() - Done, Ready - Taken);
        std::copy_n(Block.get() + Taken, Now, Out.data() + Done);
        Taken += Now;
        Done += Now;
    }
    return Done;
}

}  // namespace kelvor
