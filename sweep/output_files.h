#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "output/replaced_file.h"

namespace kelvor::sweep {

// Files to write, each beside its place until it is whole (see replaced_file.h), made all or
// none: where one cannot be made, those made before are gone again, so that a mistyped path
// loses nothing and an existing file is never emptied.
class TOutputFiles {
public:
    // Throws std::runtime_error naming the file that cannot be written and why.
    explicit TOutputFiles(const std::vector<std::string>& Paths);

    // The streams, in the order of the paths.
    std::FILE* operator[](size_t I) const { return Files[I]->Stream(); }
    // Puts every file in its place; false, with the reason in Problem, when one could not be
    // written, which is then left as it was.
    bool Close(std::string& Problem);

private:
    std::vector<std::unique_ptr<sim::TReplacedFile>> Files;
};

}  // namespace kelvor::sweep
