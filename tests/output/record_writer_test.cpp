/*
 * Checks the text forms of single values first, then whole records built from them in the CSV, TSV
 * and JSON Lines dialects. A record is a chain that starts with Begin, adds values in the order of
 * the column names and closes with End; Header goes out once before the records. The writer puts
 * its text into a TOutput, which either passes it to a stream or keeps it in memory until it is
 * taken, and both ways are used here.
 */
#include "output/record_writer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace kelvor::sim {
namespace {

TEST(RealText, AlwaysHasADecimalPointAndReadsBack) {
    struct TCase {
        double Value;
        const char* Text;
    };
    // The point is put in before an exponent too, so 1e20 becomes 1.0e+20, and negative zero keeps
    // its sign.
    const TCase Cases[] = {
        {0.0, "0.0"},          {-0.0, "-0.0"},
        {1.0, "1.0"},          {17.0, "17.0"},
        {2.5, "2.5"},          {0.1, "0.1"},
        {1e20, "1.0e+20"},     {1e-7, "1.0e-07"},
        {1.5e300, "1.5e+300"}, {123456789.0, "123456789.0"},
    };
    for (const TCase& C : Cases) {
        EXPECT_EQ(RealText(C.Value), C.Text);
    }
    // These need many digits, or lie at the very edge of the range: 5e-324 is the smallest
    // positive double. The comparison after strtod is exact, so a form that drops even one needed
    // digit fails.
    for (const double Value : {1.0 / 3.0, 3.720324489288032, 6.3076659758699645, 5e-324}) {
        const std::string Text = RealText(Value);
        EXPECT_NE(Text.find('.'), std::string::npos) << Text;
        EXPECT_EQ(std::strtod(Text.c_str(), nullptr), Value) << Text;
    }
}

// Quoting depends on the delimiter in use: a,b is quoted for a comma and left bare for a tab.
// Quotes and line ends force quoting under either, and a quote inside is doubled, so a lone quote
// becomes four.
TEST(DelimitedField, QuotesWhatWouldSplitOrMergeFields) {
    struct TCase {
        const char* Bytes;
        char Delimiter;
        const char* Field;
    };
    const TCase Cases[] = {
        {"plain text", ',', "plain text"},
        {"a,b", ',', "\"a,b\""},
        {"a,b", '\t', "a,b"},
        {"a\tb", '\t', "\"a\tb\""},
        {"\"", '\t', "\"\"\"\""},
        {"\"a", ',', "\"\"\"a\""},
        {"a\"b", '\t', "\"a\"\"b\""},
        {"line\nbreak", ',', "\"line\nbreak\""},
        {"cr\r", '\t', "\"cr\r\""},
        {"", ',', ""},
    };
    for (const TCase& C : Cases) {
        EXPECT_EQ(DelimitedField(C.Bytes, C.Delimiter), C.Field) << C.Bytes;
    }
}

TEST(JsonString, EscapesQuotesBackslashesAndEveryByteOutsideAscii) {
    EXPECT_EQ(JsonString("a\"b\\c"), "\"a\\\"b\\\\c\"");
    // The length is given because the last byte is a NUL, which would otherwise end the string
    // early.
    EXPECT_EQ(JsonString(std::string("\n\x1b\x7f\xe9\0", 5)),
              "\"\\u000a\\u001b\\u007f\\u00e9\\u0000\"");
}

// One record in each dialect, read back from a real stream.
std::string Written(EDialect Dialect) {
    std::FILE* File = std::tmpfile();
    {
        // The inner block destroys the writer and the output before the stream is read and closed.
        TOutput Out(File);
        TRecordWriter Writer(Out, Dialect, "statistics", {"cycle", "avg_fitness", "best_genome"});
        Writer.Header();
        Writer.Begin().Int(-3).Real(1.0).Text("\"a,b\"").End();
        Out.Flush();
    }
    // Writing began at offset zero, so the position after the flush is the length of the text. It
    // has to be taken before the rewind, which the C library also requires between writing a
    // stream and reading it.
    std::string Text(static_cast<size_t>(std::ftell(File)), '\0');
    std::rewind(File);
    EXPECT_EQ(std::fread(Text.data(), 1, Text.size(), File), Text.size());
    std::fclose(File);
    return Text;
}

TEST(TRecordWriter, WritesEachDialect) {
    EXPECT_EQ(Written(EDialect::Csv),
              "cycle,avg_fitness,best_genome\r\n-3,1.0,\"\"\"a,b\"\"\"\r\n");
    EXPECT_EQ(Written(EDialect::Tsv),
              "cycle\tavg_fitness\tbest_genome\n-3\t1.0\t\"\"\"a,b\"\"\"\n");
    // The header call adds nothing in this dialect: the names are repeated in the record, after
    // the record's kind.
    EXPECT_EQ(Written(EDialect::Jsonl),
              "{\"record\":\"statistics\",\"cycle\":-3,\"avg_fitness\":1.0,"
              "\"best_genome\":\"\\\"a,b\\\"\"}\n");
}

// A value that does not apply, and a yes or no, in every dialect; the text is taken from memory.
TEST(TRecordWriter, WritesMissingValuesAndBooleans) {
    // A missing value is an empty field in the delimited dialects, so the first row ends in its
    // delimiter, and null in JSON.
    const std::pair<EDialect, std::string> Cases[] = {
        {EDialect::Csv, "n,reached,sd\r\n1,true,\r\n2,false,0.5\r\n"},
        {EDialect::Tsv, "n\treached\tsd\n1\ttrue\t\n2\tfalse\t0.5\n"},
        {EDialect::Jsonl,
         "{\"record\":\"summary\",\"n\":1,\"reached\":true,\"sd\":null}\n"
         "{\"record\":\"summary\",\"n\":2,\"reached\":false,\"sd\":0.5}\n"},
    };
    for (const auto& [Dialect, Expected] : Cases) {
        TOutput Out;
        TRecordWriter Writer(Out, Dialect, "summary", {"n", "reached", "sd"});
        Writer.Header();
        Writer.Begin().Int(1).Bool(true).Missing().End();
        Writer.Begin().Int(2).Bool(false).Real(0.5).End();
        EXPECT_EQ(Out.TakeText(), Expected);
        EXPECT_EQ(Out.TakeText(), "") << "taken text is gone";
    }
}

}  // namespace
}  // namespace kelvor::sim
