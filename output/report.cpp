/*
 * Turns a simulation's state into output rows. The constructor settles the shape: a dump and the
 * csv and jsonl statistics get a record writer, while a table leaves it empty and is padded by
 * hand. Row then sends a dump critter by critter, or takes one sample and passes it to the record
 * or table path. Field names and values are listed in separate places, so their order and number
 * must change together.
 */
#include "report.h"

#include <cstdio>
#include <string>

#include "model/fixed_format.h"
#include "terminal_text.h"

namespace kelvor::sim {
namespace {

// Right-aligns Text; one that is too long is kept whole and pushes the rest of the row along.
// "food" in a width of 12 gets 8 spaces before it.
std::string Padded(std::string_view Text, size_t Width) {
    return Text.size() >= Width ? std::string(Text)
                                : std::string(Width - Text.size(), ' ') + std::string(Text);
}

// Red is in the lowest byte, so 0x0000FF gives #FF0000. The buffer just holds the seven characters
// and the closing zero.
std::string ColorText(TColor C) {
    char Text[8];
    std::snprintf(Text, sizeof Text, "#%02X%02X%02X", C & 0xFF, (C >> 8) & 0xFF, (C >> 16) & 0xFF);
    return Text;
}

// Each width is at least one more than its heading's length, so that headings do not touch:
// best_fitness has 12 letters in 13.
constexpr size_t kColumnWidths[] = {10, 11, 12, 12, 12, 13};
constexpr size_t kMeasureWidths[] = {17, 15, 12};

// Dump is tested first, so it wins over a Table format, and Measures has no effect on its fields.
std::optional<TRecordWriter> RecordWriter(TOutput& Out, EFormat Format, bool Dump, bool Measures) {
    if (Dump) {
        return TRecordWriter(Out, EDialect::Tsv, "critter",
                             {"cycle", "index", "genome", "energy", "fitness", "age", "dx", "dy",
                              "left", "top", "width", "height", "color"});
    }
    if (Format == EFormat::Table) {
        return std::nullopt;
    }
    return TRecordWriter(Out, Format == EFormat::Csv ? EDialect::Csv : EDialect::Jsonl,
                         "statistics", StatsFieldNames(Measures));
}

}  // namespace

std::vector<std::string> StatsFieldNames(bool Measures) {
    std::vector<std::string> Names = {"cycle", "population",  "births",
                                      "food",  "avg_fitness", "best_fitness"};
    if (Measures) {
        Names.insert(Names.end(), {"distinct_genomes", "genome_entropy", "mean_length"});
    }
    Names.emplace_back("best_genome");
    return Names;
}

// S.Diversity decides what is written, so it must be set exactly when the names were made with
// Measures: 7 values without it, 10 with it.
void WriteStatsFields(TRecordWriter& Writer, const TRunSample& S) {
    Writer.Int(S.Cycle)
        .Int(S.Population)
        .Int(S.Births)
        .Int(S.Food)
        .Real(S.AveFitness)
        .Real(S.BestFitness);
    if (S.Diversity) {
        Writer.Int(static_cast<int64_t>(S.Diversity->DistinctGenomes))
            .Real(S.Diversity->GenomeEntropy)
            .Real(S.Diversity->MeanLength);
    }
    Writer.Text(S.BestGenome);
}

TReport::TReport(TOutput& Out, EFormat Format, bool Dump, bool Measures)
    : Out(Out), Dump(Dump), Measures(Measures), Writer(RecordWriter(Out, Format, Dump, Measures)) {}

void TReport::Header() {
    if (Writer) {
        Writer->Header();
        return;
    }
    const char* Names[] = {"cycle", "population", "births", "food", "avg_fitness", "best_fitness"};
    for (size_t I = 0; I < 6; ++I) {
        Out << Padded(Names[I], kColumnWidths[I]);
    }
    if (Measures) {
        const char* MeasureNames[] = {"distinct_genomes", "genome_entropy", "mean_length"};
        for (size_t I = 0; I < 3; ++I) {
            Out << Padded(MeasureNames[I], kMeasureWidths[I]);
        }
    }
    Out << "  best_genome\n";
    Out.EndRecord();
}

void TReport::Row(const TSimulation& Sim) {
    // A dump has a Writer too, so it must be picked out before Writer is tested.
    if (Dump) {
        DumpRows(Sim);
    } else if (Writer) {
        StatsRecord(SampleOf(Sim, Measures));
    } else {
        TableRow(SampleOf(Sim, Measures));
    }
}

void TReport::TableRow(const TRunSample& S) {
    const std::string Cells[] = {std::to_string(S.Cycle),    std::to_string(S.Population),
                                 std::to_string(S.Births),   std::to_string(S.Food),
                                 FormatFixed2(S.AveFitness), FormatFixed2(S.BestFitness)};
    for (size_t I = 0; I < 6; ++I) {
        Out << Padded(Cells[I], kColumnWidths[I]);
    }
    if (S.Diversity) {
        Out << Padded(std::to_string(S.Diversity->DistinctGenomes), kMeasureWidths[0])
            << Padded(FormatFixed2(S.Diversity->GenomeEntropy), kMeasureWidths[1])
            << Padded(FormatFixed2(S.Diversity->MeanLength), kMeasureWidths[2]);
    }
    Out << "  " << TerminalText(S.BestGenome) << '\n';
    Out.EndRecord();
}

void TReport::StatsRecord(const TRunSample& S) {
    // WriteStatsFields neither begins nor ends the record, which lets a caller put fields of its
    // own first.
    WriteStatsFields(Writer->Begin(), S);
    Writer->End();
}

// Relies on the Writer that the constructor makes for a dump. Index starts from 0 in each call, so
// it is a critter's place in this cycle's population and not a lasting identity.
void TReport::DumpRows(const TSimulation& Sim) {
    const int64_t Cycle = Sim.Cycles();
    int64_t Index = 0;
    for (const TCritter& C : Sim.Pop().All()) {
        const TCritterLabel& L = C.Label;
        Writer->Begin()
            .Int(Cycle)
            .Int(Index++)
            .Text(C.Genome.View())
            .Real(C.Energy)
            .Real(C.Fitness)
            .Int(C.Age)
            .Int(C.DX)
            .Int(C.DY)
            .Int(L.Left)
            .Int(L.Top)
            .Int(L.Width)
            .Int(L.Height)
            .Text(ColorText(L.Font.Color))
            .End();
    }
}

}  // namespace kelvor::sim
