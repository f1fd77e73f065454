/*
 * Builds the JSON text that records how a sweep was made, by appending to one string in a fixed
 * order. ProvenanceMembers leaves out the outer braces so that a caller can place the members
 * inside an object of its own; CommandJson gives a complete array.
 */
#include "provenance.h"

#include "kelvor/version.h"
#include "output/record_writer.h"

namespace kelvor::sweep {
namespace {

// Bytes as JSON text: a command line's argument may be any bytes, each read as Latin-1.
std::string Json(std::string_view Bytes) {
    return sim::JsonString(Bytes);
}

// Value goes in as it stands: text must have been through Json first, while numbers and arrays are
// passed raw. The leading comma means this cannot write an object's first member.
void AppendMember(std::string& Out, std::string_view Name, std::string_view Value) {
    Out += ",\"";
    Out += Name;
    Out += "\":";
    Out += Value;
}

void AppendGrid(std::string& Out, const TGrid& Grid) {
    Out += '[';
    for (size_t V = 0; V < Grid.Varied().size(); ++V) {
        const TVary& Vary = Grid.Varied()[V];
        Out += V > 0 ? ",{" : "{";
        Out += "\"parameter\":";
        Out += Json(ParameterName(Vary.Parameter));
        AppendMember(Out, "column", Json(ColumnName(Vary.Parameter)));
        // Only an At parameter carries an event, so the other entries have no such member.
        if (Vary.Parameter == EParameter::At) {
            AppendMember(Out, "event", Json(sim::AtActionText(Vary.Event)));
        }
        Out += ",\"values\":[";
        for (size_t I = 0; I < Vary.Values.size(); ++I) {
            if (I > 0) {
                Out += ',';
            }
            Out += Json(Grid.ValueText(V, I));
        }
        Out += "]}";
    }
    Out += ']';
}

}  // namespace

std::string ProvenanceMembers(const TSweep& Sweep) {
    const TSweepPlan& Plan = Sweep.Plan();
    std::string Out = "\"version\":";
    Out += Json(KELVOR_VERSION);
    Out += ",\"command\":";
    Out += CommandJson(Plan);
    // The object is opened by hand because its first member takes no comma; the brace that closes
    // it comes with the grid's name below.
    Out += ",\"seeds\":{\"first\":";
    Out += std::to_string(Plan.FirstSeed);
    AppendMember(Out, "count", std::to_string(Plan.Seeds));
    Out += "},\"grid\":";
    AppendGrid(Out, Sweep.Grid());
    AppendMember(Out, "conditions", std::to_string(Sweep.Grid().Conditions()));
    AppendMember(Out, "runs", std::to_string(Sweep.Runs()));
    return Out;
}

std::string CommandJson(const TSweepPlan& Plan) {
    std::string Out = "[";
    Out += Json("kelvor-sweep");
    for (const std::string& Argument : Plan.Arguments) {
        Out += ',';
        Out += Json(Argument);
    }
    return Out + ']';
}

std::string SidecarPath(const std::string& SummaryFile) {
    return SummaryFile + ".meta.json";
}

}  // namespace kelvor::sweep
