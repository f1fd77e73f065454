// A run file, version 2: plain UTF-8 text, one item a line, LF line ends (CRLF reads too).
//
//     kelvor-run 2
//     # replay with: kelvor-sim --replay FILE
//     seed 2024
//     cycles 250
//     target "Zuppel was wrong."
//     food "80"
//     tank 643x344
//     mutation 0.25
//     12 target "Zuppel was wrong!"
//     15 food "120"
//     20 plague
//     31 tank 500x300
//     40 selection off
//     end 5
//
// The first line names the format and its version. Any other first line, another version
// among them, is refused, so that no program misreads a file it was not written for. Then, in
// this order: the seed (0 to 4294967295); the cycles that had run when the run was kept (0 or
// more); the starting target and food text, as typed; the tank's size in pixels (0 or more
// each) as the seed critter saw it. Then the model's constants where they were not the
// program's own, each on a line of its own and in this order: mutation P (0 to 1),
// birth-energy E (above 0), survivors N (1 or more) and case half, full or ignore; a file
// without them had the program's. Then the events in the order they happened: the cycle
// before which each took effect (1 is before the first, never less than the one before), then
// target TEXT, food TEXT, plague, tank WIDTHxHEIGHT, or selection on or off (a run starts
// with selection on). Blank lines and lines that start with "#" are skipped; fields are
// separated by spaces. Last, end N: the count of events, so that a file cut between two lines
// is refused as well. Every line, the last too, ends in a line end: a file whose last line has
// none was cut short and is refused. Version 1, which is read too, is the same without the
// end line.
//
// A text is in double quotes, and in it a backslash starts an escape: \\ \" \t \n \r, or \xHH,
// two hex digits for one byte. The writer escapes the backslash, the quote, every control
// character (C0, DEL and C1), U+2028 and U+2029 (which some editors and readers take for line
// breaks) and every byte that is not part of well-formed UTF-8, and writes everything else as
// it is. So any text comes back byte for byte, a line break pasted into an edit included; the
// edits keep one, and the target takes it as a byte. By hand, a text without spaces, quotes or
// backslashes may go without the quotes: food 120.
#include "run_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>

#include "real_chars.h"
#include "target_text.h"

namespace kelvor {
namespace {

constexpr std::string_view kFormatName = "kelvor-run";
constexpr int kFormatVersion = 2;  // written; 1 and 2 are read
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr char kHexDigits[] = "0123456789ABCDEF";

// Whether the character Point, found in the text, must be written as an escape.
bool Escaped(char32_t Point) {
    return Point < 0x20 || (Point >= 0x7F && Point <= 0x9F) || Point == 0x2028 || Point == 0x2029;
}

void AppendByteEscape(std::string& Out, unsigned char Byte) {
    Out += "\\x";
    Out += kHexDigits[Byte >> 4];
    Out += kHexDigits[Byte & 0xF];
}

std::string QuotedText(std::string_view Text) {
    std::string Out = "\"";
    for (size_t Pos = 0; Pos < Text.size();) {
        char32_t Point = 0;
        const size_t Length = DecodeUtf8(Text, Pos, Point);
        if (Length == 0) {
            AppendByteEscape(Out, static_cast<unsigned char>(Text[Pos++]));
            continue;
        }
        if (Point == '\\' || Point == '"') {
            Out += '\\';
            Out += static_cast<char>(Point);
        } else if (Point == '\t') {
            Out += "\\t";
        } else if (Point == '\n') {
            Out += "\\n";
        } else if (Point == '\r') {
            Out += "\\r";
        } else if (Escaped(Point)) {
            for (size_t I = 0; I < Length; ++I) {
                AppendByteEscape(Out, static_cast<unsigned char>(Text[Pos + I]));
            }
        } else {
            Out.append(Text.substr(Pos, Length));
        }
        Pos += Length;
    }
    return Out + '"';
}

void WriteEvent(std::string& Out, const TRunEvent& Event) {
    Out += std::to_string(Event.Cycle);
    switch (Event.Kind) {
        case TRunEvent::EKind::Target:
            Out += " target " + QuotedText(Event.Text);
            break;
        case TRunEvent::EKind::Food:
            Out += " food " + QuotedText(Event.Text);
            break;
        case TRunEvent::EKind::Plague:
            Out += " plague";
            break;
        case TRunEvent::EKind::Tank:
            Out += " tank " + std::to_string(Event.Width) + "x" + std::to_string(Event.Height);
            break;
        case TRunEvent::EKind::Selection:
            Out += Event.Selection ? " selection on" : " selection off";
            break;
    }
    Out += '\n';
}

bool IsSpace(char C) {
    return C == ' ' || C == '\t';
}

int HexValue(char C) {
    if (C >= '0' && C <= '9') {
        return C - '0';
    }
    if (C >= 'a' && C <= 'f') {
        return C - 'a' + 10;
    }
    if (C >= 'A' && C <= 'F') {
        return C - 'A' + 10;
    }
    return -1;
}

// One line of the file, read field by field from the left.
class TLineReader {
public:
    TLineReader(std::string_view Line, size_t Number) : Line(Line), Rest(Line), Number(Number) {}

    [[noreturn]] void Fail(ERunFileReason Reason, std::string_view Found,
                           std::vector<std::string> Arguments = {}) const {
        throw TRunFileError(Number, Reason, std::move(Arguments), std::string(Found));
    }

    // The next run of non-space bytes; empty at the end of the line.
    std::string_view Word() {
        SkipSpaces();
        size_t End = 0;
        while (End < Rest.size() && !IsSpace(Rest[End])) {
            ++End;
        }
        const std::string_view Found = Rest.substr(0, End);
        Rest.remove_prefix(End);
        return Found;
    }

    // A whole number of plain decimal digits within Min..Max.
    template <typename T>
    T Whole(T Min, T Max, ERunFileReason OutOfRange) {
        const std::string_view Found = Word();
        T Value{};
        const char* End = Found.data() + Found.size();
        const bool Digits = !Found.empty() && Found.find_first_not_of("0123456789") == Found.npos;
        const auto Result = std::from_chars(Found.data(), End, Value);
        if (!Digits || Result.ec != std::errc() || Result.ptr != End || Value < Min ||
            Value > Max) {
            Fail(OutOfRange, Found, {std::to_string(Min), std::to_string(Max)});
        }
        return Value;
    }

    // A finite number in decimal or exponent notation within Min..Max, above Min when
    // MinExcluded; Problem says so when it is not.
    double Real(double Min, double Max, bool MinExcluded, ERunFileReason Problem) {
        const std::string_view Found = Word();
        double Value = 0.0;
        const char* End = Found.data() + Found.size();
        const bool Plain =
            !Found.empty() && Found.find_first_not_of("0123456789.-eE+") == Found.npos;
        const auto Result = RealFromChars(Found.data(), End, Value);
        if (!Plain || Result.ec != std::errc() || Result.ptr != End || !std::isfinite(Value) ||
            Value < Min || (MinExcluded && Value == Min) || Value > Max) {
            Fail(Problem, Found);
        }
        return Value;
    }

    void Size(int32_t& Width, int32_t& Height) {
        SkipSpaces();
        const std::string_view Found = Rest.substr(0, Rest.find_first_of(" \t"));
        const size_t Cross = Found.find('x');
        if (Cross == Found.npos) {
            Fail(ERunFileReason::TankSize, Found);
        }
        constexpr int32_t Largest = std::numeric_limits<int32_t>::max();
        TLineReader Part(Found.substr(0, Cross), Number);
        Width = Part.Whole<int32_t>(0, Largest, ERunFileReason::TankWidthRange);
        Part = TLineReader(Found.substr(Cross + 1), Number);
        Height = Part.Whole<int32_t>(0, Largest, ERunFileReason::TankHeightRange);
        Rest.remove_prefix(Found.size());
    }

    // A text in double quotes with its escapes undone, or a bare word.
    std::string Text() {
        SkipSpaces();
        if (Rest.empty()) {
            Fail(ERunFileReason::TextMissing, Line);
        }
        if (Rest.front() != '"') {
            const std::string_view Bare = Word();
            if (Bare.find_first_of("\"\\") != Bare.npos) {
                Fail(ERunFileReason::TextNeedsQuotes, Bare);
            }
            return std::string(Bare);
        }
        std::string Out;
        size_t Pos = 1;
        for (; Pos < Rest.size() && Rest[Pos] != '"'; ++Pos) {
            if (Rest[Pos] != '\\') {
                Out += Rest[Pos];
                continue;
            }
            Out += Unescape(Pos);
        }
        if (Pos == Rest.size()) {
            Fail(ERunFileReason::NoClosingQuote, Rest);
        }
        Rest.remove_prefix(Pos + 1);
        return Out;
    }

    void End() {
        SkipSpaces();
        if (!Rest.empty()) {
            Fail(ERunFileReason::TextAfterEnd, Rest);
        }
    }

private:
    void SkipSpaces() {
        while (!Rest.empty() && IsSpace(Rest.front())) {
            Rest.remove_prefix(1);
        }
    }

    // The byte that the escape whose backslash is at Pos stands for; Pos ends on its last byte.
    char Unescape(size_t& Pos) const {
        if (Pos + 1 >= Rest.size()) {
            Fail(ERunFileReason::EscapeCutOff, Rest.substr(Pos));
        }
        switch (const char Kind = Rest[++Pos]; Kind) {
            case '\\':
            case '"':
                return Kind;
            case 't':
                return '\t';
            case 'n':
                return '\n';
            case 'r':
                return '\r';
            case 'x': {
                const int High = Pos + 1 < Rest.size() ? HexValue(Rest[Pos + 1]) : -1;
                const int Low = Pos + 2 < Rest.size() ? HexValue(Rest[Pos + 2]) : -1;
                if (High < 0 || Low < 0) {
                    Fail(ERunFileReason::HexEscape, Rest.substr(Pos - 1, 4));
                }
                Pos += 2;
                return static_cast<char>(High * 16 + Low);
            }
            default:
                Fail(ERunFileReason::UnknownEscape, Rest.substr(Pos - 1, 2));
        }
    }

    std::string_view Line;
    std::string_view Rest;
    size_t Number;
};

// The lines of a file, numbered from 1, with comments and blank lines passed over.
class TLines {
public:
    explicit TLines(std::string_view Text) : Rest(Text) {}

    // The next line that holds an item; false at the end of the file.
    bool Next(std::string_view& Line, size_t& Number) {
        while (NextRaw(Line)) {
            const size_t First = Line.find_first_not_of(" \t");
            if (First != Line.npos && Line[First] != '#') {
                Number = Count;
                return true;
            }
        }
        Number = Count + 1;
        return false;
    }
    // The first line, whatever it holds.
    bool NextRaw(std::string_view& Line) {
        if (Rest.empty()) {
            return false;
        }
        const size_t End = Rest.find('\n');
        Line = Rest.substr(0, End);
        Rest.remove_prefix(End == Rest.npos ? Rest.size() : End + 1);
        if (Line.ends_with('\r')) {
            Line.remove_suffix(1);
        }
        ++Count;
        return true;
    }

private:
    std::string_view Rest;
    size_t Count = 0;
};

// The file's version, 1 or 2.
int ReadFormatLine(TLines& Lines) {
    std::string_view Line;
    if (!Lines.NextRaw(Line)) {
        throw TRunFileError(1, ERunFileReason::Empty);
    }
    if (Line.starts_with(kByteOrderMark)) {
        Line.remove_prefix(kByteOrderMark.size());  // some editors put one before UTF-8
    }
    TLineReader Reader(Line, 1);
    const std::string_view Name = Reader.Word();
    const std::string_view Version = Reader.Word();
    const bool Numbered =
        !Version.empty() && Version.find_first_not_of("0123456789") == Version.npos;
    if (Name != kFormatName || !Numbered) {
        Reader.Fail(ERunFileReason::NotARunFile, Line);
    }
    if (Version != "1" && Version != std::to_string(kFormatVersion)) {
        Reader.Fail(ERunFileReason::OtherVersion, Line);
    }
    Reader.End();
    return Version == "1" ? 1 : 2;
}

// Version 2's last item: the count of events, which must be those read, with nothing after it.
void ReadEndLine(TLines& Lines, std::string_view Line, size_t Number, size_t Events) {
    TLineReader Reader(Line, Number);
    Reader.Word();
    const auto Count = Reader.Whole<uint64_t>(0, std::numeric_limits<uint64_t>::max(),
                                              ERunFileReason::EventCountRange);
    Reader.End();
    if (Count != Events) {
        Reader.Fail(ERunFileReason::EventCountDiffers, Line,
                    {std::to_string(Count), std::to_string(Events)});
    }
    std::string_view After;
    size_t AfterNumber = 0;
    if (Lines.Next(After, AfterNumber)) {
        throw TRunFileError(AfterNumber, ERunFileReason::AfterEnd, {}, std::string(After));
    }
}

// Every line the writer writes ends in a line end, so a last line without one was cut off (a
// copy that stopped, a full disk): "tank 643x3" may be all that is left of "tank 643x344".
void RefuseCutLastLine(std::string_view Text) {
    if (Text.empty() || Text.back() == '\n') {
        return;
    }
    const size_t Start = Text.rfind('\n');
    const size_t Number = static_cast<size_t>(std::count(Text.begin(), Text.end(), '\n')) + 1;
    throw TRunFileError(Number, ERunFileReason::NoLineEnd, {},
                        std::string(Text.substr(Start == Text.npos ? 0 : Start + 1)));
}

constexpr std::string_view kCaseWords[] = {"half", "full", "ignore"};
constexpr ECaseRule kCaseRules[] = {ECaseRule::Half, ECaseRule::Full, ECaseRule::Ignore};

std::string RealText(double Value) {
    char Text[32];
    const auto Result = RealToChars(Text, Text + sizeof Text, Value);
    return std::string(Text, Result.ptr);
}

// The knobs that differ from the program's, one a line.
void WriteKnobs(std::string& Out, const TModelKnobs& Knobs) {
    const TModelKnobs Program;
    if (Knobs.MutationChance != Program.MutationChance) {
        Out += "mutation " + RealText(Knobs.MutationChance) + "\n";
    }
    if (Knobs.BirthEnergy != Program.BirthEnergy) {
        Out += "birth-energy " + RealText(Knobs.BirthEnergy) + "\n";
    }
    if (Knobs.PlagueSurvivors != Program.PlagueSurvivors) {
        Out += "survivors " + std::to_string(Knobs.PlagueSurvivors) + "\n";
    }
    if (Knobs.Case != Program.Case) {
        Out += "case " + std::string(kCaseWords[static_cast<size_t>(Knobs.Case)]) + "\n";
    }
}

// Reads the line as a knob's when it starts with the name of one that may still come (those
// before it in order are passed); says whether it did.
bool ReadKnob(std::string_view Line, size_t Number, size_t& NextKnob, TModelKnobs& Knobs) {
    static constexpr std::string_view kNames[] = {"mutation", "birth-energy", "survivors", "case"};
    TLineReader Reader(Line, Number);
    const std::string_view Name = Reader.Word();
    size_t Knob = NextKnob;
    while (Knob < std::size(kNames) && kNames[Knob] != Name) {
        ++Knob;
    }
    if (Knob == std::size(kNames)) {
        return false;
    }
    switch (Knob) {
        case 0:
            Knobs.MutationChance = Reader.Real(0.0, 1.0, false, ERunFileReason::MutationChance);
            break;
        case 1:
            Knobs.BirthEnergy = Reader.Real(0.0, std::numeric_limits<double>::max(), true,
                                            ERunFileReason::BirthEnergy);
            break;
        case 2:
            Knobs.PlagueSurvivors = Reader.Whole<size_t>(1, std::numeric_limits<int32_t>::max(),
                                                         ERunFileReason::SurvivorsRange);
            break;
        default: {
            const std::string_view Word = Reader.Word();
            const auto* Found = std::find(std::begin(kCaseWords), std::end(kCaseWords), Word);
            if (Found == std::end(kCaseWords)) {
                Reader.Fail(ERunFileReason::CaseRule, Word);
            }
            Knobs.Case = kCaseRules[Found - std::begin(kCaseWords)];
            break;
        }
    }
    Reader.End();
    NextKnob = Knob + 1;
    return true;
}

// The next item's line, which must start with Key.
TLineReader HeaderLine(TLines& Lines, std::string_view Key, const std::string& Shape) {
    std::string_view Line;
    size_t Number = 0;
    if (!Lines.Next(Line, Number)) {
        throw TRunFileError(Number, ERunFileReason::EndsExpecting, {Shape});
    }
    TLineReader Reader(Line, Number);
    if (Reader.Word() != Key) {
        Reader.Fail(ERunFileReason::ExpectedHere, Line, {Shape});
    }
    return Reader;
}

TRunEvent ReadEvent(std::string_view Line, size_t Number, int64_t Previous) {
    TLineReader Reader(Line, Number);
    TRunEvent Event;
    Event.Cycle = Reader.Whole<int64_t>(1, std::numeric_limits<int64_t>::max(),
                                        ERunFileReason::EventCycleRange);
    if (Event.Cycle < Previous) {
        Reader.Fail(ERunFileReason::EventOutOfOrder, Line, {std::to_string(Previous)});
    }
    const std::string_view Kind = Reader.Word();
    if (Kind == "target") {
        Event.Kind = TRunEvent::EKind::Target;
        Event.Text = Reader.Text();
    } else if (Kind == "food") {
        Event.Kind = TRunEvent::EKind::Food;
        Event.Text = Reader.Text();
    } else if (Kind == "plague") {
        Event.Kind = TRunEvent::EKind::Plague;
    } else if (Kind == "tank") {
        Event.Kind = TRunEvent::EKind::Tank;
        Reader.Size(Event.Width, Event.Height);
    } else if (Kind == "selection") {
        Event.Kind = TRunEvent::EKind::Selection;
        const std::string_view State = Reader.Word();
        if (State != "on" && State != "off") {
            Reader.Fail(ERunFileReason::SelectionState, State);
        }
        Event.Selection = State == "on";
    } else {
        Reader.Fail(ERunFileReason::UnknownEvent, Kind);
    }
    Reader.End();
    return Event;
}

}  // namespace

std::string RunFileProblem(ERunFileReason Reason, const std::vector<std::string>& Arguments) {
    const auto Argument = [&Arguments](size_t I) {
        return I < Arguments.size() ? Arguments[I] : std::string();
    };
    const auto Range = [&Argument](const std::string& What) {
        return What + " must be a whole number from " + Argument(0) + " to " + Argument(1);
    };
    switch (Reason) {
        case ERunFileReason::Empty:
            return "the file is empty; a run file starts with \"kelvor-run 2\"";
        case ERunFileReason::NotARunFile:
            return "not a Kelvor run file, which starts with \"kelvor-run 2\"";
        case ERunFileReason::OtherVersion:
            return "a run file of another version; this program reads versions 1 and 2";
        case ERunFileReason::NoLineEnd:
            return "the last line has no line end, so the file was cut short";
        case ERunFileReason::EndsExpecting:
            return "the file ends here; expected " + Argument(0);
        case ERunFileReason::ExpectedHere:
            return "expected " + Argument(0) + " here";
        case ERunFileReason::EndMissing:
            return "the file ends here; expected end N, the count of events (the file was cut "
                   "short)";
        case ERunFileReason::EventCountDiffers:
            return "the end line counts " + Argument(0) + " events, but the file holds " +
                   Argument(1);
        case ERunFileReason::AfterEnd:
            return "nothing may follow the end line";
        case ERunFileReason::SeedRange:
            return Range("the seed");
        case ERunFileReason::CyclesRange:
            return Range("the count of cycles");
        case ERunFileReason::TankWidthRange:
            return Range("the tank's width");
        case ERunFileReason::TankHeightRange:
            return Range("the tank's height");
        case ERunFileReason::EventCountRange:
            return Range("the count of events");
        case ERunFileReason::EventCycleRange:
            return Range("an event's cycle");
        case ERunFileReason::SurvivorsRange:
            return Range("the plague's survivors");
        case ERunFileReason::MutationChance:
            return "the mutation chance must be a number from 0 to 1";
        case ERunFileReason::BirthEnergy:
            return "the birth energy must be a number above 0";
        case ERunFileReason::CaseRule:
            return "the case rule must be half, full or ignore";
        case ERunFileReason::TankSize:
            return "the tank's size must be WIDTHxHEIGHT";
        case ERunFileReason::TextMissing:
            return "a text is missing here";
        case ERunFileReason::TextNeedsQuotes:
            return "a text with a quote or a backslash must be in double quotes";
        case ERunFileReason::NoClosingQuote:
            return "the text has no closing quote";
        case ERunFileReason::TextAfterEnd:
            return "unexpected text at the end of the line";
        case ERunFileReason::EscapeCutOff:
            return "the escape at the end of the line is cut off";
        case ERunFileReason::HexEscape:
            return "\\x must be followed by two hex digits";
        case ERunFileReason::UnknownEscape:
            return "unknown escape (the escapes are \\\\ \\\" \\t \\n \\r \\xHH)";
        case ERunFileReason::EventOutOfOrder:
            return "events must be in the order of their cycles, but this one comes after "
                   "cycle " +
                   Argument(0);
        case ERunFileReason::SelectionState:
            return "selection must be followed by on or off";
        case ERunFileReason::UnknownEvent:
            break;
    }
    return "unknown event (expected target, food, plague, tank or selection after the cycle)";
}

TRunFileError::TRunFileError(size_t Line, ERunFileReason Reason, std::vector<std::string> Arguments,
                             std::string Found)
    : std::runtime_error("line " + std::to_string(Line) + ": " + RunFileProblem(Reason, Arguments)),
      LineNumber(Line),
      Why(Reason),
      Filled(std::move(Arguments)),
      ProblemText(RunFileProblem(Why, Filled)),
      FoundText(std::move(Found)) {}

TExtent TankSizeAtEnd(const TRunRecord& Run) {
    TExtent Size{Run.TankWidth, Run.TankHeight};
    for (const TRunEvent& Event : Run.Events) {
        if (Event.Kind == TRunEvent::EKind::Tank) {
            Size = {Event.Width, Event.Height};
        }
    }
    return Size;
}

std::string WriteRunFile(const TRunRecord& Run) {
    std::string Out = std::string(kFormatName) + " " + std::to_string(kFormatVersion) + "\n";
    Out += "# replay with: kelvor-sim --replay FILE\n";
    Out += "seed " + std::to_string(Run.Seed) + "\n";
    Out += "cycles " + std::to_string(Run.Cycles) + "\n";
    Out += "target " + QuotedText(Run.Target) + "\n";
    Out += "food " + QuotedText(Run.FoodText) + "\n";
    Out += "tank " + std::to_string(Run.TankWidth) + "x" + std::to_string(Run.TankHeight) + "\n";
    WriteKnobs(Out, Run.Knobs);
    size_t Events = Run.Events.size();
    // A file's run starts with selection on; one that starts without it is the same run with
    // selection switched off before anything else is done.
    if (!Run.Selection) {
        TRunEvent Off;
        Off.Kind = TRunEvent::EKind::Selection;
        Off.Selection = false;
        WriteEvent(Out, Off);
        ++Events;
    }
    for (const TRunEvent& Event : Run.Events) {
        WriteEvent(Out, Event);
    }
    return Out + "end " + std::to_string(Events) + "\n";
}

TRunRecord ReadRunFile(std::string_view Text) {
    TLines Lines(Text);
    const int Version = ReadFormatLine(Lines);
    RefuseCutLastLine(Text);
    TRunRecord Run;
    constexpr int64_t Longest = std::numeric_limits<int64_t>::max();
    TLineReader Seed = HeaderLine(Lines, "seed", "seed N");
    Run.Seed =
        Seed.Whole<uint32_t>(0, std::numeric_limits<uint32_t>::max(), ERunFileReason::SeedRange);
    Seed.End();
    TLineReader Cycles = HeaderLine(Lines, "cycles", "cycles N");
    Run.Cycles = Cycles.Whole<int64_t>(0, Longest, ERunFileReason::CyclesRange);
    Cycles.End();
    TLineReader Target = HeaderLine(Lines, "target", "target \"TEXT\"");
    Run.Target = Target.Text();
    Target.End();
    TLineReader Food = HeaderLine(Lines, "food", "food \"TEXT\"");
    Run.FoodText = Food.Text();
    Food.End();
    TLineReader Tank = HeaderLine(Lines, "tank", "tank WIDTHxHEIGHT");
    Tank.Size(Run.TankWidth, Run.TankHeight);
    Tank.End();
    std::string_view Line;
    size_t Number = 0;
    size_t NextKnob = 0;
    while (Lines.Next(Line, Number)) {
        if (Version >= 2 && TLineReader(Line, Number).Word() == "end") {
            ReadEndLine(Lines, Line, Number, Run.Events.size());
            return Run;
        }
        if (Run.Events.empty() && ReadKnob(Line, Number, NextKnob, Run.Knobs)) {
            continue;
        }
        const int64_t Previous = Run.Events.empty() ? 1 : Run.Events.back().Cycle;
        Run.Events.push_back(ReadEvent(Line, Number, Previous));
    }
    if (Version >= 2) {
        throw TRunFileError(Number, ERunFileReason::EndMissing);
    }
    return Run;
}

}  // namespace kelvor
