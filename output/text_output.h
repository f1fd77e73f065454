#pragma once

#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace kelvor::sim {

// The output could not be written; the message names the system's reason.
class TWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Buffered writing to a stdio stream that hands the stream whole records only, so that a run
// which ends early (a signal, a failed write) never leaves a cut-off line behind, and that
// stops at the first failed write instead of running on into the void. A write that fails
// part way in a regular file (a full disk) is cut back to the last whole record. Made without a
// stream, it keeps what it is given in memory, for the caller to take whole.
class TOutput {
public:
    // What names the stream in the message of a failed write.
    explicit TOutput(std::FILE* Stream, std::string What = "the output")
        : Stream(Stream), What(std::move(What)) {
        Buffer.reserve(2 * kFlushAt);
    }
    TOutput() : Stream(nullptr) {}
    // Writes what is left unless a write has failed already; a failure here goes unreported,
    // so callers that care call Flush first.
    ~TOutput();
    TOutput(const TOutput&) = delete;
    TOutput& operator=(const TOutput&) = delete;

    TOutput& operator<<(std::string_view Text) {
        Buffer.append(Text);
        return *this;
    }
    TOutput& operator<<(char C) {
        Buffer.push_back(C);
        return *this;
    }

    // The buffer ends on a whole record here: written once it has grown large.
    void EndRecord() {
        if (Stream != nullptr && Buffer.size() >= kFlushAt) {
            Flush();
        }
    }
    // At a record boundary, for callers that go a while between records: writes what has
    // waited long enough that a reader should see it, and finds a dead stream soon.
    void FlushIfDue();
    // Writes everything buffered. Throws TWriteError; after a failure nothing more is written.
    void Flush();
    bool Failed() const { return HasFailed; }
    // Without a stream: everything written so far, which is then forgotten.
    std::string TakeText() { return std::exchange(Buffer, {}); }

private:
    static constexpr size_t kFlushAt = 64 * 1024;
    static constexpr std::chrono::milliseconds kLongestWait{100};
    bool WriteBuffer();

    std::FILE* Stream;
    std::string What;
    std::string Buffer;
    bool HasFailed = false;
    int FailureErrno = 0;
    std::chrono::steady_clock::time_point LastFlush = std::chrono::steady_clock::now();
};

}  // namespace kelvor::sim
