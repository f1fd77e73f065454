/*
 * Reads the text of each --vary into checked values and expands their combinations into numbered
 * conditions. ReadVary splits one option and has each value read and checked, and the TGrid
 * constructor then bounds the number of combinations. A condition is just a number: Values decodes
 * it into one value per varied parameter, and Options, Label and Fields start from that decoding,
 * so they agree about what a condition holds. Shown gives the text form used both in the outputs
 * and to find repeated values.
 */
#include "grid.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "cmdline/arguments.h"
#include "model/target_text.h"
#include "output/terminal_text.h"

namespace kelvor::sweep {
namespace {

using sim::QuotedArgument;
using sim::TUsageError;

// ParameterNamed searches this list, so a new enumerator has to be added here too, or --vary would
// not recognise its name.
constexpr EParameter kParameters[] = {
    EParameter::Target, EParameter::Food,     EParameter::Tank,        EParameter::Selection,
    EParameter::Cycles, EParameter::Mutation, EParameter::BirthEnergy, EParameter::Survivors,
    EParameter::Case,   EParameter::At};

// The knob a parameter is, if it is one.
std::optional<sim::EKnob> KnobOf(EParameter Parameter) {
    // ReadValue and Shown dereference the result without a check, so a parameter they treat as a
    // knob must have its case here.
    switch (Parameter) {
        case EParameter::Mutation:
            return sim::EKnob::Mutation;
        case EParameter::BirthEnergy:
            return sim::EKnob::BirthEnergy;
        case EParameter::Survivors:
            return sim::EKnob::Survivors;
        case EParameter::Case:
            return sim::EKnob::Case;
        default:
            return std::nullopt;
    }
}

// The values of a list, split at the commas that are not escaped.
std::vector<std::string> SplitValues(std::string_view List) {
    // Starts with one empty value, so back() is valid from the first character. Empty values are
    // kept for ReadVary to reject: "40,,80" gives "40", "" and "80".
    std::vector<std::string> Values(1);
    for (size_t I = 0; I < List.size(); ++I) {
        const char C = List[I];
        // Only a comma or another backslash can be escaped; a backslash before anything else, or
        // at the very end, stays as typed. So "a\,b,c" gives the two values "a,b" and "c".
        if (C == '\\' && I + 1 < List.size() && (List[I + 1] == ',' || List[I + 1] == '\\')) {
            Values.back() += List[++I];
        } else if (C == ',') {
            Values.emplace_back();
        } else {
            Values.back() += C;
        }
    }
    return Values;
}

// Fills in just the fields that belong to the parameter and leaves the others at their defaults,
// so a reader of a TValue must know which parameter it came from. What goes to the readers to name
// the option.
TValue ReadValue(EParameter Parameter, const std::string& Given) {
    const std::string What = "--vary " + std::string(ParameterName(Parameter));
    TValue Value;
    Value.Given = Given;
    switch (Parameter) {
        case EParameter::Target:
        case EParameter::Food:
            break;
        case EParameter::Tank:
            sim::ReadSize(Given, Value.Width, Value.Height, What);
            break;
        case EParameter::Selection:
            if (Given != "on" && Given != "off") {
                throw TUsageError(What + " takes on and off, not " + QuotedArgument(Given));
            }
            Value.On = Given == "on";
            break;
        case EParameter::Cycles:
            // A run of 0 cycles is accepted, while the cycle of an event below starts at 1.
            Value.Cycles =
                sim::ReadWhole<int64_t>(Given, 0, std::numeric_limits<int64_t>::max(), What);
            break;
        case EParameter::At:
            Value.Cycles =
                sim::ReadWhole<int64_t>(Given, 1, std::numeric_limits<int64_t>::max(), What);
            break;
        case EParameter::Mutation:
        case EParameter::BirthEnergy:
        case EParameter::Survivors:
        case EParameter::Case:
            // These four cases are the ones KnobOf maps, so the optional holds a value here.
            sim::ReadKnob(*KnobOf(Parameter), Given, What, Value.Knobs);
            break;
    }
    return Value;
}

// What a value shows in a column and a label, and what makes two values the same.
std::string Shown(EParameter Parameter, const TValue& Value) {
    // Numbers and sizes are written back from what was read, not from what was typed, so two
    // spellings that read as the same value compare equal in ReadVary. A tank of width 80 and
    // height 25 shows as "80x25".
    switch (Parameter) {
        case EParameter::Target:
            return TextToTargetBytes(Value.Given);
        case EParameter::Tank:
            return std::to_string(Value.Width) + "x" + std::to_string(Value.Height);
        case EParameter::Cycles:
        case EParameter::At:
            return std::to_string(Value.Cycles);
        case EParameter::Mutation:
        case EParameter::BirthEnergy:
        case EParameter::Survivors:
        case EParameter::Case:
            return sim::KnobText(*KnobOf(Parameter), Value.Knobs);
        case EParameter::Food:
        case EParameter::Selection:
            break;
    }
    return Value.Given;
}

// Copies the one field that is varied. Value.Knobs has defaults in its other fields, so assigning
// it whole would undo the knobs of the base options and those an earlier --vary has set.
void Apply(const TVary& Vary, const TValue& Value, sim::TRunOptions& Options) {
    switch (Vary.Parameter) {
        case EParameter::Target:
            Options.Recipe.Target = Value.Given;
            break;
        case EParameter::Food:
            Options.Recipe.FoodText = Value.Given;
            break;
        case EParameter::Tank:
            Options.Recipe.TankWidth = Value.Width;
            Options.Recipe.TankHeight = Value.Height;
            break;
        case EParameter::Selection:
            Options.Recipe.Selection = Value.On;
            break;
        case EParameter::Cycles:
            Options.Cycles = Value.Cycles;
            break;
        case EParameter::Mutation:
            Options.Recipe.Knobs.MutationChance = Value.Knobs.MutationChance;
            break;
        case EParameter::BirthEnergy:
            Options.Recipe.Knobs.BirthEnergy = Value.Knobs.BirthEnergy;
            break;
        case EParameter::Survivors:
            Options.Recipe.Knobs.PlagueSurvivors = Value.Knobs.PlagueSurvivors;
            break;
        case EParameter::Case:
            Options.Recipe.Knobs.Case = Value.Knobs.Case;
            break;
        case EParameter::At: {
            // After the events --at gives: of one cycle's events, the varied one is the last.
            TRunEvent Event = Vary.Event;
            // Works on a copy, since Vary is shared by all conditions; the cycle it holds is the
            // placeholder ReadVary put there.
            Event.Cycle = Value.Cycles;
            Options.Recipe.Events.push_back(std::move(Event));
            break;
        }
    }
}

}  // namespace

// These names are matched against what the user types and also appear in labels and error
// messages, so changing one changes the accepted option as well.
std::string_view ParameterName(EParameter Parameter) {
    switch (Parameter) {
        case EParameter::Target:
            return "target";
        case EParameter::Food:
            return "food";
        case EParameter::Tank:
            return "tank";
        case EParameter::Selection:
            return "selection";
        case EParameter::Cycles:
            return "cycles";
        case EParameter::Mutation:
            return "mutation";
        case EParameter::BirthEnergy:
            return "birth-energy";
        case EParameter::Survivors:
            return "survivors";
        case EParameter::Case:
            return "case";
        case EParameter::At:
            return "at";
    }
    return "";
}

std::string_view ColumnName(EParameter Parameter) {
    switch (Parameter) {
        case EParameter::Food:
            return "food_text";
        case EParameter::BirthEnergy:
            return "birth_energy";
        case EParameter::At:
            return "at_cycle";
        default:
            // The other columns carry the option's own name. A new name with a hyphen would keep
            // it in the column unless it gets a case above, as birth-energy has.
            return ParameterName(Parameter);
    }
}

std::optional<EParameter> ParameterNamed(std::string_view Name) {
    const auto* Known = std::find_if(std::begin(kParameters), std::end(kParameters),
                                     [&](EParameter P) { return ParameterName(P) == Name; });
    return Known == std::end(kParameters) ? std::nullopt : std::optional(*Known);
}

TVary ReadVary(std::string_view Text) {
    constexpr std::string_view AtPrefix = "at:";
    // An event's action may hold "=" and commas, its cycles never: the last "=" ends it.
    const size_t Equals = Text.starts_with(AtPrefix) ? Text.rfind('=') : Text.find('=');
    if (Equals == std::string_view::npos) {
        throw TUsageError("--vary must be NAME=VALUE,VALUE,..., not " + QuotedArgument(Text));
    }
    std::string_view Name = Text.substr(0, Equals);
    TVary Vary;
    if (Name.starts_with(AtPrefix)) {
        // ReadAtEvent takes a cycle before the action, so a placeholder cycle is supplied:
        // "at:plague=500,1000" is read as "1:plague", and Apply later puts 500 or 1000 in place of
        // the 1.
        std::string Event = "1:";
        Event.append(Name.substr(AtPrefix.size()));
        Vary.Event = sim::ReadAtEvent(Event);
        // The action is now held in Vary.Event, and the lookup below needs the bare name.
        Name = "at";
    } else if (Name == "at") {
        // Without this check a bare "at" would pass the lookup below with no action read into its
        // event.
        throw TUsageError(
            "--vary at names its event: at:ACTION=C1,C2,..., such as "
            "at:plague=500,1000");
    }
    const std::optional<EParameter> Known = ParameterNamed(Name);
    if (!Known) {
        throw TUsageError("unknown --vary parameter " + QuotedArgument(Name) +
                          " (expected target, food, tank, selection, cycles, mutation, "
                          "birth-energy, survivors, case or at:ACTION)");
    }
    Vary.Parameter = *Known;
    const std::string What = "--vary " + std::string(Name);
    const std::string_view List = Text.substr(Equals + 1);
    // SplitValues would turn an empty list into one empty value, so "food=" is caught here to get
    // its own message.
    if (List.empty()) {
        throw TUsageError(What + " has no values");
    }
    std::vector<std::string> Seen;
    for (const std::string& Given : SplitValues(List)) {
        if (Given.empty()) {
            throw TUsageError(What + " has an empty value in " + QuotedArgument(List));
        }
        Vary.Values.push_back(ReadValue(Vary.Parameter, Given));
        // Compared after reading, by the text the outputs show: a repeated value would give two
        // conditions with the same label and the same column values.
        const std::string Same = Shown(Vary.Parameter, Vary.Values.back());
        if (std::find(Seen.begin(), Seen.end(), Same) != Seen.end()) {
            throw TUsageError(What + " gives " + QuotedArgument(Given) + " twice");
        }
        Seen.push_back(Same);
    }
    return Vary;
}

// The body reads the member Vary, because the parameter Varied has been moved from by then. Each
// TVary needs at least one value, as ReadVary ensures; an empty one would make Count 0. With
// nothing varied the product stays 1.
TGrid::TGrid(std::vector<TVary> Varied, sim::TRunOptions BaseOptions)
    : Vary(std::move(Varied)), Base(std::move(BaseOptions)) {
    uint64_t Product = 1;
    for (const TVary& V : Vary) {
        Product *= V.Values.size();
        // Checked after each factor, so Product is at most kMostConditions before the next
        // multiplication and cannot wrap on the way. Lists of 1000 and 1000 values just pass; a
        // third list of 2 makes 2,000,000 and throws.
        if (Product > kMostConditions) {
            throw TUsageError("the grid has more than " + std::to_string(kMostConditions) +
                              " conditions");
        }
    }
    Count = static_cast<size_t>(Product);
}

// Condition must be below Conditions(); a larger number is not rejected but wraps round to another
// condition. The pointers lead into this grid's own Vary and are valid only while the grid lives.
std::vector<const TValue*> TGrid::Values(size_t Condition) const {
    // The condition's number in mixed radix, the last --vary the fastest digit.
    std::vector<const TValue*> Out(Vary.size());
    // The test comes before the decrement, so the unsigned index runs from the last --vary down to
    // 0. With 2 foods and then 3 tanks, condition 4 takes tank 4 % 3 = 1, leaves 4 / 3 = 1, and
    // takes food 1 % 2 = 1: the second of each.
    for (size_t I = Vary.size(); I-- > 0;) {
        const size_t Radix = Vary[I].Values.size();
        Out[I] = &Vary[I].Values[Condition % Radix];
        Condition /= Radix;
    }
    return Out;
}

// Applies the values to a fresh copy of the base in --vary order. Varied events are appended, so
// several of them can add up in one condition, while the other parameters overwrite the base's
// setting.
sim::TRunOptions TGrid::Options(size_t Condition) const {
    sim::TRunOptions Options = Base;
    const std::vector<const TValue*> Chosen = Values(Condition);
    for (size_t I = 0; I < Vary.size(); ++I) {
        Apply(Vary[I], *Chosen[I], Options);
    }
    return Options;
}

std::string TGrid::ValueText(size_t V, size_t I) const {
    return Shown(Vary[V].Parameter, Vary[V].Values[I]);
}

std::string TGrid::Label(size_t Condition) const {
    std::string Out;
    const std::vector<const TValue*> Chosen = Values(Condition);
    for (size_t I = 0; I < Vary.size(); ++I) {
        Out += (I > 0 ? ", " : "") + std::string(ParameterName(Vary[I].Parameter)) + "=" +
               Shown(Vary[I].Parameter, *Chosen[I]);
        // The shown value of an event is only its cycle, so the action is added to tell one varied
        // event from another.
        if (Vary[I].Parameter == EParameter::At) {
            Out += ':';
            Out += sim::AtActionText(Vary[I].Event);
        }
    }
    return Out;
}

std::vector<std::string> TGrid::ColumnNames() const {
    std::vector<std::string> Names;
    for (const TVary& V : Vary) {
        Names.emplace_back(ColumnName(V.Parameter));
    }
    return Names;
}

// Pushes one field per --vary in the order ColumnNames uses, which keeps values under their
// headings. Numbers stay numbers instead of going through Shown; a field's Kind says which member
// counts, and the others are fillers.
TGrid::TFields TGrid::Fields(size_t Condition) const {
    TFields Fields;
    const std::vector<const TValue*> Chosen = Values(Condition);
    for (size_t I = 0; I < Vary.size(); ++I) {
        using EKind = TFields::TField::EKind;
        const TValue& Value = *Chosen[I];
        switch (Vary[I].Parameter) {
            case EParameter::Cycles:
            case EParameter::At:
                Fields.Values.push_back({EKind::Whole, Value.Cycles, 0.0, ""});
                break;
            case EParameter::Survivors:
                Fields.Values.push_back(
                    {EKind::Whole, static_cast<int64_t>(Value.Knobs.PlagueSurvivors), 0.0, ""});
                break;
            case EParameter::Mutation:
                Fields.Values.push_back({EKind::Real, 0, Value.Knobs.MutationChance, ""});
                break;
            case EParameter::BirthEnergy:
                Fields.Values.push_back({EKind::Real, 0, Value.Knobs.BirthEnergy, ""});
                break;
            // Target, food, tank, selection and case go out as text, in the same form as in the
            // labels.
            default:
                Fields.Values.push_back({EKind::Text, 0, 0.0, Shown(Vary[I].Parameter, Value)});
                break;
        }
    }
    return Fields;
}

void TGrid::TFields::Write(sim::TRecordWriter& Writer) const {
    WriteTo(Writer);
}

}  // namespace kelvor::sweep
