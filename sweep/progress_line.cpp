/*
 * Draws a sweep's progress over itself on one terminal line. Done stores the count and redraws
 * only when the line is hidden or the interval has passed, Clear wipes the line for other output,
 * and Finish draws the last stored count whatever the interval, so the final Done must come before
 * it.
 */
#include "progress_line.h"

#include <cmath>

namespace kelvor::sweep {
namespace {

// Often enough to look alive, seldom enough to cost nothing beside the runs.
constexpr auto kRedrawEvery = std::chrono::milliseconds(200);

std::string Clock(double Seconds) {
    // Rounded once, before the split, so that no field can show 60: 3725.4 seconds become 3725,
    // then 1:02:05.
    const auto Whole = static_cast<long long>(std::llround(Seconds));
    char Text[32];
    std::snprintf(Text, sizeof Text, "%lld:%02lld:%02lld", Whole / 3600, Whole / 60 % 60,
                  Whole % 60);
    return Text;
}

}  // namespace

TProgressLine::TProgressLine(std::FILE* Stream, uint64_t Total, TClock::time_point Start)
    : Stream(Stream), Total(Total), Start(Start), Drawn(Start) {}

std::string TProgressLine::Text(uint64_t Done, uint64_t Total, double Seconds) {
    std::string Out = std::to_string(Done) + " of " + std::to_string(Total) + " runs";
    // Without a finished run or elapsed time there is no rate, and the time left would divide by
    // zero.
    if (Done == 0 || Seconds <= 0.0) {
        return Out;
    }
    const double Rate = static_cast<double>(Done) / Seconds;
    char Figures[64];
    std::snprintf(Figures, sizeof Figures, ", %.1f runs/s", Rate);
    Out += Figures;
    if (Done < Total) {
        Out += ", " + Clock(static_cast<double>(Total - Done) / Rate) + " left";
    }
    return Out;
}

void TProgressLine::Done(uint64_t Runs, TClock::time_point Now) {
    Count = Runs;
    if (!Shown || Now - Drawn >= kRedrawEvery) {
        Draw(Now);
    }
}

void TProgressLine::Clear() {
    if (Shown) {
        // Back to the first column, then erase to the end of the line.
        std::fputs("\r\x1b[K", Stream);
        Shown = false;
    }
}

void TProgressLine::Finish(TClock::time_point Now) {
    Draw(Now);
    std::fputc('\n', Stream);
    std::fflush(Stream);
    Shown = false;
}

void TProgressLine::Draw(TClock::time_point Now) {
    const double Seconds = std::chrono::duration<double>(Now - Start).count();
    std::fprintf(Stream, "\r\x1b[Kkelvor-sweep: %s", Text(Count, Total, Seconds).c_str());
    std::fflush(Stream);
    Drawn = Now;
    Shown = true;
}

}  // namespace kelvor::sweep
