#include "stop_signal.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <stdexcept>

namespace kelvor::sim {
namespace {

// The one piece of process-wide state the programs keep, because a signal handler can reach
// nothing else: the signal caught, and where to write to wake the thread that asks the runs to
// stop. A handler may only do what is async-signal-safe, so it stores to lock-free atomics and
// writes a byte to a pipe; requesting the stop (std::stop_source::request_stop, which is not
// safe there) is left to that thread.
std::atomic<int> CaughtSignal = 0;
std::atomic<int> WakeDescriptor = -1;
static_assert(std::atomic<int>::is_always_lock_free);

constexpr char kCaught = 1;

extern "C" void OnStopSignal(int Signal) {
    const int Saved = errno;
    CaughtSignal = Signal;
    if (const int Descriptor = WakeDescriptor; Descriptor >= 0) {
        const char Byte = kCaught;
        [[maybe_unused]] const ssize_t Written = ::write(Descriptor, &Byte, 1);
    }
    errno = Saved;
}

void Catch(int Signal) {
    struct sigaction Old {};
    if (sigaction(Signal, nullptr, &Old) != 0 || Old.sa_handler == SIG_IGN) {
        return;
    }
    struct sigaction Action {};
    Action.sa_handler = OnStopSignal;
    sigemptyset(&Action.sa_mask);
    // SA_RESTART: a write in progress goes on instead of failing half done. SA_RESETHAND: the
    // second signal finds the default action and ends the process even if the run is stuck.
    Action.sa_flags = SA_RESTART | SA_RESETHAND;
    sigaction(Signal, &Action, nullptr);
}

// Puts back the default action where the handler is still ours.
void Release(int Signal) {
    struct sigaction Now {};
    if (sigaction(Signal, nullptr, &Now) == 0 && Now.sa_handler == OnStopSignal) {
        std::signal(Signal, SIG_DFL);
    }
}

// Waits for the handler's byte and asks for the stop; the pipe's closing ends it without.
void WaitForSignal(int Descriptor, std::stop_source Source) {
    char Byte = 0;
    ssize_t Got = 0;
    do {
        Got = ::read(Descriptor, &Byte, 1);
    } while (Got < 0 && errno == EINTR);
    if (Got == 1 && Byte == kCaught) {
        Source.request_stop();
    }
}

}  // namespace

TStopSignals::TStopSignals() {
    if (WakeDescriptor >= 0) {
        throw std::logic_error("stop signals are caught twice at once");
    }
    if (::pipe2(Wake, O_CLOEXEC) != 0) {
        throw std::runtime_error("cannot make a pipe to catch SIGINT and SIGTERM");
    }
    // The handler never waits for a full pipe; one byte in it is enough.
    ::fcntl(Wake[1], F_SETFL, O_NONBLOCK);
    CaughtSignal = 0;
    WakeDescriptor = Wake[1];
    Watcher = std::thread(WaitForSignal, Wake[0], Source);
    Catch(SIGINT);
    Catch(SIGTERM);
}

TStopSignals::~TStopSignals() {
    Release(SIGINT);
    Release(SIGTERM);
    WakeDescriptor = -1;
    ::close(Wake[1]);
    Watcher.join();
    ::close(Wake[0]);
}

int TStopSignals::Signal() const {
    return CaughtSignal;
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
