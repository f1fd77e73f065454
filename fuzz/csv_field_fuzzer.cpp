// The csv writer's fields read back by a real CSV parser (libcsv, strict, nothing trimmed):
// fields of any bytes, joined into a record as the report writes one, parse back to exactly
// those bytes, and a field is quoted only where RFC 4180 needs it.
//
// Input: fields, each a length byte and that many bytes.
#include <csv.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "output/record_writer.h"

namespace {

void Check(bool Holds) {
    if (!Holds)
        std::abort();
}

using TRecord = std::vector<std::string>;

// RFC 4180 keeps spaces and tabs as part of a field; libcsv trims them unless told otherwise.
int NoSpace(unsigned char) {
    return 0;
}

void OnField(void* Field, size_t Length, void* Records) {
    auto& Rows = *static_cast<std::vector<TRecord>*>(Records);
    if (Rows.empty())
        Rows.emplace_back();
    Rows.back().emplace_back(static_cast<const char*>(Field), Length);
}

void OnRecordEnd(int, void* Records) {
    static_cast<std::vector<TRecord>*>(Records)->emplace_back();
}

std::vector<TRecord> ParseCsv(const std::string& Text) {
    csv_parser Parser;
    Check(csv_init(&Parser, CSV_STRICT | CSV_STRICT_FINI) == 0);
    csv_set_space_func(&Parser, NoSpace);
    std::vector<TRecord> Rows;
    const bool Parsed =
        csv_parse(&Parser, Text.data(), Text.size(), OnField, OnRecordEnd, &Rows) == Text.size() &&
        csv_fini(&Parser, OnField, OnRecordEnd, &Rows) == 0;
    csv_free(&Parser);
    Check(Parsed);
    if (!Rows.empty() && Rows.back().empty())
        Rows.pop_back();  // opened by the last record's end
    return Rows;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    // A row as the report writes one: known fields first, the fuzzed ones last.
    TRecord Fields = {"7"};
    std::string Row = "7";
    for (size_t Pos = 0; Pos < Size;) {
        const size_t Length = std::min<size_t>(Data[Pos], Size - Pos - 1);
        const std::string_view Bytes(reinterpret_cast<const char*>(Data) + Pos + 1, Length);
        Pos += 1 + Length;
        const std::string Field = kelvor::sim::DelimitedField(Bytes, ',');
        if (Bytes.find_first_of(",\"\r\n") == std::string_view::npos)
            Check(Field == Bytes);
        Fields.emplace_back(Bytes);
        Row += ',' + Field;
    }
    // A second record shows where the first one ended.
    const std::vector<TRecord> Rows = ParseCsv(Row + "\r\nend\r\n");
    Check(Rows.size() == 2 && Rows[0] == Fields && Rows[1] == TRecord{"end"});
    return 0;
}
