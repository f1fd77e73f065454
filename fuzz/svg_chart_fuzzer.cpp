// The run chart read back by a real XML parser (libxml2, no recovery): with any title, marker
// labels and samples a run can have, the SVG is well-formed, each coordinate is a finite
// number, and the title and the labels come back as the characters of their Latin-1 bytes,
// or the first of them and "..." where they are too wide for their room, the labels in the
// markers' cycle order (a label no row has room for is left out).
// A control character may come back as "?", which the chart shows in its place.
//
// Input: a title (length byte, bytes), samples (count byte, then per sample a cycle step,
// average and best fitness, population and target length), markers (count byte, then per
// marker a cycle and a target's text as the title).
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "output/svg_chart.h"

namespace {

using kelvor::TRunHistory;
using kelvor::TRunMark;
using kelvor::TRunSample;

// What the chart is drawn from, and what its labels must read as.
struct TChart {
    std::string Title;
    TRunHistory History{TRunHistory::kMaxBuckets, TRunHistory::EMarks::KeepEach};
    std::vector<std::string> Labels;  // in cycle order
};

void Check(bool Holds) {
    if (!Holds)
        std::abort();
}

// The input read front to back; past its end every byte reads as 0.
class TReader {
public:
    TReader(const uint8_t* Data, size_t Size) : Data(Data), Size(Size) {}
    uint8_t Byte() { return Pos < Size ? Data[Pos++] : 0; }
    uint32_t Word() {
        uint32_t Value = 0;
        for (int I = 0; I < 4; ++I)
            Value |= uint32_t{Byte()} << (8 * I);
        return Value;
    }
    std::string Text() {
        const size_t Length = std::min<size_t>(Byte(), Size - std::min(Pos, Size));
        std::string Out(reinterpret_cast<const char*>(Data) + Pos, Length);
        Pos += Length;
        return Out;
    }
    // A value in Low..High, spread over the range by a 32-bit draw.
    double Within(double Low, double High) { return Low + (High - Low) * (Word() / 4294967295.0); }

private:
    const uint8_t* Data;
    size_t Size;
    size_t Pos = 0;
};

// What a run can chart: fitness from -100 (a 100-byte genome against the empty target) up to
// the longest target kelvor-sim takes, up to a million critters.
constexpr double kLongestTarget = 131072;

TChart ChartFrom(TReader& In) {
    TChart Chart;
    Chart.Title = In.Text();
    std::vector<TRunSample> Samples;
    int64_t Cycle = 0;
    for (int Count = In.Byte() % 32; Count > 0; --Count) {
        TRunSample S;
        S.Cycle = Cycle;
        Cycle += 1 + int64_t{In.Word()};
        S.TargetLength = static_cast<int64_t>(In.Within(0, kLongestTarget));
        S.BestFitness = In.Within(-100, static_cast<double>(S.TargetLength));
        S.AveFitness = In.Within(-100, S.BestFitness);
        S.Population = 1 + In.Word() % 1'000'000;
        Samples.push_back(S);
    }
    const int64_t Last = Samples.empty() ? 0 : Samples.back().Cycle;
    std::vector<TRunMark> Marks;
    for (int Count = In.Byte() % 8; Count > 0; --Count) {
        TRunMark Mark;
        Mark.Kind = kelvor::TRunEvent::EKind::Target;
        Mark.Cycle = 1 + static_cast<int64_t>(In.Word()) % std::max<int64_t>(Last, 1);
        Mark.Target = In.Text();
        Mark.TargetLength = static_cast<int64_t>(Mark.Target.size());
        Marks.push_back(std::move(Mark));
    }
    std::stable_sort(Marks.begin(), Marks.end(),
                     [](const auto& A, const auto& B) { return A.Cycle < B.Cycle; });
    size_t Next = 0;
    for (const TRunSample& S : Samples) {
        for (; Next < Marks.size() && Marks[Next].Cycle <= S.Cycle; ++Next) {
            Chart.Labels.push_back("target=" + Marks[Next].Target);
            Chart.History.Mark(Marks[Next]);
        }
        Chart.History.Record(S);
    }
    return Chart;
}

// The code points of UTF-8 text; the parser hands back nothing else.
std::vector<char32_t> CodePoints(std::string_view Utf8) {
    std::vector<char32_t> Out;
    for (size_t I = 0; I < Utf8.size();) {
        const auto Lead = static_cast<unsigned char>(Utf8[I]);
        const size_t Length = Lead < 0x80 ? 1 : Lead < 0xE0 ? 2 : Lead < 0xF0 ? 3 : 4;
        char32_t Point = Length == 1 ? Lead : Lead & (0x3F >> (Length - 1));
        for (size_t K = 1; K < Length && I + K < Utf8.size(); ++K)
            Point = Point << 6 | (static_cast<unsigned char>(Utf8[I + K]) & 0x3F);
        Out.push_back(Point);
        I += Length;
    }
    return Out;
}

bool IsControl(unsigned char C) {
    return C < 0x20 || (C >= 0x7F && C < 0xA0);
}

// Tab, line feed and the C1 controls are XML characters; a parser hands back a raw carriage
// return as a line feed, so only a reference keeps it. A text too wide for its room comes back
// cut short, its start and then "...".
bool ReadsAs(const std::string& Read, std::string_view Bytes) {
    std::vector<char32_t> Points = CodePoints(Read);
    if (Points.size() != Bytes.size()) {
        const std::u32string_view Cut = U"...";
        if (Points.size() < Cut.size() || Points.size() - Cut.size() >= Bytes.size() ||
            !std::u32string_view(Points.data(), Points.size()).ends_with(Cut))
            return false;
        Points.resize(Points.size() - Cut.size());
        Bytes = Bytes.substr(0, Points.size());
    }
    for (size_t I = 0; I < Bytes.size(); ++I) {
        const auto Byte = static_cast<unsigned char>(Bytes[I]);
        const bool XmlCharacter = !(Byte < 0x20 && Byte != 0x09 && Byte != 0x0A && Byte != 0x0D);
        const bool Kept = Points[I] == Byte && XmlCharacter;
        if (!Kept && !(IsControl(Byte) && Points[I] == U'?'))
            return false;
    }
    return true;
}

std::string Attribute(xmlNode* Node, const char* Name) {
    xmlChar* Value = xmlGetProp(Node, reinterpret_cast<const xmlChar*>(Name));
    const std::string Out = Value == nullptr ? "" : reinterpret_cast<const char*>(Value);
    xmlFree(Value);
    return Out;
}

std::string Content(xmlNode* Node) {
    xmlChar* Value = xmlNodeGetContent(Node);
    const std::string Out = Value == nullptr ? "" : reinterpret_cast<const char*>(Value);
    xmlFree(Value);
    return Out;
}

bool Named(xmlNode* Node, std::string_view Name) {
    return Node->type == XML_ELEMENT_NODE && reinterpret_cast<const char*>(Node->name) == Name;
}

void CheckCoordinates(xmlNode* Node) {
    for (const char* Name : {"x", "y", "x1", "x2", "y1", "y2"}) {
        const std::string Value = Attribute(Node, Name);
        if (Value.empty())
            continue;
        char* End = nullptr;
        const double Number = std::strtod(Value.c_str(), &End);
        Check(*End == '\0' && std::isfinite(Number));
    }
    for (xmlNode* Child = Node->children; Child != nullptr; Child = Child->next) {
        if (Child->type == XML_ELEMENT_NODE)
            CheckCoordinates(Child);
    }
}

void CheckDocument(xmlNode* Svg, const TChart& Chart) {
    Check(Svg != nullptr && Named(Svg, "svg"));
    CheckCoordinates(Svg);
    size_t Titles = 0;
    for (xmlNode* Child = Svg->children; Child != nullptr; Child = Child->next) {
        if (Named(Child, "title") ||
            (Named(Child, "text") && Attribute(Child, "font-weight") == "bold")) {
            Check(ReadsAs(Content(Child), Chart.Title));
            ++Titles;
        }
        if (Named(Child, "g") && Attribute(Child, "id") == "events") {
            // The labels are laid out in the markers' cycle order.
            size_t Next = 0;
            for (xmlNode* Item = Child->children; Item != nullptr; Item = Item->next) {
                if (Named(Item, "text")) {
                    const std::string Read = Content(Item);
                    while (Next < Chart.Labels.size() && !ReadsAs(Read, Chart.Labels[Next])) {
                        ++Next;
                    }
                    Check(Next++ < Chart.Labels.size());
                }
            }
        }
    }
    Check(Titles == (Chart.Title.empty() ? 1 : 2));  // a title line only for a title
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    TReader In(Data, Size);
    const TChart Chart = ChartFrom(In);
    const std::string Svg = kelvor::sim::RenderSvg(Chart.History, Chart.Title);
    xmlDoc* Document = xmlReadMemory(Svg.data(), static_cast<int>(Svg.size()), "chart.svg", nullptr,
                                     XML_PARSE_NONET);
    Check(Document != nullptr);  // not well-formed
    CheckDocument(xmlDocGetRootElement(Document), Chart);
    xmlFreeDoc(Document);
    return 0;
}
