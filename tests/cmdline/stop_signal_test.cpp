#include "cmdline/stop_signal.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <csignal>
#include <future>
#include <stop_token>

namespace kelvor::sim {
namespace {

bool OursOrDefault(int Signal, bool Ours) {
    struct sigaction Now {};
    sigaction(Signal, nullptr, &Now);
    return Ours ? (Now.sa_handler != SIG_DFL && Now.sa_handler != SIG_IGN)
                : Now.sa_handler == SIG_DFL;
}

// Each signal stops the token (by the thread the handler wakes, since a handler may not), says
// which it was, and leaves the default action behind, so that a second one ends the process.
TEST(TStopSignals, EachSignalStopsTheTokenAndSaysWhichItWas) {
    for (const int Signal : {SIGINT, SIGTERM}) {
        // A test runner may start the tests with SIGINT ignored, which the programs respect.
        std::signal(Signal, SIG_DFL);
        {
            TStopSignals Signals;
            EXPECT_TRUE(OursOrDefault(Signal, true));
            std::promise<void> Stopped;
            const std::stop_callback Told(Signals.Token(), [&] { Stopped.set_value(); });
            EXPECT_EQ(Signals.Signal(), 0);
            std::raise(Signal);
            ASSERT_EQ(Stopped.get_future().wait_for(std::chrono::seconds(30)),
                      std::future_status::ready)
                << "signal " << Signal;
            EXPECT_EQ(Signals.Signal(), Signal);
            EXPECT_TRUE(OursOrDefault(Signal, false)) << "the second signal must find the default";
        }
        EXPECT_TRUE(OursOrDefault(Signal, false));
    }
}

// Caught and let go without a signal, nothing is stopped and both signals are as they were.
TEST(TStopSignals, LetGoLeavesTheDefaultActions) {
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    std::stop_token Token;
    {
        const TStopSignals Signals;
        Token = Signals.Token();
    }
    EXPECT_FALSE(Token.stop_requested());
    EXPECT_TRUE(OursOrDefault(SIGINT, false));
    EXPECT_TRUE(OursOrDefault(SIGTERM, false));
    const TStopSignals Again;  // one at a time, one after another
    EXPECT_TRUE(OursOrDefault(SIGTERM, true));
}

}  // namespace
}  // namespace kelvor::sim
