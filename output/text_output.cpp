#include "text_output.h"

#include <cerrno>
#include <cstring>

namespace kelvor::sim {

TOutput::~TOutput() {
    if (Stream != nullptr && !HasFailed) {
        WriteBuffer();
    }
}

bool TOutput::WriteBuffer() {
    if (HasFailed) {
        return false;
    }
    if (Stream == nullptr) {
        return true;  // the text stays for TakeText
    }
    errno = 0;
    const bool Written = std::fwrite(Buffer.data(), 1, Buffer.size(), Stream) == Buffer.size() &&
                         std::fflush(Stream) == 0;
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
