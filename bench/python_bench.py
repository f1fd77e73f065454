#!/usr/bin/python3
"""The Python module's costs beside kelvor-sim's, at the population ceiling.

    /usr/bin/python3 bench/python_bench.py [--build build/release] [--repetitions 5]

- a cycle at the ceiling: kelvor.Simulation.step against kelvor-sim, each with no statistics
  row but at the start and the end; kelvor-sim's cost a cycle is the difference between a run
  of FAR and one of NEAR cycles, over FAR - NEAR, so that its start-up and growth cancel out;
- critters() at the ceiling, the NumPy array of every critter;
- dump() and history(), for scale.

Each figure is the fastest of the repetitions, since other work on a shared machine only
ever slows a repetition down.
"""

import argparse
import os
import subprocess
import sys
import time

CEILING_FOOD = 2147483647
NEAR = 200  # cycles: the population has been at the ceiling for a while by then
FAR = 300


def fastest(repetitions, work):
    best = float("inf")
    for _ in range(repetitions):
        started = time.perf_counter()
        work()
        best = min(best, time.perf_counter() - started)
    return best


def sim_seconds(program, cycles, repetitions):
    args = [program, "--seed", "1", "--food", str(CEILING_FOOD), "--cycles", str(cycles),
            "--every", str(cycles), "--format", "csv"]
    return fastest(repetitions, lambda: subprocess.run(args, stdout=subprocess.DEVNULL,
                                                       check=True))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default="build/release")
    parser.add_argument("--repetitions", type=int, default=5)
    parser.add_argument("--sim", help="the kelvor-sim to compare with (default: the build's)")
    options = parser.parse_args()
    sys.path.insert(0, os.path.join(options.build, "python"))
    import kelvor

    program = options.sim or os.path.join(options.build, "cli", "kelvor-sim")
    reps = options.repetitions
    near = sim_seconds(program, NEAR, reps)
    far = sim_seconds(program, FAR, reps)
    sim_cycle = (far - near) / (FAR - NEAR)

    sim = kelvor.Simulation(seed=1, food=CEILING_FOOD, every=10**12)
    sim.step(NEAR)
    chunk = (FAR - NEAR) // reps
    module_cycle = fastest(reps, lambda: sim.step(chunk)) / chunk
    population = sim.population
    critters = fastest(reps, sim.critters)
    dump = fastest(reps, sim.dump)
    history = kelvor.Simulation(seed=1)
    history.step(10_000)
    frame = fastest(reps, history.history)

    print(f"population at the ceiling: {population:,}")
    print(f"a cycle, kelvor-sim:         {sim_cycle * 1e3:8.2f} ms")
    print(f"a cycle, Simulation.step:    {module_cycle * 1e3:8.2f} ms "
          f"({(module_cycle / sim_cycle - 1) * 100:+.1f}%)")
    print(f"critters():                  {critters * 1e3:8.2f} ms "
          f"({critters * 1e3 * 1e6 / population:.1f} ms a million)")
    print(f"dump():                      {dump * 1e3:8.2f} ms")
    print(f"history(), 10,001 rows:      {frame * 1e3:8.2f} ms")


if __name__ == "__main__":
    main()
