/*
 * Saves output through a temporary file in the destination's own folder. The constructor follows a
 * symbolic link, opens the temporary file or, for a device or pipe, the destination itself, and
 * wraps the descriptor in a stdio stream. Write appends to that stream; Commit flushes, syncs,
 * closes and renames, in that order. File is null once Commit has begun, which tells the
 * destructor that nothing is left to discard, so no Write may follow.
 */
#include "replaced_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "terminal_text.h"
#include "text_output.h"

namespace kelvor::sim {
namespace {

// Keeps the slash, so that Folder + Name gives the path back: "a/b.csv" splits into "a/" and
// "b.csv", and a bare name has an empty folder.
std::string Folder(const std::string& Path) {
    const size_t Slash = Path.rfind('/');
    return Slash == std::string::npos ? "" : Path.substr(0, Slash + 1);
}

std::string Name(const std::string& Path) {
    const size_t Slash = Path.rfind('/');
    return Slash == std::string::npos ? Path : Path.substr(Slash + 1);
}

// What a new file gets: the old file's permissions, or those the umask leaves.
mode_t NewMode(const struct stat* Old) {
    if (Old != nullptr) {
        return Old->st_mode & 07777;
    }
    // The mask can be read only by setting it, so it is put straight back; a mask of 022 gives
    // 0644.
    const mode_t Mask = ::umask(0);
    ::umask(Mask);
    return 0666 & ~Mask;
}

// A rename onto a link would replace the link itself, so its target is used; a link that does not
// resolve is kept as given.
std::string Resolved(const std::string& Path) {
    char Buffer[PATH_MAX];
    struct stat Link {};
    if (::lstat(Path.c_str(), &Link) == 0 && S_ISLNK(Link.st_mode) &&
        ::realpath(Path.c_str(), Buffer) != nullptr) {
        return Buffer;
    }
    return Path;
}

}  // namespace

TReplacedFile::TReplacedFile(std::string Path) : Given(std::move(Path)) {
    Destination = Resolved(Given);
    struct stat Old {};
    const bool Exists = ::stat(Destination.c_str(), &Old) == 0;
    if (Exists && S_ISDIR(Old.st_mode)) {
        Fail(EISDIR);
    }
    int Descriptor = -1;
    if (Exists && !S_ISREG(Old.st_mode)) {
        Descriptor = ::open(Destination.c_str(), O_WRONLY | O_CLOEXEC);
    } else {
        Beside = Folder(Destination) + "." + Name(Destination) + ".XXXXXX";
        Descriptor = ::mkostemp(Beside.data(), O_CLOEXEC);
        // mkostemp makes the file private to its owner, so the mode has to be set here.
        if (Descriptor >= 0 && ::fchmod(Descriptor, NewMode(Exists ? &Old : nullptr)) != 0) {
            const int Error = errno;
            ::close(Descriptor);
            ::unlink(Beside.c_str());
            Fail(Error);
        }
    }
    if (Descriptor < 0) {
        Fail(errno);
    }
    File = ::fdopen(Descriptor, "wb");
    if (File == nullptr) {
        // A throwing constructor runs no destructor, so the descriptor and the temporary file are
        // released here, with errno saved first.
        const int Error = errno;
        ::close(Descriptor);
        if (!Beside.empty()) {
            ::unlink(Beside.c_str());
        }
        Fail(Error);
    }
}

TReplacedFile::~TReplacedFile() {
    if (File != nullptr) {
        std::fclose(File);
        if (!Beside.empty()) {
            ::unlink(Beside.c_str());
        }
    }
}

void TReplacedFile::Fail(int Error) const {
    throw std::runtime_error("cannot write " + QuotedArgument(Given) + ": " + std::strerror(Error));
}

void TReplacedFile::FailWriting(int Error) const {
    throw TWriteError("cannot write " + QuotedArgument(Given) + ": " +
                      std::strerror(Error != 0 ? Error : EIO));
}

void TReplacedFile::Write(std::string_view Text) {
    errno = 0;
    if (std::fwrite(Text.data(), 1, Text.size(), File) != Text.size()) {
        FailWriting(errno);
    }
}

void TReplacedFile::Commit() {
    std::FILE* Closing = std::exchange(File, nullptr);
    errno = 0;
    bool Written = std::fflush(Closing) == 0;
    // On disk before the rename, so that a crash leaves the old file or the whole new one.
    if (Written && !Beside.empty() && ::fsync(::fileno(Closing)) != 0) {
        Written = false;
    }
    // Saved before fclose can change it, so that the first failure is the one reported.
    int Error = errno;
    if (std::fclose(Closing) != 0 && Written) {
        Written = false;
        Error = errno;
    }
    if (Written && !Beside.empty() && ::rename(Beside.c_str(), Destination.c_str()) != 0) {
        Written = false;
        Error = errno;
    }
    if (!Written) {
        if (!Beside.empty()) {
            ::unlink(Beside.c_str());
        }
        FailWriting(Error);
    }
}

}  // namespace kelvor::sim
