/*
 * Writes one critter's line of descent, either as JSON records or as a table of aligned genomes.
 * WriteLineage picks the critter, follows its genome back through the recorded ancestry, and
 * scores and aligns each ancestor against the simulation's target. A step then goes to the record
 * writer or to TableStep, which has Shown build the three rows. A stop request is looked at before
 * each step, so a step once begun is written whole.
 */
#include "lineage_report.h"

#include <algorithm>
#include <stdexcept>

#include "model/alignment.h"
#include "model/fixed_format.h"
#include "model/target_scorer.h"
#include "output/record_writer.h"
#include "output/terminal_text.h"

namespace kelvor::sim {
namespace {

// Takes "best" or an index counted from 0: in a population of 5, "4" is the last critter and "5"
// throws. WriteLineage has already returned when the population is empty, so there is a best one
// to find.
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
const char* MarkColour(char Mark) {
    // Red is the fallback, which covers both gap marks, - and +.
    return Mark == '|' ? "\033[32m" : Mark == '*' ? "\033[33m" : "\033[31m";
}

// The alignment's three rows as a terminal shows them. A byte that is not printable takes
// several columns once escaped, so each column is as wide as the wider of its two bytes shown
// and the rows stay in step.
struct TShownAlignment {
    std::string Target;
    std::string Marks;
    std::string Genome;
};

TShownAlignment Shown(const TAlignment& A, bool Colour) {
    TShownAlignment Rows;
    const auto Append = [](std::string& Row, const std::string& Cell, size_t Width) {
        Row += Cell;
        // Width must be at least the cell's own width: the subtraction is unsigned and would wrap
        // round to a huge count of spaces.
        Row.append(Width - TerminalWidth(Cell), ' ');
    };
    // Zero is not a mark, so the first column sets a colour.
    char LastMark = 0;
    // One index walks all three strings, so the alignment must hold them at equal length, with
    // gaps filled in.
    for (size_t I = 0; I < A.Marks.size(); ++I) {
        const char Mark = A.Marks[I];
        const std::string Target = TerminalText(A.Target.substr(I, 1));
        const std::string Genome = TerminalText(A.Genome.substr(I, 1));
        // If one byte is shown in four columns and the other in one, the narrower cell and the
        // mark each get three spaces after them.
        const size_t Width = std::max(TerminalWidth(Target), TerminalWidth(Genome));
        // A colour is written only where the mark changes, and to all three rows, as each is
        // printed on a line of its own. It bypasses Append, so the escape codes do not count
        // towards a column's width.
        if (Colour && Mark != LastMark) {
            for (std::string* Row : {&Rows.Target, &Rows.Marks, &Rows.Genome}) {
                *Row += MarkColour(Mark);
            }
            LastMark = Mark;
        }
        Append(Rows.Target, Target, Width);
        Append(Rows.Marks, std::string(1, Mark), Width);
        Append(Rows.Genome, Genome, Width);
    }
    // Without the reset the last colour would run on into the text printed after each row.
    if (Colour) {
        for (std::string* Row : {&Rows.Target, &Rows.Marks, &Rows.Genome}) {
            *Row += "\033[0m";
        }
    }
    return Rows;
}

void TableStep(TOutput& Out, const TLineage::TAncestor& Node, double Fitness, const TAlignment& A,
               bool Colour) {
    const TShownAlignment Rows = Shown(A, Colour);
    Out << "\ncycle " << std::to_string(Node.BornInCycle) << "  fitness " << FormatFixed2(Fitness)
        << "  edits " << std::to_string(A.Edits) << "  \"" << TerminalText(Node.Genome) << "\"\n";
    // The three prefixes are all twelve characters long, which keeps the marks under the bytes
    // they describe.
    Out << "    target  " << Rows.Target << '\n';
    Out << "            " << Rows.Marks << '\n';
    Out << "    genome  " << Rows.Genome << '\n';
}

// The names here must stay in the order of the calls between Begin and End in WriteLineage, which
// give the values without naming them.
TRecordWriter LineageWriter(TOutput& Out) {
    return TRecordWriter(Out, EDialect::Jsonl, "lineage",
                         {"lineage_of", "step", "cycle", "genome", "fitness", "edits",
                          "target_aligned", "genome_aligned", "marks"});
}

}  // namespace

void WriteLineage(TOutput& Out, const TSimulation& Sim, const std::string& Which, EFormat Format,
                  bool Colour, const std::stop_token& Stop) {
    const TPop& Pop = Sim.Pop();
    // Without a recorded ancestry there is nothing to follow, and not even the heading is written.
    // The test must come before Ancestry is dereferenced below.
    if (Pop.Count() == 0 || Sim.Ancestry() == nullptr) {
        return;
    }
    const size_t Critter = ChosenCritter(Pop, Which);
    const auto Descent = Sim.Ancestry()->Descent(Pop.Items(Critter).Genome);
    const TTargetScorer Scorer(Sim.Target());
    TRecordWriter Json = LineageWriter(Out);
    if (Format == EFormat::Table) {
        Out << "\nlineage of critter " << std::to_string(Critter)
            << (Which == "best" ? ", the oldest of the best," : "") << " against \""
            << TerminalText(Sim.Target()) << "\": " << std::to_string(Descent.size())
            << " genomes from the seed\n"
            << "marks: | match, * substitution, - byte the genome lacks, + byte it has over\n";
        Out.EndRecord();
    }
    for (size_t Step = 0; Step < Descent.size() && !Stop.stop_requested(); ++Step) {
        const TLineage::TAncestor& Node = Descent[Step];
        // Fitness is worked out afresh against the target as it stands now, so an ancestor born
        // before a change of target can show another figure than it had in life.
        const double Fitness = Scorer.Fitness(Node.Genome);
        const TAlignment A = Align(Node.Genome, Sim.Target());
        if (Format == EFormat::Jsonl) {
            Json.Begin()
                .Int(static_cast<int64_t>(Critter))
                .Int(static_cast<int64_t>(Step))
                .Int(Node.BornInCycle)
                .Text(Node.Genome)
                .Real(Fitness)
                .Int(A.Edits)
                .Text(A.Target)
                .Text(A.Genome)
                .Text(A.Marks)
                .End();
        } else {
            TableStep(Out, Node, Fitness, A, Colour);
            Out.EndRecord();
        }
        Out.FlushIfDue();
    }
}

}  // namespace kelvor::sim
