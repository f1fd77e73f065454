#include "text_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace kelvor::sim {

TOutput::~TOutput() {
    if (Stream != nullptr && !HasFailed) {
        WriteBuffer();
    }
}

namespace {

// Where a regular file ends before a write, for cutting a failed write back; -1 for anything
// else (a pipe, a terminal, a device), which cannot be cut back.
off_t WholeEnd(int Descriptor) {
    struct stat Status {};
    if (::fstat(Descriptor, &Status) != 0 || !S_ISREG(Status.st_mode)) {
        return -1;
    }
    const int Flags = ::fcntl(Descriptor, F_GETFL);
    return Flags >= 0 && (Flags & O_APPEND) != 0 ? Status.st_size
                                                 : ::lseek(Descriptor, 0, SEEK_CUR);
}

// All of Text in as few writes as the system allows: one, unless it takes part of it.
bool WriteAll(int Descriptor, std::string_view Text) {
    while (!Text.empty()) {
        const ssize_t Wrote = ::write(Descriptor, Text.data(), Text.size());
        if (Wrote < 0 && errno == EINTR) {
            continue;
        }
        if (Wrote <= 0) {
            if (Wrote == 0) {
                errno = EIO;
            }
            return false;
        }
        Text.remove_prefix(static_cast<size_t>(Wrote));
    }
    return true;
}

}  // namespace

bool TOutput::WriteBuffer() {
    if (HasFailed) {
        return false;
    }
    if (Stream == nullptr) {
        return true;  // the text stays for TakeText
    }
    errno = 0;
    // What others put in the stream goes first; then the buffer, whole records, in one write
    // of its own, so that a kill between two writes of the stream's cannot cut a record.
    bool Written = std::fflush(Stream) == 0;
    const int Descriptor = ::fileno(Stream);
    const off_t Whole = Written && Descriptor >= 0 ? WholeEnd(Descriptor) : -1;
    if (Descriptor < 0) {
        // A stream of memory (open_memstream) has no descriptor to write to.
        Written = Written &&
                  std::fwrite(Buffer.data(), 1, Buffer.size(), Stream) == Buffer.size() &&
                  std::fflush(Stream) == 0;
    } else {
        Written = Written && WriteAll(Descriptor, Buffer);
    }
    if (!Written && Whole >= 0) {
        // A full disk took part of the buffer: back to the last whole record.
        const int Error = errno;
        if (::ftruncate(Descriptor, Whole) == 0) {
            ::lseek(Descriptor, Whole, SEEK_SET);
        }
        errno = Error;
    }
    Buffer.clear();
    LastFlush = std::chrono::steady_clock::now();
    if (!Written) {
        HasFailed = true;
        FailureErrno = errno;
    }
    return Written;
}

void TOutput::Flush() {
    if (!WriteBuffer()) {
        throw TWriteError("cannot write " + What + ": " +
                          (FailureErrno != 0 ? std::strerror(FailureErrno) : "write failed"));
    }
}

void TOutput::FlushIfDue() {
    if (!Buffer.empty() && std::chrono::steady_clock::now() - LastFlush >= kLongestWait) {
        Flush();
    }
}

}  // namespace kelvor::sim
