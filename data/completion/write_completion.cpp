// Writes the bash completion of kelvor-sim or kelvor-sweep, made from the program's own table
// of options, for the build to install.
//   kelvor_write_completion PROGRAM FILE
#include <cstdio>
#include <exception>
#include <fstream>
#include <string>
#include <string_view>

#include "cli/run_plan.h"
#include "cmdline/bash_completion.h"
#include "sweep_plan.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: kelvor_write_completion kelvor-sim|kelvor-sweep FILE\n");
        return 2;
    }
    const std::string_view Program = argv[1];
    // Set on both branches that go on; an unknown name returns 2 before FILE is opened, so a
    // mistyped program leaves an existing FILE as it was.
    const kelvor::sim::TOptionTable* Table = nullptr;
    if (Program == "kelvor-sim") {
        Table = &kelvor::sim::SimOptionTable();
    } else if (Program == "kelvor-sweep") {
        Table = &kelvor::sweep::SweepOptionTable();
    } else {
        std::fprintf(stderr, "kelvor_write_completion: no table of options for '%s'\n", argv[1]);
        return 2;
    }
    try {
        // The script is complete before the stream opens and truncates FILE, so an exception while
        // making it costs no earlier contents.
        const std::string Script = kelvor::sim::BashCompletion(*Table);
        std::ofstream File(argv[2], std::ios::binary | std::ios::trunc);
        File << Script;
        // Closing flushes what is still buffered, so the one test after it catches a failed open,
        // write or flush; the stream records these in its state and does not throw.
        File.close();
        if (!File) {
            std::fprintf(stderr, "kelvor_write_completion: cannot write %s\n", argv[2]);
            return 1;
        }
    } catch (const std::exception& Error) {
        std::fprintf(stderr, "kelvor_write_completion: %s\n", Error.what());
        return 1;
    }
    return 0;
}
