/*
 * Collects output in a buffer and hands it to a stdio stream, and formats numbers and strings for
 * JSON and CSV. WriteBuffer does the writing and remembers the first failure, after which it
 * writes no more; Flush turns a failure into a TWriteError, and FlushIfDue calls it once enough
 * time has passed since the last write.
 */
#include "text_output.h"

#include <cerrno>
#include <charconv>
#include <cstring>

namespace kelvor::sim {

TOutput::~TOutput() {
    // Uses WriteBuffer, not Flush, because an exception leaving a destructor would end the
    // program.
    if (!HasFailed) {
        WriteBuffer();
    }
}

bool TOutput::WriteBuffer() {
    if (HasFailed) {
        return false;
    }
    // Cleared so that a failure which sets no errno is not reported with a stale one; Flush then
    // says only that the write failed.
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
        throw TWriteError(std::string("cannot write the output: ") +
                          (FailureErrno != 0 ? std::strerror(FailureErrno) : "write failed"));
    }
}

void TOutput::FlushIfDue() {
    if (!Buffer.empty() && std::chrono::steady_clock::now() - LastFlush >= kLongestWait) {
        Flush();
    }
}

std::string ShortestDouble(double Value) {
    char Text[64];
    const auto Result = std::to_chars(Text, Text + sizeof Text, Value);
    return std::string(Text, Result.ptr);
}

std::string JsonString(std::string_view Bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string Out = "\"";
    for (char Ch : Bytes) {
        const auto C = static_cast<unsigned char>(Ch);
        if (C == '"' || C == '\\') {
            Out += '\\';
            Out += Ch;
        } else if (C < 0x20 || C >= 0x7F) {
            Out += "\\u00";
            Out += kHex[C >> 4];
            Out += kHex[C & 0xF];
        } else {
            Out += Ch;
        }
    }
    Out += '"';
    return Out;
}

std::string CsvField(std::string_view Bytes) {
    if (Bytes.find_first_of(",\"\r\n") == std::string_view::npos) {
        return std::string(Bytes);
    }
    std::string Out = "\"";
    for (char C : Bytes) {
        if (C == '"') {
            Out += '"';
        }
        Out += C;
    }
    Out += '"';
    return Out;
}

}  // namespace kelvor::sim
