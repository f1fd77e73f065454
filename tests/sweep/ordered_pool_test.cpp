/*
 * Tests a pool that works on numbered items in several threads and hands the results back in item
 * order through Next. Its arguments are the number of items, the threads, how far work may run
 * ahead of the reader, and the function to run, which also gets a stop token. The tests count with
 * atomics declared before the pool, so that the counters outlive its threads.
 */
#include "ordered_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace kelvor::sweep {
namespace {

using namespace std::chrono_literals;

// Items that finish out of order: every third one takes longer.
size_t Slowly(size_t Item, std::atomic<int>& InFlight, std::atomic<int>& MostInFlight) {
    const int Now = ++InFlight;
    int Seen = MostInFlight.load();
    // Raises the maximum without a lock. A failed exchange reloads Seen with the current value, so
    // the loop ends either when this thread has stored its count or when another has stored one at
    // least as high.
    while (Now > Seen && !MostInFlight.compare_exchange_weak(Seen, Now)) {
    }
    std::this_thread::sleep_for(Item % 3 == 0 ? 3ms : 100us);
    --InFlight;
    // The square ties a result to its item, so a swapped pair shows.
    return Item * Item;
}

TEST(TOrderedPool, HandsResultsBackInOrderWhateverTheThreadsDo) {
    std::atomic<int> InFlight = 0, MostInFlight = 0;
    TOrderedPool<size_t> Pool(200, 6, 12, [&](size_t Item, std::stop_token) {
        return Slowly(Item, InFlight, MostInFlight);
    });
    for (size_t I = 0; I < 200; ++I) {
        const std::optional<size_t> Result = Pool.Next();
        ASSERT_TRUE(Result);
        EXPECT_EQ(*Result, I * I);
    }
    // After the last item Next gives an empty result.
    EXPECT_FALSE(Pool.Next());
    EXPECT_GT(MostInFlight.load(), 1) << "the items ran side by side";
    EXPECT_LE(MostInFlight.load(), 6);
}

// Waits until Done says so, or a few seconds have gone.
template <typename TDone>
bool WaitFor(TDone Done) {
    // The condition is asked again after the loop, so one that comes true during the last sleep
    // still counts.
    for (int I = 0; I < 5000 && !Done(); ++I) {
        std::this_thread::sleep_for(1ms);
    }
    return Done();
}

// A reader that stops reading must stop the work too: no more than the window is done ahead.
TEST(TOrderedPool, WorksNoFurtherAheadThanItsWindow) {
    std::atomic<size_t> Begun = 0;
    TOrderedPool<size_t> Pool(1000, 4, 10, [&](size_t Item, std::stop_token) {
        ++Begun;
        return Item;
    });
    EXPECT_EQ(*Pool.Next(), 0u);
    EXPECT_EQ(*Pool.Next(), 1u);
    ASSERT_TRUE(WaitFor([&] { return Begun.load() >= 12; }));
    // Gives the workers time to begin a thirteenth item if the window failed to hold them back.
    std::this_thread::sleep_for(30ms);
    EXPECT_EQ(Begun.load(), 12u) << "two handed back and a window of ten";
}

TEST(TOrderedPool, AFailingItemFailsInItsPlace) {
    TOrderedPool<int> Pool(5, 3, 4, [](size_t Item, std::stop_token) -> int {
        if (Item == 2) {
            throw std::runtime_error("item 2");
        }
        return static_cast<int>(Item);
    });
    EXPECT_EQ(*Pool.Next(), 0);
    EXPECT_EQ(*Pool.Next(), 1);
    // The exception thrown in a worker comes out of the call that would have returned item 2, and
    // the next call goes on with item 3.
    EXPECT_THROW(Pool.Next(), std::runtime_error);
    EXPECT_EQ(*Pool.Next(), 3);
}

TEST(TOrderedPool, GoingAwayStopsTheItemsUnderWay) {
    std::atomic<int> Begun = 0, Stopped = 0;
    {
        TOrderedPool<int> Pool(100, 3, 6, [&](size_t, std::stop_token Stop) {
            ++Begun;
            // The item ends only when asked to, so leaving the block would hang if the pool's
            // destructor waited without requesting a stop.
            while (!Stop.stop_requested()) {
                std::this_thread::sleep_for(1ms);
            }
            ++Stopped;
            return 0;
        });
        ASSERT_TRUE(WaitFor([&] { return Begun.load() == 3; }));
    }
    // Read after the block, this also shows that the destructor waited for the items to end.
    EXPECT_EQ(Stopped.load(), 3) << "each thread's item was asked to stop";
    EXPECT_EQ(Begun.load(), 3) << "and none was begun after";
}

}  // namespace
}  // namespace kelvor::sweep
