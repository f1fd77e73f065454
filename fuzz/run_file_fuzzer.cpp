// The run file reader on any bytes: it reads a run or names the line it cannot read, and never
// more; a run it reads, written again and read back, is the same run, so a saved run replays
// what was kept.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "model/run_file.h"

namespace {

void Check(bool Holds) {
    if (!Holds) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    const std::string_view Text(reinterpret_cast<const char*>(Data), Size);
    kelvor::TRunRecord Run;
    try {
        Run = kelvor::ReadRunFile(Text);
    } catch (const kelvor::TRunFileError& Error) {
        // The line named is one the text has, or the one just past its end, where a line the
        // file lacks should have been.
        size_t Lines = 1;
        for (const char C : Text) {
            Lines += C == '\n' ? 1 : 0;
        }
        Check(Error.Line() >= 1 && Error.Line() <= Lines + 1);
        return 0;
    }
    const kelvor::TRunRecord Again = kelvor::ReadRunFile(kelvor::WriteRunFile(Run));
    Check(Run == Again);
    return 0;
}
