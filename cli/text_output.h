#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace kelvor::sim {

// Buffered writing to a stdio stream, with a write failure remembered for the end.
class TOutput {
public:
    explicit TOutput(std::FILE* Stream) : Stream(Stream) { Buffer.reserve(kFlushAt + 4096); }
    ~TOutput() { Flush(); }

    TOutput& operator<<(std::string_view Text) {
        Buffer.append(Text);
        if (Buffer.size() >= kFlushAt) {
            Flush();
        }
        return *this;
    }
    TOutput& operator<<(char C) { return *this << std::string_view(&C, 1); }

    // Writes what is buffered; false once any write has failed.
    bool Flush();

private:
    static constexpr size_t kFlushAt = 1 << 20;
    std::FILE* Stream;
    std::string Buffer;
    bool Failed = false;
};

// A double in the shortest form that reads back to the same value.
std::string ShortestDouble(double Value);
// A JSON string literal for bytes, each byte read as the Latin-1 character it codes.
std::string JsonString(std::string_view Bytes);
// A CSV field, quoted where RFC 4180 needs it.
std::string CsvField(std::string_view Bytes);

}  // namespace kelvor::sim
