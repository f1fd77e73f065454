#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <vector>

namespace kelvor::sweep {

// Works through the items 0, 1, 2 ... of a list on several threads and hands their results
// back in the list's order, however the threads finish. At most Window items are done or under
// way beyond the one the caller waits for, so memory holds that many results however long the
// list. Work runs on the pool's threads, and is asked to stop (through its stop token) when
// the pool goes; an exception it throws reaches the caller of Next in the item's place.
template <typename TResult>
class TOrderedPool {
public:
    using TWork = std::function<TResult(size_t Item, std::stop_token Stop)>;

    TOrderedPool(size_t Items, unsigned Threads, size_t Window, TWork Work)
        : Items(Items), Window(std::max<size_t>(Window, 1)), Work(std::move(Work)) {
        for (unsigned I = 0; I < std::max(1u, Threads); ++I) {
            Workers.emplace_back([this](std::stop_token Stop) { Serve(Stop); });
        }
    }
    // Asks the items under way to stop and waits for them; those not begun are left undone.
    ~TOrderedPool() {
        {
            std::lock_guard Guard(Lock);
            Closing = true;
        }
        RoomFree.notify_all();
    }
    TOrderedPool(const TOrderedPool&) = delete;
    TOrderedPool& operator=(const TOrderedPool&) = delete;

    // The next item's result, once it is there; nothing after the last.
    std::optional<TResult> Next() {
        std::unique_lock Guard(Lock);
        if (Handed == Items) {
            return std::nullopt;
        }
        ResultReady.wait(Guard, [this] { return !Ready.empty() && Ready.front().has_value(); });
        TDone Done = std::move(*Ready.front());
        Ready.pop_front();
        ++Handed;
        Guard.unlock();
        RoomFree.notify_all();
        if (Done.Failure) {
            std::rethrow_exception(Done.Failure);
        }
        return std::move(Done.Result);
    }

private:
    struct TDone {
        std::optional<TResult> Result;
        std::exception_ptr Failure;
    };

    void Serve(const std::stop_token& Stop) {
        for (;;) {
            size_t Item = 0;
            {
                std::unique_lock Guard(Lock);
                RoomFree.wait(
                    Guard, [this] { return Closing || Begun == Items || Begun < Handed + Window; });
                if (Closing || Begun == Items) {
                    return;
                }
                Item = Begun++;
                Ready.emplace_back();  // its place in the order, filled once it is done
            }
            TDone Done;
            try {
                Done.Result = Work(Item, Stop);
            } catch (...) {
                Done.Failure = std::current_exception();
            }
            {
                std::lock_guard Guard(Lock);
                Ready[Item - Handed] = std::move(Done);
            }
            ResultReady.notify_one();
        }
    }

    const size_t Items;
    const size_t Window;
    TWork Work;
    std::mutex Lock;
    std::condition_variable ResultReady;
    std::condition_variable RoomFree;
    // Under Lock: items begun and handed back, and the places from the first not handed back
    // to the last begun, each empty until its item is done.
    size_t Begun = 0;
    size_t Handed = 0;
    std::deque<std::optional<TDone>> Ready;
    bool Closing = false;
    // Last, so that they are stopped and joined before the rest goes.
    std::vector<std::jthread> Workers;
};

}  // namespace kelvor::sweep
