/*
 * Builds pandas DataFrames from a run's samples and from one critter's ancestry. Both builders
 * gather equally long columns in a dict, whose insertion order becomes the order of the frame's
 * columns, and pass it to Frame. Model bytes go through Latin1 on the way, and the GIL must be
 * held throughout.
 */
#include "frames.h"

#include <pybind11/numpy.h>

#include "argument_reading.h"
#include "model/alignment.h"
#include "model/target_scorer.h"

namespace kelvor::python {
namespace {

// Field is a pointer to a member of TRunSample, and T sets the column's dtype, which holds even
// when Rows is empty.
template <typename T, typename TField>
py::array_t<T> Column(const std::vector<TRunSample>& Rows, TField Field) {
    py::array_t<T> Values(static_cast<py::ssize_t>(Rows.size()));
    T* Out = Values.mutable_data();
    for (const TRunSample& Row : Rows) {
        *Out++ = static_cast<T>(Row.*Field);
    }
    return Values;
}

// pandas is imported on the call, so it is needed only once a frame is asked for.
py::object Frame(const py::dict& Columns) {
    return py::module_::import("pandas").attr("DataFrame")(Columns);
}

}  // namespace

py::object HistoryFrame(const std::vector<TRunSample>& Rows) {
    py::dict Columns;
    Columns["cycle"] = Column<int64_t>(Rows, &TRunSample::Cycle);
    Columns["population"] = Column<int64_t>(Rows, &TRunSample::Population);
    Columns["births"] = Column<int64_t>(Rows, &TRunSample::Births);
    Columns["food"] = Column<int64_t>(Rows, &TRunSample::Food);
    Columns["avg_fitness"] = Column<double>(Rows, &TRunSample::AveFitness);
    Columns["best_fitness"] = Column<double>(Rows, &TRunSample::BestFitness);
    // The list starts with unset slots, so each must be filled before the list is handed on.
    py::list Genomes(Rows.size());
    for (size_t I = 0; I < Rows.size(); ++I) {
        Genomes[I] = Latin1(Rows[I].BestGenome);
    }
    Columns["best_genome"] = Genomes;
    return Frame(Columns);
}

// Ancestry() is dereferenced as it comes, so Sim must keep one, and Index must lie within the
// population.
py::object LineageFrame(const TSimulation& Sim, size_t Index) {
    const auto Descent = Sim.Ancestry()->Descent(Sim.Pop().Items(Index).Genome);
    const TTargetScorer Scorer(Sim.Target());
    // Each list gains one item per ancestor, which keeps the rows in step; a new column needs an
    // append in the loop and an entry in the dict.
    py::list Step, Cycle, Genome, Fitness, Edits, TargetRow, GenomeRow, Marks;
    for (size_t I = 0; I < Descent.size(); ++I) {
        const TLineage::TAncestor& Node = Descent[I];
        const TAlignment A = Align(Node.Genome, Sim.Target());
        Step.append(I);
        Cycle.append(Node.BornInCycle);
        Genome.append(Latin1(Node.Genome));
        Fitness.append(Scorer.Fitness(Node.Genome));
        Edits.append(A.Edits);
        TargetRow.append(Latin1(A.Target));
        GenomeRow.append(Latin1(A.Genome));
        Marks.append(Latin1(A.Marks));
    }
    py::dict Columns;
    Columns["step"] = Step;
    Columns["cycle"] = Cycle;
    Columns["genome"] = Genome;
    Columns["fitness"] = Fitness;
    Columns["edits"] = Edits;
    Columns["target_aligned"] = TargetRow;
    Columns["genome_aligned"] = GenomeRow;
    Columns["marks"] = Marks;
    return Frame(Columns);
}

}  // namespace kelvor::python
