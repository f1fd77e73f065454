/*
 * Exposes a stepped simulation to Python through pybind11: a Simulation class and a load_run
 * function, both yielding a TSimulationObject. Arguments arrive as Python objects, and reader
 * helpers turn them into a recipe, a TMaking or an event before they are applied. Calls that read
 * or change the moving state take the object's Busy lock first, so a step that has let go of the
 * GIL is not seen halfway. Edits go through Do as events, which is what lets save write a run that
 * load_run can go through again.
 */
#include "simulation_binding.h"

#include <pybind11/stl.h>

#include <cerrno>
#include <cstdio>
#include <fstream>

#include "argument_reading.h"
#include "cli/run_plan.h"
#include "cmdline/knob_options.h"
#include "critter_array.h"
#include "frames.h"
#include "in_slices.h"
#include "model/random.h"
#include "model/target_text.h"
#include "output/text_output.h"
#include "simulation_object.h"
#include "sweep/until.h"

namespace kelvor::python {
namespace {

using TObject = TSimulationObject;

// Fills only the kind and the text; the other fields keep TRunEvent's defaults, so the tank setter
// writes Width and Height itself.
TRunEvent Edit(TRunEvent::EKind Kind, std::string Text = {}) {
    TRunEvent Event;
    Event.Kind = Kind;
    Event.Text = std::move(Text);
    return Event;
}

// Every must be at least 1 because OneCycle takes the cycle count modulo it. Threads is not set
// here and keeps its default of 0, every core.
TMaking Making(bool Ancestry, const py::handle& Every) {
    return {.TrackAncestry = Ancestry,
            .Every = WholeArgument<int64_t>(Every, "every", 1, std::numeric_limits<int64_t>::max(),
                                            "--every")};
}

// The model's knobs given, each read as its option reads it; None leaves one at its default.
void ReadKnobs(const py::dict& Given, TModelKnobs& Knobs) {
    // Walks the model's knobs and not the dictionary, so a key that matches no KnobArgumentName is
    // passed over without an error. The keys written in Make must be spelled as that function
    // returns them.
    for (const sim::EKnob Knob : sim::kKnobs) {
        const char* Name = KnobArgumentName(Knob);
        if (Given.contains(Name) && !Given[Name].is_none()) {
            sim::ReadKnob(Knob, KnobText(Given[Name], Name), sim::KnobOption(Knob), Knobs);
        }
    }
}

// The parameter order has to match the argument list beside py::init, since pybind11 pairs names
// with parameters by position. The object is built only in the last line, so a reader that throws
// leaves nothing half made.
std::unique_ptr<TObject> Make(const py::object& Seed, const py::object& Target,
                              const py::object& Food, const py::object& Tank, bool Selection,
                              bool Ancestry, const py::object& Every, const py::object& Mutation,
                              const py::object& BirthEnergy, const py::object& Survivors,
                              const py::object& Case) {
    TRunRecipe Start;
    py::dict Knobs;
    Knobs["mutation"] = Mutation;
    Knobs["birth_energy"] = BirthEnergy;
    Knobs["survivors"] = Survivors;
    Knobs["case"] = Case;
    ReadKnobs(Knobs, Start.Knobs);
    Start.Target = TypedText(Target, "target");
    Start.FoodText = FoodText(Food);
    TankSize(Tank, Start.TankWidth, Start.TankHeight);
    Start.Selection = Selection;
    // Tests for None and not for truth, so 0 is a real seed and not a request for the clock.
    Start.Seed = Seed.is_none() ? SeedFromClock() : SeedArgument(Seed);
    return std::make_unique<TObject>(Start, Making(Ancestry, Every));
}

// A read-out of the simulation, taken while no other thread steps it.
template <typename TReadFn>
auto ReadOut(TReadFn Read) {
    // Read is captured by value because the returned lambda outlives the call that made it. The
    // lambda's deduced return type drops references, so the result is a value taken while Busy was
    // held, not a reference into a simulation that may step next.
    return [Read](TObject& Self) {
        const TInUse Use(Self.Busy);
        return Read(Self.Simulation());
    };
}

// The caller must hold Busy, or the count checked here could differ from the population the index
// is then used on. With 5 critters, 0 to 4 pass; -1 is refused and does not count from the end as
// in a Python list. An empty population refuses every index.
size_t CritterIndex(const TObject& Self, const py::handle& Index) {
    const size_t Count = Self.Simulation().Pop().Count();
    // Python's bool is a subclass of int, so True would otherwise pass as index 1.
    if (!py::isinstance<py::int_>(Index) || py::isinstance<py::bool_>(Index)) {
        throw py::type_error("index must be an int");
    }
    const auto Value = Index.cast<long long>();
    if (Value < 0 || static_cast<size_t>(Value) >= Count) {
        throw py::index_error("there is no critter " + std::to_string(Value) +
                              "; the population is " + std::to_string(Count));
    }
    return static_cast<size_t>(Value);
}

std::string DumpText(const TSimulation& Sim) {
    sim::TOutput Out;
    sim::TReport Report(Out, sim::EFormat::Table, true);
    Report.Header();
    Report.Row(Sim);
    return Out.TakeText();
}

// There are two routes. A text condition is parsed once and tested in C++ by StepUntil, under one
// hold of Busy; a callable is called from the loop below between single cycles, with Busy let go.
// Both test before the first cycle, so a max_cycles of 0 can still return True.
bool RunUntil(TObject& Self, const py::object& Condition, const py::object& Cycles) {
    const int64_t Most = CyclesArgument(Cycles, "max_cycles");
    if (py::isinstance<py::str>(Condition) || py::isinstance<py::bytes>(Condition)) {
        const TInUse Use(Self.Busy);
        const sweep::TUntil Until = sweep::TUntil::Read(TypedText(Condition, "until"));
        return Self.StepUntil(Most, [&](const TSimulation& Sim) { return Until.MetBy(Sim); });
    }
    if (!PyCallable_Check(Condition.ptr())) {
        throw py::type_error("until must be a str such as \"best=target\" or a callable");
    }
    // A condition written in Python reads the simulation between cycles as any caller does.
    const py::object Me = py::cast(&Self, py::return_value_policy::reference);
    // With max_cycles 3 the condition is asked at Cycle 0, 1, 2 and 3, with three steps between.
    // The limit is compared after the test, so the state left by the last cycle is still judged.
    for (int64_t Cycle = 0;; ++Cycle) {
        // py::bool_ applies Python's truth rules, so the callable need not return a bool itself.
        // An exception it raises leaves the loop with the cycles already run kept.
        if (py::bool_(Condition(Me))) {
            return true;
        }
        if (Cycle == Most) {
            return false;
        }
        // Busy is taken only around the step and let go at the end of the loop body. The
        // condition's own reads, such as best_fitness, take the same lock, so holding it across
        // the call would make them collide with this one.
        const TInUse Use(Self.Busy);
        Self.Step(1);
    }
}

void Save(const TObject& Self, const std::string& Path) {
    // The text is made before the file is opened, because trunc empties an existing file at once;
    // if WriteRunFile throws, the old file is still whole.
    const std::string Text = WriteRunFile(Self.Record());
    std::ofstream File(Path, std::ios::binary | std::ios::trunc);
    File << Text;
    File.close();
    // Tested after close, since buffered text may be written only then. This one test covers a
    // failed open, write or close.
    if (!File) {
        PyErr_SetFromErrnoWithFilename(PyExc_OSError, Path.c_str());
        throw py::error_already_set();
    }
}

// Gets back to the stored cycle by running the recipe again from the start, so the time to load
// grows with the cycles kept. Ancestry and Every come from the caller and not from the file, so a
// run saved without a line of descent can be loaded with one.
std::unique_ptr<TObject> LoadRun(const std::string& Path, bool Ancestry, const py::object& Every) {
    // A file that cannot be opened is the OSError Python's own open() would raise; one that
    // holds no run is kelvor-sim's --replay message.
    if (std::FILE* File = std::fopen(Path.c_str(), "rb")) {
        std::fclose(File);
    } else {
        // Python picks the OSError subclass from errno, FileNotFoundError for ENOENT for example.
        PyErr_SetFromErrnoWithFilename(PyExc_OSError, Path.c_str());
        throw py::error_already_set();
    }
    sim::TRunPlan Plan = sim::ParseCommandLine({"--replay", Path});
    sim::LoadReplay(Plan);
    auto Object = std::make_unique<TObject>(Plan.Recipe, Making(Ancestry, Every));
    // Busy is not taken, as no other thread has the object yet. The history rows are gathered
    // during these cycles just as in a run stepped by hand.
    Object->Step(Plan.Cycles);
    return Object;
}

}  // namespace

// Default arguments become Python objects when this runs, not at each call. What follows kw_only
// can be passed by name only.
void BindSimulation(py::module_& Module) {
    using namespace pybind11::literals;
    // pybind11 holds the object in a std::unique_ptr by default, which is what Make returns. The
    // mutex member means a TSimulationObject cannot be copied or moved, so it has to be handed
    // over by pointer.
    py::class_<TObject>(Module, "Simulation", R"(One Kelvor run, stepped on demand.

Made as kelvor-sim makes a run: an empty population, then the seed critter "a"
with energy 2.5, in a headless tank whose text metrics are fixed, so that a seed
gives the same run, to the byte, as ``kelvor-sim --seed N`` does.

seed: 0..4294967295; None takes one from the clock (read it back from ``seed``).
target: the starting target as typed (str), or its bytes (each a Latin-1 character).
food: the food text as the food edit reads it (str), or an int.
tank: (width, height) in pixels, or "WxH".
selection: False gives every critter its food share alone (kelvor-sim --no-selection).
ancestry: keep the line of descent of the living, for lineage().
every: a history row after start-up and every every-th cycle (kelvor-sim --every);
    the rows are kept in memory, so a long run wants a larger one.
mutation, birth_energy, survivors, case: the model's knobs, as kelvor-sim's
    --mutation (0 to 1), --birth-energy (above 0), --survivors (1 or more) and
    --case ("half", "full" or "ignore"); None leaves the program's own.

Bad values raise ValueError with kelvor-sim's message for the option they stand for.)")
        .def(py::init(&Make), "seed"_a = py::none(),
             "target"_a = py::str(std::string(kDefaultTarget)),
             "food"_a = py::str(std::string(kDefaultFoodText)),
             "tank"_a = py::make_tuple(kDefaultTankWidth, kDefaultTankHeight), "selection"_a = true,
             "ancestry"_a = false, "every"_a = 1, py::kw_only(), "mutation"_a = py::none(),
             "birth_energy"_a = py::none(), "survivors"_a = py::none(), "case"_a = py::none())
        .def(
            "step",
            [](TObject& Self, const py::object& N) {
                const TInUse Use(Self.Busy);
                Self.Step(CyclesArgument(N, "n"));
            },
            "n"_a = 1,
            R"(Runs n cycles (0 or more), each after the edits due before it.

The GIL is released meanwhile. Ctrl+C raises KeyboardInterrupt between two cycles:
the cycles run so far are kept, whole.)")
        .def("run_until", &RunUntil, "until"_a, "max_cycles"_a,
             R"(Runs cycles until a condition holds, at most max_cycles; whether it did.

until is kelvor-sweep's --until ("best=target": a critter is the target exactly;
"avg>=X": the average fitness reaches X), or a callable taking the simulation and
returning whether to stop. It is tested before the first cycle and after each.)")
        .def(
            "plague",
            [](TObject& Self) {
                const TInUse Use(Self.Busy);
                // Do returns nothing, so deaths are found by comparing the counts on both sides of
                // it; a plague that leaves the count unchanged gives False.
                const int64_t Before = static_cast<int64_t>(Self.Simulation().Pop().Count());
                Self.Do(Edit(TRunEvent::EKind::Plague));
                return Before > static_cast<int64_t>(Self.Simulation().Pop().Count());
            },
            "Kills all but the five newest critters, as the Plague button does; whether any died.")
        .def_property_readonly("seed", &TObject::Seed, "The seed of the random source.")
        .def_property_readonly("cycle",
                               ReadOut([](const TSimulation& Sim) { return Sim.Cycles(); }),
                               "Cycles run so far.")
        .def_property_readonly("population",
                               ReadOut([](const TSimulation& Sim) { return Sim.Pop().Count(); }),
                               "Critters alive.")
        .def_property_readonly("births",
                               ReadOut([](const TSimulation& Sim) { return Sim.Births(); }),
                               "Births so far.")
        .def_property_readonly("avg_fitness", ReadOut([](const TSimulation& Sim) {
                                   return Sim.Survey().AveFitness();
                               }),
                               "The mean fitness of the critters alive now.")
        .def_property_readonly("best_fitness", ReadOut([](const TSimulation& Sim) {
                                   return Sim.Survey().BestFitness;
                               }),
                               "The highest fitness alive.")
        .def_property_readonly(
            "best", ReadOut([](const TSimulation& Sim) { return Sim.Survey().OldestOfTheBest; }),
            "The index of the oldest critter with the best fitness.")
        .def_property_readonly(
            "best_genome", ReadOut([](const TSimulation& Sim) {
                // The index and the genome are read under one hold of the lock, since an index is
                // good only for the population it was surveyed from.
                return Latin1(Sim.Pop().Items(Sim.Survey().OldestOfTheBest).Genome.View());
            }),
            "The genome of the oldest critter with the best fitness.")
        .def_property(
            "target", ReadOut([](const TSimulation& Sim) { return Latin1(Sim.Target()); }),
            [](TObject& Self, const py::object& Text) {
                const TInUse Use(Self.Busy);
                // The text is converted before Do is entered, so a value that TypedText refuses
                // adds no event to the run.
                Self.Do(Edit(TRunEvent::EKind::Target, TypedText(Text, "target")));
            },
            R"(The target's bytes, each shown as its Latin-1 character.

Setting it is a keystroke in the target edit: a str as typed (a character outside
Latin-1 becomes "?") or bytes; a new target rescores every critter at once.)")
        .def_property(
            "food", ReadOut([](const TSimulation& Sim) { return Sim.Food(); }),
            [](TObject& Self, const py::object& Text) {
                const TInUse Use(Self.Busy);
                Self.Do(Edit(TRunEvent::EKind::Food, FoodText(Text)));
            },
            R"(The food supply. Setting it is an edit of the food text: a str read as the
food edit reads it (a text that is no number means 80), or an int.)")
        .def_property(
            "tank",
            [](TObject& Self) {
                const TInUse Use(Self.Busy);
                return py::make_tuple(Self.Tank().Width(), Self.Tank().Height());
            },
            [](TObject& Self, const py::object& Size) {
                const TInUse Use(Self.Busy);
                TRunEvent Event = Edit(TRunEvent::EKind::Tank);
                // Fills Width and Height by reference. If it throws, the event is dropped before
                // Do and the tank keeps its size.
                TankSize(Size, Event.Width, Event.Height);
                Self.Do(std::move(Event));
            },
            "The tank's size (width, height) in pixels; set it with a pair or \"WxH\".")
        .def_property_readonly(
            "selection",
            [](TObject& Self) {
                const TInUse Use(Self.Busy);
                // Asks the wrapper and not the simulation's SelectionOn(), which does not yet show
                // a switch scheduled for the coming cycle.
                return Self.Selection();
            },
            R"(Whether fitness decides who thrives in the coming cycle (False: kelvor-sim
--no-selection, or a run file's selection off).)")
        .def_property_readonly(
            "mutation", ReadOut([](const TSimulation& Sim) { return Sim.Knobs().MutationChance; }),
            "The chance that a child carries an edit of its parent's genome.")
        .def_property_readonly(
            "birth_energy", ReadOut([](const TSimulation& Sim) { return Sim.Knobs().BirthEnergy; }),
            "The energy at which a critter splits.")
        .def_property_readonly("survivors", ReadOut([](const TSimulation& Sim) {
                                   return Sim.Knobs().PlagueSurvivors;
                               }),
                               "The newest critters a plague leaves.")
        .def_property_readonly(
            "case", ReadOut([](const TSimulation& Sim) {
                return sim::KnobText(sim::EKnob::Case, Sim.Knobs());
            }),
            "What a difference of letter case costs: \"half\", \"full\" or \"ignore\".")
        .def_property_readonly("ancestry", &TObject::KeepsAncestry,
                               "Whether the line of descent is kept, for lineage().")
        .def(
            "critters",
            [](TObject& Self) {
                const TInUse Use(Self.Busy);
                return CritterArray(Self.Simulation().Pop());
            },
            R"(Every critter, oldest first, as a NumPy structured array with the fields
genome (bytes), fitness, energy, age, left, top (the label's place in the tank),
dx, dy (its velocity), width, height (the label's extent) and color (0xRRGGBB).)")
        .def(
            "dump",
            [](TObject& Self) {
                const TInUse Use(Self.Busy);
                return Latin1(DumpText(Self.Simulation()));
            },
            R"(The current cycle as kelvor-sim --dump writes it: the header line, then a
tab-separated line per critter, index 0 upward.)")
        .def(
            "history",
            [](TObject& Self) {
                const TInUse Use(Self.Busy);
                return HistoryFrame(Self.History());
            },
            R"(The run's statistics rows as a pandas DataFrame with kelvor-sim's columns
(cycle, population, births, food, avg_fitness, best_fitness, best_genome): one
after start-up and one after every every-th cycle.)")
        .def(
            "lineage",
            [](TObject& Self, const py::object& Index) {
                const TInUse Use(Self.Busy);
                // Checked before the index, so the missing option is what gets reported even when
                // the index is bad too.
                if (!Self.KeepsAncestry()) {
                    throw py::value_error(
                        "lineage needs the line of descent: make the simulation with "
                        "ancestry=True");
                }
                // The index is checked and used under the same hold of Busy, as CritterIndex
                // requires.
                return LineageFrame(Self.Simulation(), CritterIndex(Self, Index));
            },
            "index"_a,
            R"(The line of descent of the critter at index, from the seed down, as a pandas
DataFrame with kelvor-sim's --lineage fields: step, cycle (of birth), genome,
fitness against the current target, edits, target_aligned, genome_aligned, marks.
Needs ancestry=True; index sim.best is kelvor-sim's --lineage best.)")
        .def(
            "save",
            [](TObject& Self, const py::object& Path) {
                const TInUse Use(Self.Busy);
                // os.fspath accepts a str or a path object such as pathlib.Path, and raises
                // TypeError for an int, for example.
                Save(Self, py::str(py::module_::import("os").attr("fspath")(Path)));
            },
            "path"_a,
            R"(Writes the run so far (its seed, start and every edit with the cycle it took
effect before) to a .kelvor-run file, which load_run() and kelvor-sim --replay read.)")
        .def("__repr__", [](TObject& Self) {
            const TInUse Use(Self.Busy);
            return "<kelvor.Simulation seed=" + std::to_string(Self.Seed()) +
                   " cycle=" + std::to_string(Self.Simulation().Cycles()) +
                   " population=" + std::to_string(Self.Simulation().Pop().Count()) + ">";
        });

    Module.def(
        "load_run",
        [](const py::object& Path, bool Ancestry, const py::object& Every) {
            // The unique_ptr that LoadRun returns is taken over by pybind11 and reaches Python as
            // a Simulation instance.
            return LoadRun(py::str(py::module_::import("os").attr("fspath")(Path)), Ancestry,
                           Every);
        },
        "path"_a, "ancestry"_a = false, "every"_a = 1,
        R"(The run kept in a .kelvor-run file (the window's Save Run..., or save()), run
again to the cycle it was kept at: its seed, start and events, as kelvor-sim
--replay runs it. Stepping on applies the events it holds for later cycles.)");
}

}  // namespace kelvor::python
