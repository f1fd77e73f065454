/*
 * Turns a simulation's state into lines of text: one line of statistics, or one line for each
 * critter when dumping. Row sends a dump straight to DumpRows; otherwise it gathers the figures
 * with TakeStats and StatsRow writes them in the chosen format. Header and the row writers must
 * keep the same columns in the same order, and a record is ended only after its whole line is in
 * the output.
 */
#include "report.h"

#include <cstdio>
#include <string>

#include "model/fixed_format.h"

namespace kelvor::sim {
namespace {

// Aligns to the right: "42" at width 10 gets eight spaces before it. A text too long for its
// column is kept whole and pushes the rest of the line along; the test also keeps the unsigned
// subtraction from wrapping.
std::string Padded(std::string_view Text, size_t Width) {
    return Text.size() >= Width ? std::string(Text)
                                : std::string(Width - Text.size(), ' ') + std::string(Text);
}

// The lowest byte is printed first, so 0xCC8844 becomes #4488CC, and bits above the low 24 are
// dropped. The buffer holds exactly the hash sign, six digits and the closing null.
std::string ColorText(TColor C) {
    char Text[8];
    std::snprintf(Text, sizeof Text, "#%02X%02X%02X", C & 0xFF, (C >> 8) & 0xFF, (C >> 16) & 0xFF);
    return Text;
}

// One width for each entry of Names in Header and of Cells in StatsRow, in that order. Each is
// wider than its heading, so the headings do not touch: population has 10 letters in a column of
// 11.
constexpr size_t kColumnWidths[] = {10, 11, 12, 12, 12, 13};

}  // namespace

TStats TakeStats(const TSimulation& Sim) {
    TStats S;
    S.Cycle = Sim.Cycles();
    S.Births = Sim.Births();
    S.Food = Sim.Food();
    const TPop& Pop = Sim.Pop();
    S.Population = static_cast<int64_t>(Pop.Count());
    // An empty population keeps the defaults, zero fitness and no genome, which avoids a division
    // by zero and a search for a best critter.
    if (Pop.Count() > 0) {
        const TCritter& Best = Pop.Items(Pop.OldestOfTheBest());
        S.AvgFitness = Pop.FitnessSumInOrder() / static_cast<double>(Pop.Count());
        S.BestFitness = Best.Fitness;
        S.BestGenome = Best.Genome.Str();
    }
    return S;
}

void TReport::Header() {
    // A dump has one layout, separated by tabs, whatever Format says.
    if (Dump) {
        Out << "cycle\tindex\tgenome\tenergy\tfitness\tage\tdx\tdy\tleft\ttop\twidth\theight\tcolor"
               "\n";
        Out.EndRecord();
        return;
    }
    switch (Format) {
        case EFormat::Table: {
            const char* Names[] = {"cycle", "population",  "births",
                                   "food",  "avg_fitness", "best_fitness"};
            for (size_t I = 0; I < 6; ++I) {
                Out << Padded(Names[I], kColumnWidths[I]);
            }
            Out << "  best_genome\n";
            break;
        }
        case EFormat::Csv:
            Out << "cycle,population,births,food,avg_fitness,best_fitness,best_genome\r\n";
            break;
        // Each JSON line carries its own field names, so there is no heading to write.
        case EFormat::Jsonl:
            break;
    }
    Out.EndRecord();
}

void TReport::Row(const TSimulation& Sim) {
    if (Dump) {
        DumpRows(Sim);
    } else {
        StatsRow(TakeStats(Sim));
    }
}

void TReport::StatsRow(const TStats& S) {
    switch (Format) {
        case EFormat::Table: {
            // The table shows fitness through FormatFixed2, while CSV and JSON use ShortestDouble,
            // so the digits can differ between formats.
            const std::string Cells[] = {std::to_string(S.Cycle),    std::to_string(S.Population),
                                         std::to_string(S.Births),   std::to_string(S.Food),
                                         FormatFixed2(S.AvgFitness), FormatFixed2(S.BestFitness)};
            for (size_t I = 0; I < 6; ++I) {
                Out << Padded(Cells[I], kColumnWidths[I]);
            }
            // The genome comes last and unpadded because its length varies.
            Out << "  " << S.BestGenome << '\n';
            break;
        }
        case EFormat::Csv:
            // Only the genome is free text, so it alone goes through CsvField here and JsonString
            // below. The line ends in CR LF, as the CSV heading does.
            Out << std::to_string(S.Cycle) << ',' << std::to_string(S.Population) << ','
                << std::to_string(S.Births) << ',' << std::to_string(S.Food) << ','
                << ShortestDouble(S.AvgFitness) << ',' << ShortestDouble(S.BestFitness) << ','
                << CsvField(S.BestGenome) << "\r\n";
            break;
        case EFormat::Jsonl:
            Out << "{\"cycle\":" << std::to_string(S.Cycle)
                << ",\"population\":" << std::to_string(S.Population)
                << ",\"births\":" << std::to_string(S.Births)
                << ",\"food\":" << std::to_string(S.Food)
                << ",\"avg_fitness\":" << ShortestDouble(S.AvgFitness)
                << ",\"best_fitness\":" << ShortestDouble(S.BestFitness)
                << ",\"best_genome\":" << JsonString(S.BestGenome) << "}\n";
            break;
    }
    Out.EndRecord();
}

void TReport::DumpRows(const TSimulation& Sim) {
    const std::string Cycle = std::to_string(Sim.Cycles());
    // Counts from 0 again at each call: it is a place in the population at this cycle, not a
    // lasting name for a critter. An empty population writes no lines.
    size_t Index = 0;
    for (const TCritter& C : Sim.Pop().All()) {
        const TCritterLabel& L = C.Label;
        Out << Cycle << '\t' << std::to_string(Index++) << '\t' << C.Genome.View() << '\t'
            << ShortestDouble(C.Energy) << '\t' << ShortestDouble(C.Fitness) << '\t'
            << std::to_string(C.Age) << '\t' << std::to_string(C.DX) << '\t' << std::to_string(C.DY)
            << '\t' << std::to_string(L.Left) << '\t' << std::to_string(L.Top) << '\t'
            << std::to_string(L.Width) << '\t' << std::to_string(L.Height) << '\t'
            << ColorText(L.Font.Color) << '\n';
        Out.EndRecord();
    }
}

}  // namespace kelvor::sim
