#!/usr/bin/python3
"""The Python module's costs beside kelvor-sim's, at the population ceiling.

    /usr/bin/python3 bench/python_bench.py [--build build/release] [--repetitions 5]
    /usr/bin/python3 bench/python_bench.py --critters-only [--repetitions 20]

- a cycle at the ceiling: kelvor.Simulation.step against kelvor-sim, each with no statistics
  row but at the start and the end; kelvor-sim's cost a cycle is the difference between a run
  of FAR and one of NEAR cycles, over FAR - NEAR, so that its start-up and growth cancel out;
- critters() at the ceiling, the NumPy array of every critter (alone with --critters-only,
  its fastest and median call, to compare two builds run in turn under the same load);
- dump() and history(), for scale.

Each figure is the fastest of the repetitions, since other work on a shared machine only
ever slows a repetition down; the CPU time of every thread beside the wall time, since it
suffers less from the other work.
"""

import argparse
import os
import resource
import subprocess
import sys
import time

CEILING_FOOD = 2147483647
NEAR = 200  # cycles: the population has been at the ceiling for a while by then
FAR = 300


def cpu_seconds(who):
    usage = resource.getrusage(who)
    return usage.ru_utime + usage.ru_stime


class Clock:
    """Wall time and CPU time (every thread's) of one stretch of work."""

    def __init__(self, who):
        self.who = who

    def __enter__(self):
        self.wall, self.cpu = time.perf_counter(), cpu_seconds(self.who)
        return self

    def __exit__(self, *exc):
        self.wall = time.perf_counter() - self.wall
        self.cpu = cpu_seconds(self.who) - self.cpu


def run_sim(program, cycles):
    args = [program, "--seed", "1", "--food", str(CEILING_FOOD), "--cycles", str(cycles),
            "--every", str(cycles), "--format", "csv"]
    with Clock(resource.RUSAGE_CHILDREN) as clock:
        subprocess.run(args, stdout=subprocess.DEVNULL, check=True)
    return clock


def fastest(repetitions, work):
    best = float("inf")
    for _ in range(repetitions):
        started = time.perf_counter()
        work()
        best = min(best, time.perf_counter() - started)
    return best


def median(values):
    ordered = sorted(values)
    return ordered[len(ordered) // 2]


def critters_only(kelvor, repetitions):
    sim = kelvor.Simulation(seed=1, food=CEILING_FOOD, every=10**12)
    sim.step(NEAR)
    times = []
    for _ in range(repetitions):
        started = time.perf_counter()
        rows = sim.critters()
        times.append(time.perf_counter() - started)
        del rows
    population = sim.population
    print(f"critters() at {population:,} critters, {repetitions} calls on {len(os.sched_getaffinity(0))} "
          f"cores, load average {os.getloadavg()[0]:.1f}: fastest {min(times) * 1e3:.1f} ms, "
          f"median {median(times) * 1e3:.1f} ms ({min(times) * 1e9 / population:.1f} and "
          f"{median(times) * 1e9 / population:.1f} ms a million)")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default="build/release")
    parser.add_argument("--repetitions", type=int, default=5)
    parser.add_argument("--sim", help="the kelvor-sim to compare with (default: the build's)")
    parser.add_argument("--critters-only", action="store_true",
                        help="time critters() at the ceiling alone")
    options = parser.parse_args()
    sys.path.insert(0, os.path.join(options.build, "python"))
    import kelvor

    if options.critters_only:
        critters_only(kelvor, options.repetitions)
        return

    program = options.sim or os.path.join(options.build, "cli", "kelvor-sim")
    reps = options.repetitions
    # Interleaved, so that a stretch of other work on the machine slows both alike.
    sim_wall = sim_cpu = module_wall = module_cpu = float("inf")
    sim_total = module_total = float("inf")
    for _ in range(reps):
        near, far = run_sim(program, NEAR), run_sim(program, FAR)
        sim_wall = min(sim_wall, (far.wall - near.wall) / (FAR - NEAR))
        sim_cpu = min(sim_cpu, (far.cpu - near.cpu) / (FAR - NEAR))
        sim_total = min(sim_total, far.wall)
        with Clock(resource.RUSAGE_SELF) as start:
            sim = kelvor.Simulation(seed=1, food=CEILING_FOOD, every=10**12)
            sim.step(NEAR)
        with Clock(resource.RUSAGE_SELF) as ceiling:
            sim.step(FAR - NEAR)
        module_wall = min(module_wall, ceiling.wall / (FAR - NEAR))
        module_cpu = min(module_cpu, ceiling.cpu / (FAR - NEAR))
        module_total = min(module_total, start.wall + ceiling.wall)
    population = sim.population
    critters = fastest(reps, sim.critters)
    dump = fastest(reps, sim.dump)
    history = kelvor.Simulation(seed=1)
    history.step(10_000)
    frame = fastest(reps, history.history)

    print(f"population at the ceiling: {population:,}")
    print(f"a cycle, kelvor-sim:         {sim_wall * 1e3:8.2f} ms, CPU {sim_cpu * 1e3:.2f} ms")
    print(f"a cycle, Simulation.step:    {module_wall * 1e3:8.2f} ms "
          f"({(module_wall / sim_wall - 1) * 100:+.1f}%), CPU {module_cpu * 1e3:.2f} ms "
          f"({(module_cpu / sim_cpu - 1) * 100:+.1f}%)")
    print(f"{FAR} cycles from the start:    kelvor-sim {sim_total:.2f} s, "
          f"Simulation {module_total:.2f} s ({(module_total / sim_total - 1) * 100:+.1f}%)")
    print(f"critters():                  {critters * 1e3:8.2f} ms "
          f"({critters * 1e3 * 1e6 / population:.1f} ms a million)")
    print(f"dump():                      {dump * 1e3:8.2f} ms")
    print(f"history(), 10,001 rows:      {frame * 1e3:8.2f} ms")


if __name__ == "__main__":
    main()
