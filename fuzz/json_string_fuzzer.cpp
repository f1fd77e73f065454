// The jsonl writer's pieces read back by a real JSON parser (nlohmann/json): a string of any
// bytes, in a record as the report writes one, decodes to the Latin-1 characters of the
// bytes; a finite double in its shortest form reads back to the same value.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "output/record_writer.h"

namespace {

void Check(bool Holds) {
    if (!Holds)
        std::abort();
}

std::string Latin1AsUtf8(std::string_view Bytes) {
    std::string Out;
    for (const char Ch : Bytes) {
        const auto C = static_cast<unsigned char>(Ch);
        if (C < 0x80) {
            Out += Ch;
        } else {
            Out += static_cast<char>(0xC0 | C >> 6);
            Out += static_cast<char>(0x80 | (C & 0x3F));
        }
    }
    return Out;
}

nlohmann::json Parse(const std::string& Text) {
    try {
        return nlohmann::json::parse(Text);
    } catch (const nlohmann::json::exception&) {
        std::abort();  // the writer wrote something that is not JSON
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    const std::string_view Bytes(reinterpret_cast<const char*>(Data), Size);
    const nlohmann::json Record = Parse("{\"best_genome\":" + kelvor::sim::JsonString(Bytes) + "}");
    Check(Record.is_object() && Record.size() == 1);
    const nlohmann::json& Genome = Record.at("best_genome");
    Check(Genome.is_string() && Genome.get<std::string>() == Latin1AsUtf8(Bytes));

    // The same bytes as a double: every finite one reads back as itself.
    if (Size >= sizeof(double)) {
        double Value = 0;
        std::memcpy(&Value, Data, sizeof Value);
        if (std::isfinite(Value)) {
            const nlohmann::json Number = Parse(kelvor::sim::RealText(Value));
            Check(Number.is_number() && Number.get<double>() == Value);
        }
    }
    return 0;
}
