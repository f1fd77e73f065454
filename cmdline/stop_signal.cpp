#include "stop_signal.h"

#include <signal.h>

#include <atomic>
#include <csignal>
#include <cstdlib>

namespace kelvor::sim {
namespace {

// The one piece of process-wide state the programs keep: a signal handler can hand nothing to
// the run but through a variable it can reach, and only a lock-free atomic may be written there
// safely and read by every thread. Runs read it between cycles.
std::atomic<int> RequestedBy = 0;
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void RequestStop(int Signal) {
    RequestedBy = Signal;
}

void Catch(int Signal) {
    struct sigaction Old {};
    if (sigaction(Signal, nullptr, &Old) != 0 || Old.sa_handler == SIG_IGN) {
        return;
    }
    struct sigaction Action {};
    Action.sa_handler = RequestStop;
    sigemptyset(&Action.sa_mask);
    // SA_RESTART: a write in progress goes on instead of failing half done. SA_RESETHAND: the
    // second signal finds the default action and ends the process even if the run is stuck.
    Action.sa_flags = SA_RESTART | SA_RESETHAND;
    sigaction(Signal, &Action, nullptr);
}

}  // namespace

void CatchStopSignals() {
    Catch(SIGINT);
    Catch(SIGTERM);
}

int StopSignal() {
    return RequestedBy;
}

bool StopRequested() {
    return RequestedBy != 0;
}

void AskToStop(int Signal) {
    RequestedBy = Signal;
}

void ForgetStopRequest() {
    RequestedBy = 0;
}

void EndBySignal(int Signal) {
    std::signal(Signal, SIG_DFL);
    sigset_t Set;
    sigemptyset(&Set);
    sigaddset(&Set, Signal);
    sigprocmask(SIG_UNBLOCK, &Set, nullptr);
    std::raise(Signal);
    std::_Exit(128 + Signal);  // not reached: the default action of both signals ends the process
}

}  // namespace kelvor::sim
