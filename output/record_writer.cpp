/*
 * Writes records of named values as JSON lines or delimited text. A record is Begin, one value
 * call per name in the order of Names, then End. Each value call first goes through Separate,
 * which writes the key or delimiter due before the value and moves Field on. Header writes the
 * names once for delimited text; in Jsonl they go out with each record instead.
 */
#include "record_writer.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "model/real_chars.h"

namespace kelvor::sim {
namespace {

char Delimiter(EDialect Dialect) {
    return Dialect == EDialect::Csv ? ',' : '\t';
}

std::string_view LineEnd(EDialect Dialect) {
    return Dialect == EDialect::Csv ? "\r\n" : "\n";
}

constexpr size_t kLongestReal = 64;

// RealText into Text, which holds kLongestReal; returns the length. A dump writes millions of
// these, so the text is mended in place rather than through strings.
size_t RealChars(double Value, char* Text) {
    // Two chars are held back for the ".0" that may be inserted below.
    const auto Result = RealToChars(Text, Text + kLongestReal - 2, Value);
    const auto Length = static_cast<size_t>(Result.ptr - Text);
    const std::string_view Shortest(Text, Length);
    // Infinities and NaN have no decimal form to mend.
    if (Shortest.find_first_of(".ni") != std::string_view::npos) {
        return Length;
    }
    // Without an exponent this is the text's end, so 5 becomes 5.0; with one, the tail moves up
    // two places and 1e+20 becomes 1.0e+20. The ranges overlap, hence memmove.
    const size_t Exponent = std::min(Shortest.find('e'), Length);
    std::memmove(Text + Exponent + 2, Text + Exponent, Length - Exponent);
    Text[Exponent] = '.';
    Text[Exponent + 1] = '0';
    return Length + 2;
}

bool NeedsQuotes(std::string_view Bytes, char Delimiter) {
    for (const char C : Bytes) {
        if (C == Delimiter || C == '"' || C == '\r' || C == '\n') {
            return true;
        }
    }
    return false;
}

}  // namespace

TRecordWriter::TRecordWriter(TOutput& Out, EDialect Dialect, std::string Kind,
                             std::vector<std::string> Names)
    : Out(Out), Dialect(Dialect), Kind(std::move(Kind)), Names(std::move(Names)) {
    // The parameter Names hides the member and has been moved from, so this-> is needed. Each key
    // is escaped once here, with its leading comma and colon, rather than for every record. The
    // comma is right even for the first name, because Begin has already written the "record"
    // member.
    for (const std::string& Name : this->Names) {
        JsonKeys.push_back(',' + JsonString(Name));
        JsonKeys.back() += ':';
    }
}

void TRecordWriter::Header() {
    if (Dialect == EDialect::Jsonl) {
        return;
    }
    for (size_t I = 0; I < Names.size(); ++I) {
        if (I > 0) {
            Out << Delimiter(Dialect);
        }
        Out << DelimitedField(Names[I], Delimiter(Dialect));
    }
    Out << LineEnd(Dialect);
    Out.EndRecord();
}

TRecordWriter& TRecordWriter::Begin() {
    Field = 0;
    if (Dialect == EDialect::Jsonl) {
        Out << "{\"record\":" << JsonString(Kind);
    }
    return *this;
}

void TRecordWriter::Separate() {
    if (Dialect == EDialect::Jsonl) {
        // Field indexes JsonKeys, so a Jsonl record must not be given more values than there are
        // names.
        Out << JsonKeys[Field];
    } else if (Field > 0) {
        Out << Delimiter(Dialect);
    }
    ++Field;
}

TRecordWriter& TRecordWriter::Int(int64_t Value) {
    Separate();
    // The longest int64_t, the lowest negative one, takes 20 characters with its sign, so the
    // conversion cannot run out of room.
    char Text[24];
    const auto Result = std::to_chars(Text, Text + sizeof Text, Value);
    Out << std::string_view(Text, static_cast<size_t>(Result.ptr - Text));
    return *this;
}

TRecordWriter& TRecordWriter::Real(double Value) {
    Separate();
    char Text[kLongestReal];
    Out << std::string_view(Text, RealChars(Value, Text));
    return *this;
}

TRecordWriter& TRecordWriter::Text(std::string_view Bytes) {
    Separate();
    if (Dialect == EDialect::Jsonl) {
        Out << JsonString(Bytes);
    } else if (NeedsQuotes(Bytes, Delimiter(Dialect))) {
        Out << DelimitedField(Bytes, Delimiter(Dialect));
    } else {
        Out << Bytes;
    }
    return *this;
}

TRecordWriter& TRecordWriter::Bool(bool Value) {
    Separate();
    Out << (Value ? "true" : "false");
    return *this;
}

TRecordWriter& TRecordWriter::Missing() {
    Separate();
    // In delimited text nothing follows the separator, so a missing value reads the same as an
    // empty Text.
    if (Dialect == EDialect::Jsonl) {
        Out << "null";
    }
    return *this;
}

void TRecordWriter::End() {
    Out << (Dialect == EDialect::Jsonl ? std::string_view("}\n") : LineEnd(Dialect));
    Out.EndRecord();
}

std::string RealText(double Value) {
    char Text[kLongestReal];
    return std::string(Text, RealChars(Value, Text));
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

std::string DelimitedField(std::string_view Bytes, char Delimiter) {
    if (!NeedsQuotes(Bytes, Delimiter)) {
        return std::string(Bytes);
    }
    std::string Out = "\"";
    for (char C : Bytes) {
        // A quote inside a quoted field is doubled: a"b goes out as "a""b".
        if (C == '"') {
            Out += '"';
        }
        Out += C;
    }
    Out += '"';
    return Out;
}

}  // namespace kelvor::sim
