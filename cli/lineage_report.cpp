#include "lineage_report.h"

#include <stdexcept>

#include "model/alignment.h"
#include "model/fixed_format.h"
#include "model/target_scorer.h"
#include "record_writer.h"
#include "stop_signal.h"

namespace kelvor::sim {
namespace {

size_t ChosenCritter(const TPop& Pop, const std::string& Which) {
    if (Which == "best") {
        return Pop.OldestOfTheBest();
    }
    const size_t Index = std::stoul(Which);
    if (Index >= Pop.Count()) {
        throw std::runtime_error("--lineage: there is no critter " + Which +
                                 " at the end; the population is " + std::to_string(Pop.Count()));
    }
    return Index;
}

// ANSI colours for a terminal: matches green, substitutions yellow, gaps red.
std::string Painted(const std::string& Text, const std::string& Marks, bool Colour) {
    if (!Colour) {
        return Text;
    }
    std::string Out;
    char Last = 0;
    for (size_t I = 0; I < Text.size(); ++I) {
        const char M = Marks[I];
        if (M != Last) {
            Out += M == '|' ? "\033[32m" : M == '*' ? "\033[33m" : "\033[31m";
            Last = M;
        }
        Out += Text[I];
    }
    return Out + "\033[0m";
}

void TableStep(TOutput& Out, const TLineage::TNode& Node, double Fitness, const TAlignment& A,
               bool Colour) {
    Out << "cycle " << std::to_string(Node.BornInCycle) << "  fitness " << FormatFixed2(Fitness)
        << "  edits " << std::to_string(A.Edits) << "  \"" << Node.Genome.View() << "\"\n";
    Out << "    target  " << Painted(A.Target, A.Marks, Colour) << '\n';
    Out << "            " << Painted(A.Marks, A.Marks, Colour) << '\n';
    Out << "    genome  " << Painted(A.Genome, A.Marks, Colour) << '\n';
}

TRecordWriter LineageWriter(TOutput& Out) {
    return TRecordWriter(Out, EDialect::Jsonl, "lineage",
                         {"lineage_of", "step", "cycle", "genome", "fitness", "edits",
                          "target_aligned", "genome_aligned", "marks"});
}

}  // namespace

void WriteLineage(TOutput& Out, const TSimulation& Sim, const std::string& Which, EFormat Format,
                  bool Colour) {
    const TPop& Pop = Sim.Pop();
    if (Pop.Count() == 0 || !Pop.TracksLineage()) {
        return;
    }
    const size_t Critter = ChosenCritter(Pop, Which);
    const auto Descent = Sim.Ancestry().Descent(Pop.LineOf(Critter));
    const TTargetScorer Scorer(Sim.Target());
    TRecordWriter Json = LineageWriter(Out);
    if (Format == EFormat::Table) {
        Out << "\nlineage of critter " << std::to_string(Critter)
            << (Which == "best" ? ", the oldest of the best," : "") << " against \"" << Sim.Target()
            << "\": " << std::to_string(Descent.size()) << " genomes from the seed\n"
            << "marks: | match, * substitution, - byte the genome lacks, + byte it has over\n";
        Out.EndRecord();
    }
    for (size_t Step = 0; Step < Descent.size() && !StopRequested(); ++Step) {
        const TLineage::TNode& Node = *Descent[Step];
        const double Fitness = Scorer.Fitness(Node.Genome.View());
        const TAlignment A = Align(Node.Genome.View(), Sim.Target());
        if (Format == EFormat::Jsonl) {
            Json.Begin()
                .Int(static_cast<int64_t>(Critter))
                .Int(static_cast<int64_t>(Step))
                .Int(Node.BornInCycle)
                .Text(Node.Genome.View())
                .Real(Fitness)
                .Int(A.Edits)
                .Text(A.Target)
                .Text(A.Genome)
                .Text(A.Marks)
                .End();
        } else {
            Out << '\n';
            TableStep(Out, Node, Fitness, A, Colour);
            Out.EndRecord();
        }
        Out.FlushIfDue();
    }
}

}  // namespace kelvor::sim
