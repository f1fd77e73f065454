/*
 * Checks the text form of a recorded run from both sides: what the writer puts out, and what the
 * reader accepts or refuses. Most round trips start from one sample record, pass it through
 * WriteRunFile and ReadRunFile, and compare the result field by field with the record that went
 * in. Refusals are checked through the TRunFileError that ReadRunFile throws, which carries a
 * line, a problem and the piece of text found there. The last test covers the step before the
 * file, where a recorder turns edits and sightings of the tank into such a record.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/run_file.h"
#include "model/run_recorder.h"

namespace kelvor {
namespace {

// Selection has no parameter here, so an event keeps the default of TRunEvent; the tests rely on
// that default being on.
TRunEvent Event(int64_t Cycle, TRunEvent::EKind Kind, std::string Text = {}, int32_t Width = 0,
                int32_t Height = 0) {
    TRunEvent E;
    E.Cycle = Cycle;
    E.Kind = Kind;
    E.Text = std::move(Text);
    E.Width = Width;
    E.Height = Height;
    return E;
}

// Checks one field at a time, so that a failure names the field and, for events, the index. Knobs
// are not compared: a test that sets them has to check them itself.
void ExpectSameRun(const TRunRecord& A, const TRunRecord& B) {
    EXPECT_EQ(A.Seed, B.Seed);
    EXPECT_EQ(A.Cycles, B.Cycles);
    EXPECT_EQ(A.Target, B.Target);
    EXPECT_EQ(A.FoodText, B.FoodText);
    EXPECT_EQ(A.TankWidth, B.TankWidth);
    EXPECT_EQ(A.TankHeight, B.TankHeight);
    // Has to be fatal, since the loop indexes both lists by the size of the first. It leaves only
    // this helper; the calling test goes on.
    ASSERT_EQ(A.Events.size(), B.Events.size());
    for (size_t I = 0; I < A.Events.size(); ++I) {
        const TRunEvent& X = A.Events[I];
        const TRunEvent& Y = B.Events[I];
        EXPECT_EQ(X.Cycle, Y.Cycle) << "event " << I;
        EXPECT_EQ(X.Kind, Y.Kind) << "event " << I;
        EXPECT_EQ(X.Text, Y.Text) << "event " << I;
        EXPECT_EQ(X.Width, Y.Width) << "event " << I;
        EXPECT_EQ(X.Height, Y.Height) << "event " << I;
        // Compared for every kind, so a reader that changed the flag on a food or plague event
        // would fail too.
        EXPECT_EQ(X.Selection, Y.Selection) << "event " << I;
    }
}

// Holds each event kind used in these tests, two events in one cycle whose order must survive, a
// tank of height 0, and an event at cycle 260 although the run counts 250 cycles.
TRunRecord SampleRun() {
    TRunRecord Run;
    Run.Seed = 2024;
    Run.Cycles = 250;
    Run.Target = "Zuppel was wrong.";
    Run.FoodText = "80";
    Run.TankWidth = 561;
    Run.TankHeight = 300;
    Run.Events = {Event(12, TRunEvent::EKind::Target, "Zuppel was wrong!"),
                  Event(15, TRunEvent::EKind::Food, "1"),
                  Event(15, TRunEvent::EKind::Food, "12"),
                  Event(20, TRunEvent::EKind::Plague),
                  Event(31, TRunEvent::EKind::Tank, "", 500, 0),
                  Event(40, TRunEvent::EKind::Selection),
                  Event(52, TRunEvent::EKind::Selection),
                  Event(260, TRunEvent::EKind::Target, "tab\there \"quoted\" back\\slash")};
    // Index 5 is the event of cycle 40, so the two selection events cover both off and on. An
    // event inserted before it would shift the index.
    Run.Events[5].Selection = false;
    return Run;
}

// The format as other programs and people read it: a change here breaks files already saved.
TEST(RunFile, IsWrittenInTheDocumentedForm) {
    // Compares the whole text, so the order of the fields and each space count. In the last target
    // the tab, the quotes and the backslash turn into escapes, and the closing line counts the 8
    // events.
    EXPECT_EQ(WriteRunFile(SampleRun()),
              "kelvor-run 2\n"
              "# replay with: kelvor-sim --replay FILE\n"
              "seed 2024\n"
              "cycles 250\n"
              "target \"Zuppel was wrong.\"\n"
              "food \"80\"\n"
              "tank 561x300\n"
              "12 target \"Zuppel was wrong!\"\n"
              "15 food \"1\"\n"
              "15 food \"12\"\n"
              "20 plague\n"
              "31 tank 500x0\n"
              "40 selection off\n"
              "52 selection on\n"
              "260 target \"tab\\there \\\"quoted\\\" back\\\\slash\"\n"
              "end 8\n");
    // The reader must also take what the writer gives, including the event of cycle 260 that lies
    // past the 250 cycles.
    ExpectSameRun(ReadRunFile(WriteRunFile(SampleRun())), SampleRun());
}

// Whatever an edit can hold comes back byte for byte, and nothing in it breaks a line: not a
// pasted line break, nor a character that editors or line readers take for one.
TEST(RunFile, EveryTextRoundTripsOnOneLine) {
    std::string EveryByte;
    // The counter is an int because an 8-bit one would wrap before it reached 256 and the loop
    // would not end. Byte 0 comes first, so this text also starts with a NUL.
    for (int B = 0; B < 256; ++B) {
        EveryByte += static_cast<char>(B);
    }
    // The text with \x41 holds a real backslash, which must come back as four characters and not
    // as the letter A. The broken one mixes a stray byte, cut sequences, an encoded surrogate and
    // an overlong form, none of them valid UTF-8, so the bytes must survive without being
    // repaired.
    const std::vector<std::string> Texts = {
        "",
        " leading and trailing ",
        "line\nbreak",
        "crlf\r\n",
        "\\",
        "\"",
        "\\x41 is not an escape here",
        "Z\xC3\xBCrich \xE2\x82\xAC \xF0\x9F\x90\x9F",  // Latin-1, and outside it
        "C1 \xC2\x85 NEL, \xE2\x80\xA8 LS, \xE2\x80\xA9 PS",
        "\x0B\x0C\x1C\x1D\x1E\x1B[31m\x7F",
        "broken \xFF \xC3 \xE2\x82 \xED\xA0\x80 \xC0\xAF",
        "#not a comment",
        EveryByte,
        std::string(32767, 'z'),
        std::string(32767, '\n'),
    };
    for (const std::string& Text : Texts) {
        TRunRecord Run = SampleRun();
        Run.Target = Text;
        Run.FoodText = Text;
        // Cycle 300 lies after the sample's last event at 260, because the reader refuses events
        // that go back in cycles.
        Run.Events.push_back(Event(300, TRunEvent::EKind::Target, Text));
        Run.Events.push_back(Event(300, TRunEvent::EKind::Food, Text));
        const std::string File = WriteRunFile(Run);
        size_t Lines = 0;
        for (const char C : File) {
            Lines += C == '\n';
        }
        // The 8 are the version line, the comment, seed, cycles, target, food, tank and the end
        // line. With the sample's 8 events and the 2 added here a file has 18 lines; a raw line
        // break in a text would make it more.
        EXPECT_EQ(Lines, 8 + Run.Events.size()) << Text.substr(0, 40);
        // The line feed is left out because it ends each line of the file and is counted above.
        // The last three are the UTF-8 bytes of NEL, LS and PS.
        for (const char* Break : {"\r", "\x0B", "\x0C", "\x1C", "\x1D", "\x1E", "\xC2\x85",
                                  "\xE2\x80\xA8", "\xE2\x80\xA9"}) {
            EXPECT_EQ(File.find(Break), std::string::npos) << Text.substr(0, 40);
        }
        ExpectSameRun(ReadRunFile(File), Run);
    }
}

// A file written by hand: comments, blank lines, CRLF line ends, a byte order mark, spaces
// and tabs between fields, texts without quotes and with escapes.
TEST(RunFile, ReadsAFileWrittenByHand) {
    // Version 1 needs no end line, so the file may stop after its last event. CRLF and plain LF
    // are mixed on purpose within the one file.
    const std::string File =
        "\xEF\xBB\xBFkelvor-run 1\r\n"
        "# my run\r\n"
        "\r\n"
        "seed   7\r\n"
        "cycles\t100\r\n"
        "target \"\"\r\n"
        "   # an indented comment\n"
        "food 120\n"
        "tank 643x344   \n"
        "1 target \"a\\tb\\x41\\x7e\\n\\\\\\\"\"\n"
        "  1   food   $20\n"
        "50 plague\n"
        "50 tank 1x1\n";
    TRunRecord Expected;
    Expected.Seed = 7;
    Expected.Cycles = 100;
    Expected.Target = "";
    Expected.FoodText = "120";
    Expected.TankWidth = 643;
    Expected.TankHeight = 344;
    // The escapes in the first target give a tab, the letter A from \x41, a tilde from \x7e, a
    // line feed, a backslash and a quote. The food stays the text $20 and is not turned into a
    // number.
    Expected.Events = {Event(1, TRunEvent::EKind::Target, "a\tbA~\n\\\""),
                       Event(1, TRunEvent::EKind::Food, "$20"), Event(50, TRunEvent::EKind::Plague),
                       Event(50, TRunEvent::EKind::Tank, "", 1, 1)};
    ExpectSameRun(ReadRunFile(File), Expected);
}

TEST(RunFile, KeepsTheKnobsThatAreNotTheProgramsOwn) {
    TRunRecord Run = SampleRun();
    // The program's own are left out, so that the window's files stay as they were.
    EXPECT_EQ(WriteRunFile(Run).find("mutation"), std::string::npos);
    // Each of the four knobs gets a value other than the program's own, so each must show up as a
    // line of its own.
    Run.Knobs = {.MutationChance = 0.25,
                 .BirthEnergy = 7.5,
                 .PlagueSurvivors = 12,
                 .Case = ECaseRule::Ignore};
    const std::string File = WriteRunFile(Run);
    // The searched piece starts at the tank line and runs into the first event, which pins both
    // the order of the knobs and their place between the two.
    EXPECT_NE(File.find("tank 561x300\nmutation 0.25\nbirth-energy 7.5\nsurvivors 12\n"
                        "case ignore\n12 target"),
              std::string::npos)
        << File;
    EXPECT_TRUE(ReadRunFile(File).Knobs == Run.Knobs);
    // Assigning a fresh value puts the other three knobs back to their defaults, and reading the
    // file must leave them there.
    Run.Knobs = {.Case = ECaseRule::Full};
    const TRunRecord Back = ReadRunFile(WriteRunFile(Run));
    EXPECT_TRUE(Back.Knobs == Run.Knobs);
    ExpectSameRun(Back, Run);
}

TEST(RunFile, NamesTheLineOfTheFirstProblem) {
    const std::string Head =
        "kelvor-run 1\nseed 1\ncycles 10\ntarget \"x\"\nfood \"80\"\ntank 10x10\n";
    const std::string Head2 = "kelvor-run 2" + Head.substr(Head.find('\n'));
    struct TCase {
        std::string File;
        size_t Line;
        std::string Problem;  // a part of it
        // Must match exactly, unlike the problem. It is empty where nothing stands at the place in
        // question, as after a bare seed.
        std::string Found;
    };
    const TCase Cases[] = {
        {"", 1, "empty", ""},
        {"kelvor-run 3\nseed 1\n", 1, "version", "kelvor-run 3"},
        {"kelvor-run\n", 1, "not a Kelvor run file", "kelvor-run"},
        {"kelvor-run 1 extra\n", 1, "end of the line", "extra"},
        {"seed 1\n", 1, "not a Kelvor run file", "seed 1"},
        {"# a comment first\nkelvor-run 1\n", 1, "not a Kelvor run file", "# a comment first"},
        {"kelvor-run 1\n", 2, "ends here; expected seed N", ""},
        {"kelvor-run 1\nseed -1\n", 2, "the seed must be a whole number", "-1"},
        {"kelvor-run 1\nseed 4294967296\n", 2, "the seed", "4294967296"},
        {"kelvor-run 1\nseed 12a\n", 2, "the seed", "12a"},
        {"kelvor-run 1\nseed\n", 2, "the seed", ""},
        {"kelvor-run 1\n\n# c\nseed 1 2\n", 4, "end of the line", "2"},
        {"kelvor-run 1\nseed 1\ntarget \"x\"\n", 3, "expected cycles N", "target \"x\""},
        {"kelvor-run 1\nseed 1\ncycles 1.5\n", 3, "the count of cycles", "1.5"},
        {"kelvor-run 1\nseed 1\ncycles 9223372036854775808\n", 3, "the count of cycles",
         "9223372036854775808"},
        {"kelvor-run 1\nseed 1\ncycles 1\nfood \"80\"\n", 4, "expected target \"TEXT\"",
         "food \"80\""},
        {"kelvor-run 1\nseed 1\ncycles 1\ntarget\n", 4, "a text is missing", "target"},
        {"kelvor-run 1\nseed 1\ncycles 1\ntarget \"x\n", 4, "no closing quote", "\"x"},
        {"kelvor-run 1\nseed 1\ncycles 1\ntarget \"x\" y\n", 4, "end of the line", "y"},
        {"kelvor-run 1\nseed 1\ncycles 1\ntarget a\"b\n", 4, "double quotes", "a\"b"},
        {"kelvor-run 1\nseed 1\ncycles 1\ntarget \"x\"\nfood \"80\"\ntank 10\n", 6, "WIDTHxHEIGHT",
         "10"},
        {Head + "0 plague\n", 7, "an event's cycle", "0"},
        {Head + "-3 plague\n", 7, "an event's cycle", "-3"},
        {Head + "x plague\n", 7, "an event's cycle", "x"},
        {Head + "5 plague\n\n4 plague\n", 9, "order of their cycles", "4 plague"},
        {Head + "5 jump\n", 7, "unknown event", "jump"},
        {Head + "5\n", 7, "unknown event", ""},
        {Head + "5 plague now\n", 7, "end of the line", "now"},
        {Head + "5 selection maybe\n", 7, "selection must be followed by on or off", "maybe"},
        {Head + "5 selection\n", 7, "selection must be followed by on or off", ""},
        {Head + "5 selection off now\n", 7, "end of the line", "now"},
        {Head + "5 tank 12x\n", 7, "the tank's height", ""},
        {Head + "5 tank x12\n", 7, "the tank's width", ""},
        {Head + "5 tank -1x5\n", 7, "the tank's width", "-1"},
        {Head + "5 tank 1x2x3\n", 7, "the tank's height", "2x3"},
        {Head + "5 tank 2147483648x1\n", 7, "the tank's width", "2147483648"},
        {Head + "5 tank\n", 7, "WIDTHxHEIGHT", ""},
        {Head + "5 target \"ab\\\n", 7, "cut off", "\\"},
        {Head + "5 tank 643x3", 7, "no line end", "5 tank 643x3"},
        {Head2 + "5 plague\n", 8, "expected end N", ""},
        {Head2 + "5 plague\nend 2\n", 8, "counts 2 events, but the file holds 1", "end 2"},
        {Head2 + "end 0\n5 plague\n", 8, "nothing may follow", "5 plague"},
        {Head2 + "end -1\n", 7, "the count of events", "-1"},
        {"kelvor-run 1\nseed 1", 2, "no line end", "seed 1"},
        {"kelvor-run 1\nseed 1\r", 2, "no line end", "seed 1\r"},
        {Head + "5 target \"ab\\x4\"\n", 7, "two hex digits", "\\x4\""},
        {Head + "5 target \"ab\\x\n", 7, "two hex digits", "\\x"},
        {Head + "5 food \"\\q\"\n", 7, "unknown escape", "\\q"},
        {Head + "5 food\n", 7, "a text is missing", "5 food"},
        {Head + "mutation 1.5\n", 7, "the mutation chance must be a number from 0 to 1", "1.5"},
        {Head + "mutation nan\n", 7, "the mutation chance", "nan"},
        {Head + "birth-energy 0\n", 7, "the birth energy must be a number above 0", "0"},
        {Head + "survivors 0\n", 7, "the plague's survivors", "0"},
        {Head + "case upper\n", 7, "half, full or ignore", "upper"},
        {Head + "case full\nmutation 0.2\n", 8, "an event's cycle", "mutation"},  // out of order
        {Head + "5 plague\ncase full\n", 8, "an event's cycle", "case"},  // after the events
    };
    for (const TCase& C : Cases) {
        try {
            ReadRunFile(C.File);
            // Reached only if nothing was thrown. It does not end the test, so the remaining cases
            // still run.
            ADD_FAILURE() << "read without complaint: " << C.File;
        } catch (const TRunFileError& Error) {
            EXPECT_EQ(Error.Line(), C.Line) << C.File;
            EXPECT_NE(Error.Problem().find(C.Problem), std::string::npos)
                << C.File << "\n  said: " << Error.Problem();
            EXPECT_EQ(Error.Found(), C.Found) << C.File;
            // The message carries the line and the problem but not the text found, which a caller
            // has to fetch separately.
            EXPECT_EQ(std::string(Error.what()),
                      "line " + std::to_string(C.Line) + ": " + Error.Problem());
        }
    }
}

TEST(RunFile, RefusesEveryPrefixOfAWrittenRun) {
    TRunRecord Run;
    Run.Seed = 77;
    Run.Cycles = 40;
    Run.TankWidth = 643;
    Run.TankHeight = 344;
    // These braces fill the fields by position, so they depend on the order in which TRunEvent
    // declares cycle, kind, text, width and height.
    Run.Events = {{12, TRunEvent::EKind::Target, "Zuppel!", 0, 0},
                  {15, TRunEvent::EKind::Food, "120", 0, 0},
                  {31, TRunEvent::EKind::Tank, "", 500, 300}};
    const std::string Whole = WriteRunFile(Run);
    // The longest prefix lacks just this last character. Without it the loop would demand a
    // refusal for a file that is cut nowhere.
    ASSERT_TRUE(Whole.ends_with('\n'));
    // Cut inside a line, the line has no end; cut between lines, the end line is missing.
    for (size_t Length = 0; Length < Whole.size(); ++Length) {
        EXPECT_THROW(ReadRunFile(Whole.substr(0, Length)), TRunFileError)
            << Whole.substr(0, Length);
    }
    // The uncut text is accepted, which shows that the refusals above come from the cut and not
    // from the record.
    EXPECT_EQ(ReadRunFile(Whole).Events.size(), 3u);
}

// The first size seen becomes the start of the record; after that only a size unlike the previous
// one becomes an event, at the cycle it was seen and behind the edits already added.
TEST(RunRecorder, KeepsTheStartTheEventsAndTheTanksChanges) {
    TRunRecorder Recorder(9, "Zuppel", "80");
    Recorder.SeeTank(1, 561, 300);  // the seed's placement: the start, no event
    Recorder.SeeTank(1, 561, 300);  // the first cycle sees the same tank
    Recorder.Add(Event(2, TRunEvent::EKind::Food, "1"));
    Recorder.Add(Event(2, TRunEvent::EKind::Food, "12"));
    Recorder.SeeTank(2, 400, 300);
    Recorder.SeeTank(3, 400, 300);
    Recorder.Add(Event(4, TRunEvent::EKind::Plague));
    // A tank of 0x0 is a size like any other here, so both shrinking to it and growing back leave
    // an event.
    Recorder.SeeTank(4, 0, 0);
    Recorder.SeeTank(5, 561, 300);
    TRunRecord Expected;
    Expected.Seed = 9;
    Expected.Cycles = 4;
    Expected.Target = "Zuppel";
    Expected.FoodText = "80";
    Expected.TankWidth = 561;
    Expected.TankHeight = 300;
    Expected.Events = {Event(2, TRunEvent::EKind::Food, "1"),
                       Event(2, TRunEvent::EKind::Food, "12"),
                       Event(2, TRunEvent::EKind::Tank, "", 400, 300),
                       Event(4, TRunEvent::EKind::Plague),
                       Event(4, TRunEvent::EKind::Tank, "", 0, 0),
                       Event(5, TRunEvent::EKind::Tank, "", 561, 300)};
    // The argument sets the count of cycles and trims nothing: the tank event of cycle 5 stays in
    // a record of 4 cycles.
    ExpectSameRun(Recorder.Run(4), Expected);
    // The recorder can be asked again later and then reports the new count.
    EXPECT_EQ(Recorder.Run(7).Cycles, 7);
}

}  // namespace
}  // namespace kelvor
