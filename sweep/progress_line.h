#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>

namespace kelvor::sweep {

// One refreshing line on a terminal: the runs done of the total, the rate and the time left,
// written again at most a few times a second and ended with a line break when the sweep ends.
// A line of the program's own (a failed run) first clears it, and the next update redraws it.
class TProgressLine {
public:
    using TClock = std::chrono::steady_clock;

    TProgressLine(std::FILE* Stream, uint64_t Total, TClock::time_point Start = TClock::now());
    // Runs are done (or left out, having failed) at Now.
    void Done(uint64_t Runs, TClock::time_point Now = TClock::now());
    // Before another line goes to the stream.
    void Clear();
    // The last figures, and the line ended.
    void Finish(TClock::time_point Now = TClock::now());

    // "312 of 800 runs, 41.6 runs/s, 0:00:11 left".
    static std::string Text(uint64_t Done, uint64_t Total, double Seconds);

private:
    void Draw(TClock::time_point Now);

    std::FILE* Stream;
    uint64_t Total;
    uint64_t Count = 0;
    TClock::time_point Start;
    TClock::time_point Drawn;
    bool Shown = false;
};

}  // namespace kelvor::sweep
