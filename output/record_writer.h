#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "text_output.h"

namespace kelvor::sim {

// The machine-readable dialects. Csv: RFC 4180 with CRLF line ends. Tsv: the same quoting with
// a tab between fields and LF line ends. Jsonl: one JSON object a line, its first field
// "record" naming the kind of record, so that a stream of several kinds splits on one field.
enum class EDialect { Csv, Tsv, Jsonl };

// Writes records of fixed, named fields in one dialect. A record is begun, given its values in
// the order of the names, and ended:
//     Writer.Begin().Int(Cycle).Real(Fitness).Text(Genome).End();
class TRecordWriter {
public:
    // Kind is what a jsonl record says it is ("statistics", "lineage" ...).
    TRecordWriter(TOutput& Out, EDialect Dialect, std::string Kind, std::vector<std::string> Names);

    // The header line of csv and tsv; jsonl has none, its records name their fields.
    void Header();
    TRecordWriter& Begin();
    TRecordWriter& Int(int64_t Value);
    TRecordWriter& Real(double Value);
    TRecordWriter& Text(std::string_view Bytes);
    // true or false, which pandas reads as a boolean column.
    TRecordWriter& Bool(bool Value);
    // No value: an empty field, or null in jsonl.
    TRecordWriter& Missing();
    void End();

private:
    void Separate();

    TOutput& Out;
    EDialect Dialect;
    std::string Kind;
    std::vector<std::string> Names;
    std::vector<std::string> JsonKeys;  // ,"name": for each field
    size_t Field = 0;
};

// A double in the shortest form that reads back to the same value, always with a decimal point
// (1.0, 2.5e-07) so that every reader types the column as floating point.
std::string RealText(double Value);
// A JSON string literal for bytes, each byte read as the Latin-1 character it codes.
std::string JsonString(std::string_view Bytes);
// A field of a delimited file, in double quotes (inner ones doubled) where it holds the
// delimiter, a double quote or a line break, as RFC 4180 does.
std::string DelimitedField(std::string_view Bytes, char Delimiter);

}  // namespace kelvor::sim
