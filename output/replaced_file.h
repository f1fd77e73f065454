#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>
#include <string_view>

namespace kelvor::sim {

// A file written beside its place and renamed into it once whole: an existing file is never
// emptied before its replacement is complete, so a run that is stopped, killed or fails half
// way leaves the old file as it was. A path that names no regular file (a device such as
// /dev/null, a pipe, /dev/stdout) is written where it is, having nothing to replace.
class TReplacedFile {
public:
    // Makes the file beside Path. Throws std::runtime_error, "cannot write 'PATH': REASON".
    explicit TReplacedFile(std::string Path);
    // Without Commit: the file beside is removed, and Path left as it was.
    ~TReplacedFile();
    TReplacedFile(const TReplacedFile&) = delete;
    TReplacedFile& operator=(const TReplacedFile&) = delete;

    std::FILE* Stream() const { return File; }
    // Writes Text. Throws TWriteError naming the file and the reason.
    void Write(std::string_view Text);
    const std::string& Path() const { return Given; }
    // Writes everything out and puts the file in its place. Throws TWriteError naming the
    // file and the reason; the old file is then left as it was.
    void Commit();

private:
    [[noreturn]] void Fail(int Error) const;
    [[noreturn]] void FailWriting(int Error) const;

    std::string Given;
    std::string Destination;  // Given with its links followed, so that a link stays one
    std::string Beside;       // empty when written in place
    std::FILE* File = nullptr;
};

}  // namespace kelvor::sim
