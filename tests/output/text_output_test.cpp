/*
 * Shows when buffered text reaches its stream: at a record's end once enough has gathered, on an
 * explicit flush, or when the output is destroyed. The second test uses a device that is always
 * full to show that a failed write throws and that the output stays failed.
 */
#include "output/text_output.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace kelvor::sim {
namespace {

// Seeking makes stdio write out its own buffer, so this counts what the stream has been handed and
// not what TOutput still holds.
long Size(std::FILE* File) {
    std::fseek(File, 0, SEEK_END);
    return std::ftell(File);
}

TEST(TOutput, HandsTheStreamWholeRecordsOnly) {
    std::FILE* File = std::tmpfile();
    ASSERT_NE(File, nullptr);
    {
        TOutput Out(File);
        const std::string Half(40000, 'x');
        Out << Half << Half;  // past the flush size, but the record is not finished
        EXPECT_EQ(Size(File), 0);
        Out << '\n';
        Out.EndRecord();
        // Two halves of 40000 and the newline: the whole record goes out together.
        EXPECT_EQ(Size(File), 80001);
        Out << "short\n";
        Out.EndRecord();
        Out.FlushIfDue();  // just written: nothing is due yet
        EXPECT_EQ(Size(File), 80001);
        Out << "cut off";
    }
    EXPECT_EQ(Size(File), 80001 + 6 + 7) << "what is left goes out at the end";
    std::fclose(File);
}

TEST(TOutput, AFailedWriteIsReportedAndStopsWriting) {
    std::FILE* Full = std::fopen("/dev/full", "w");
    if (Full == nullptr) {
        GTEST_SKIP() << "no /dev/full";
    }
    TOutput Out(Full);
    Out << "row\n";
    Out.EndRecord();
    // The row is still held in memory, so the full device has not been met yet.
    EXPECT_FALSE(Out.Failed());
    try {
        Out.Flush();
        ADD_FAILURE() << "a write to /dev/full succeeded";
    } catch (const TWriteError& Error) {
        EXPECT_STREQ(Error.what(), "cannot write the output: No space left on device");
    }
    EXPECT_TRUE(Out.Failed());
    // The failure is remembered: a later flush throws again.
    EXPECT_THROW(Out.Flush(), TWriteError);
    std::fclose(Full);
}

}  // namespace
}  // namespace kelvor::sim
