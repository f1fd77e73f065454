#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace kelvor::sweep {

// Files to write, opened all or none: where one cannot be opened, none of them has been
// emptied and those made for the purpose are gone again, so that a mistyped path loses
// nothing.
class TOutputFiles {
public:
    // Throws std::runtime_error naming the file that cannot be written and why.
    explicit TOutputFiles(const std::vector<std::string>& Paths);
    ~TOutputFiles();
    TOutputFiles(const TOutputFiles&) = delete;
    TOutputFiles& operator=(const TOutputFiles&) = delete;

    // The streams, in the order of the paths.
    std::FILE* operator[](size_t I) const { return Streams[I]; }
    // Closes every file; false, with the reason in Problem, when one could not be written.
    bool Close(std::string& Problem);

private:
    std::vector<std::string> Paths;
    std::vector<std::FILE*> Streams;
};

}  // namespace kelvor::sweep
