#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cmdline/knob_options.h"
#include "cmdline/run_options.h"
#include "model/model_knobs.h"
#include "model/run_event.h"
#include "output/record_writer.h"

namespace kelvor::sweep {

// What a sweep can vary between its conditions: the run options, the model's knobs, and the
// cycle of one --at event.
enum class EParameter {
    Target,
    Food,
    Tank,
    Selection,
    Cycles,
    Mutation,
    BirthEnergy,
    Survivors,
    Case,
    At
};

// The parameter a --vary names ("food"), and the name of its column in the outputs
// ("food_text", since "food" is the supply the statistics show; "birth_energy"; "at_cycle",
// the cycle of the varied event).
std::string_view ParameterName(EParameter Parameter);
std::string_view ColumnName(EParameter Parameter);
// The parameter a --vary names, if it names one.
std::optional<EParameter> ParameterNamed(std::string_view Name);

// One value of a parameter, read and checked.
struct TValue {
    std::string Given;  // as typed; the target and food as the edits read them
    int32_t Width = 0;  // the tank
    int32_t Height = 0;
    bool On = true;      // selection
    int64_t Cycles = 0;  // cycles, and the cycle of the varied event
    TModelKnobs Knobs;   // the varied knob's field
};

// A --vary: a parameter and the values it takes, in the order given.
struct TVary {
    EParameter Parameter = EParameter::Food;
    std::vector<TValue> Values;
    TRunEvent Event;  // at: the event whose cycle is varied
};

// Reads a --vary's NAME=V1,V2,...: a comma inside a value is written "\,", a backslash before
// a comma "\\". An event's cycle is varied as at:ACTION=C1,C2,..., ACTION as --at takes it.
// Throws TUsageError for an unknown name, no values, an empty, bad or repeated value.
TVary ReadVary(std::string_view Text);

// The conditions of a sweep: every combination of the varied values, the first --vary the
// slowest to change. With nothing varied there is one condition, the run options as given.
class TGrid {
public:
    static constexpr uint64_t kMostConditions = 1'000'000;

    // Throws TUsageError when the combinations are more than kMostConditions.
    TGrid(std::vector<TVary> Varied, sim::TRunOptions Base);

    size_t Conditions() const { return Count; }
    const std::vector<TVary>& Varied() const { return Vary; }
    // The run options of a condition.
    sim::TRunOptions Options(size_t Condition) const;
    // The value each varied parameter takes in a condition, by --vary.
    std::vector<const TValue*> Values(size_t Condition) const;
    // The value I of the varied parameter V as the columns and labels show it.
    std::string ValueText(size_t V, size_t I) const;
    // "food=40, selection=off"; empty with nothing varied.
    std::string Label(size_t Condition) const;

    // A condition's fields for the varied parameters' columns, worked out once for the many
    // records that carry them.
    class TFields {
    public:
        void Write(sim::TRecordWriter& Writer) const;
        // The same values to anything that takes Int, Real and Text as a record writer does.
        template <typename TSink>
        void WriteTo(TSink& Sink) const {
            for (const TField& F : Values) {
                switch (F.Kind) {
                    case TField::EKind::Whole:
                        Sink.Int(F.Whole);
                        break;
                    case TField::EKind::Real:
                        Sink.Real(F.Real);
                        break;
                    case TField::EKind::Text:
                        Sink.Text(F.Text);
                        break;
                }
            }
        }

    private:
        friend class TGrid;
        struct TField {
            enum class EKind { Text, Whole, Real } Kind = EKind::Text;
            int64_t Whole = 0;
            double Real = 0.0;
            std::string Text;
        };
        std::vector<TField> Values;
    };

    // The varied parameters' column names, and a condition's fields for them, as the table
    // and the summaries carry them.
    std::vector<std::string> ColumnNames() const;
    TFields Fields(size_t Condition) const;
    void WriteFields(sim::TRecordWriter& Writer, size_t Condition) const {
        Fields(Condition).Write(Writer);
    }

private:
    std::vector<TVary> Vary;
    sim::TRunOptions Base;
    size_t Count = 1;
};

}  // namespace kelvor::sweep
