/*
 * Checks the wording of a progress line and when it is redrawn. The times are passed in by the
 * caller, so the test steps through a second without waiting and can compare every byte written to
 * a temporary stream.
 */
#include "progress_line.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace kelvor::sweep {
namespace {

TEST(TProgressLine, SaysTheRunsTheRateAndTheTimeLeft) {
    // With no run done there is no rate to divide by, so rate and time are left out.
    EXPECT_EQ(TProgressLine::Text(0, 800, 0.0), "0 of 800 runs");
    EXPECT_EQ(TProgressLine::Text(200, 800, 10.0), "200 of 800 runs, 20.0 runs/s, 0:00:30 left");
    // The time comes from the unrounded rate: 99999 runs at 3.6 seconds are 359996 whole seconds.
    // The 0.3 shown would give some seven hours less.
    EXPECT_EQ(TProgressLine::Text(1, 100000, 3.6), "1 of 100000 runs, 0.3 runs/s, 99:59:56 left");
    EXPECT_EQ(TProgressLine::Text(800, 800, 16.0), "800 of 800 runs, 50.0 runs/s");
}

TEST(TProgressLine, RedrawsAFewTimesASecondAndClearsForOtherLines) {
    std::FILE* Stream = std::tmpfile();
    ASSERT_NE(Stream, nullptr);
    const auto Start = TProgressLine::TClock::time_point{};
    const auto At = [&](int Milliseconds) {
        return Start + std::chrono::milliseconds(Milliseconds);
    };
    TProgressLine Line(Stream, 4, Start);
    Line.Done(0, At(0));    // drawn: nothing is shown yet
    Line.Done(1, At(50));   // too soon
    Line.Done(2, At(250));  // drawn
    Line.Clear();
    // Only ten milliseconds after the last drawing, yet not held back, because the clearing left
    // the line empty.
    Line.Done(3, At(260));  // drawn again after the clearing
    Line.Finish(At(1000));
    std::rewind(Stream);
    std::string Written;
    // C is an int so that EOF stays distinct from every byte value.
    for (int C; (C = std::fgetc(Stream)) != EOF;) {
        Written.push_back(static_cast<char>(C));
    }
    std::fclose(Stream);
    const std::string Redraw = "\r\x1b[Kkelvor-sweep: ";
    // The run reported at 50 ms appears nowhere. At 250 ms two runs make 8.0 a second, and the
    // quarter second left shows as zero. Finish draws once more and ends the line.
    EXPECT_EQ(Written, Redraw + "0 of 4 runs" + Redraw + "2 of 4 runs, 8.0 runs/s, 0:00:00 left" +
                           "\r\x1b[K" + Redraw + "3 of 4 runs, 11.5 runs/s, 0:00:00 left" + Redraw +
                           "3 of 4 runs, 3.0 runs/s, 0:00:00 left\n");
}

}  // namespace
}  // namespace kelvor::sweep
