"""kelvor.Simulation against kelvor-sim: the same run, to the byte, for the same seed."""

import io
import os
import signal
import threading
import time

import numpy as np
import pandas as pd
import pytest

import kelvor


def last_cycle(dump):
    """The header and the lines of the last cycle of a kelvor-sim --dump."""
    lines = dump.splitlines(keepends=True)
    last = lines[-1].split("\t", 1)[0]
    return lines[0] + "".join(line for line in lines[1:] if line.split("\t", 1)[0] == last)


def sim_dump(kelvor_sim, *args):
    return last_cycle(kelvor_sim(*args, "--dump").stdout.decode("latin-1"))


# A run made and steered from Python, and the kelvor-sim command line that makes it: the
# start, then edits before given cycles as --at gives them.
STEERED = [
    pytest.param({"seed": 1}, [], 400, [], id="seed 1, 400 cycles"),
    pytest.param(
        {"seed": 7, "target": "Hallo Welt", "food": "200", "tank": (300, 200)},
        ["--target", "Hallo Welt", "--food", "200", "--tank", "300x200"],
        150,
        [],
        id="own start",
    ),
    pytest.param(
        {"seed": 3, "food": 150},
        ["--food", "150"],
        260,
        [(60, "target", "abc"), (120, "plague", None), (120, "food", "$40"),
         (200, "tank", (120, 90)), (230, "target", "Grüße")],
        id="edits on the way",
    ),
    pytest.param({"seed": 11, "selection": False}, ["--no-selection"], 200, [],
                 id="no selection"),
    pytest.param(
        {"seed": 12, "mutation": 0.3, "birth_energy": 7.5, "survivors": 2, "case": "full",
         "target": "ZUPPEL"},
        ["--mutation", "0.3", "--birth-energy", "7.5", "--survivors", "2", "--case", "full",
         "--target", "ZUPPEL"],
        220,
        [(150, "plague", None)],
        id="the model's knobs",
    ),
]


def steer(sim, cycles, edits):
    for cycle, what, value in edits:
        sim.step(cycle - 1 - sim.cycle)
        if what == "plague":
            sim.plague()
        else:
            setattr(sim, what, value)
    sim.step(cycles - sim.cycle)


def at_options(edits):
    options = []
    for cycle, what, value in edits:
        if what == "plague":
            action = "plague"
        elif what == "tank":
            action = f"tank={value[0]}x{value[1]}"
        else:
            action = f"{what}={value}"
        options += ["--at", f"{cycle}:{action}"]
    return options


@pytest.mark.parametrize("made, options, cycles, edits", STEERED)
def test_dump_is_kelvor_sims(kelvor_sim, made, options, cycles, edits):
    sim = kelvor.Simulation(**made)
    steer(sim, cycles, edits)
    seed = str(made["seed"])
    expected = sim_dump(kelvor_sim, "--seed", seed, "--cycles", str(cycles), *options,
                        *at_options(edits))
    assert sim.dump() == expected
    assert sim.cycle == cycles


def test_history_is_kelvor_sims_rows(kelvor_sim):
    sim = kelvor.Simulation(seed=5, every=25)
    steer(sim, 300, [(100, "target", "Zuppel"), (150, "plague", None)])
    csv = kelvor_sim("--seed", "5", "--cycles", "300", "--every", "25", "--format", "csv",
                     *at_options([(100, "target", "Zuppel"), (150, "plague", None)])).stdout
    expected = pd.read_csv(io.BytesIO(csv), float_precision="round_trip")
    history = sim.history()
    assert list(history.columns) == list(expected.columns)
    assert len(history) == 13
    pd.testing.assert_frame_equal(history, expected, check_exact=True, check_dtype=False)


def test_read_outs_follow_the_last_row():
    sim = kelvor.Simulation(seed=2)
    sim.step(120)
    row = sim.history().iloc[-1]
    assert (sim.cycle, sim.population, sim.births) == (row.cycle, row.population, row.births)
    assert (sim.avg_fitness, sim.best_fitness) == (row.avg_fitness, row.best_fitness)
    assert sim.best_genome == row.best_genome
    critters = sim.critters()
    assert critters[sim.best]["fitness"] == sim.best_fitness
    assert np.argmax(critters["fitness"]) == sim.best


# A few hundred critters, and about 190,000, which critters() fills in pieces side by side.
@pytest.mark.parametrize("options, cycles", [
    ({"seed": 9, "target": 'say "hi"'}, 180),
    ({"seed": 4, "food": 200000}, 110),
])
def test_critters_hold_what_the_dump_says(options, cycles):
    sim = kelvor.Simulation(**options)
    sim.step(cycles)
    critters = sim.critters()
    dump = pd.read_csv(io.StringIO(sim.dump()), sep="\t", float_precision="round_trip",
                       dtype={"genome": str}, keep_default_na=False)
    assert len(critters) == len(dump) == sim.population
    assert critters.dtype["genome"].itemsize == max(1, dump["genome"].str.len().max())
    assert [g.decode("latin-1") for g in critters["genome"]] == list(dump["genome"])
    for field in ["fitness", "energy", "age", "dx", "dy", "left", "top", "width", "height"]:
        assert np.array_equal(critters[field], dump[field].to_numpy()), field
    colors = [f"#{c:06X}" for c in critters["color"]]
    assert colors == list(dump["color"])


def test_target_keeps_latin1_and_marks_the_rest():
    sim = kelvor.Simulation(seed=1, target="Grüße 😀")
    assert sim.target == "Grüße ?"
    sim.target = b"\xe9t\xe9"
    assert sim.target == "été"


# A bad argument, and the kelvor-sim options that say the same about the same value.
BAD_VALUES = [
    (lambda: kelvor.Simulation(seed=-1), ["--seed", "-1"]),
    (lambda: kelvor.Simulation(seed=2**32), ["--seed", str(2**32)]),
    (lambda: kelvor.Simulation(seed=1, tank=(0, -5)), ["--tank", "0x-5"]),
    (lambda: kelvor.Simulation(seed=1, tank="12by4"), ["--tank", "12by4"]),
    (lambda: kelvor.Simulation(seed=1).step(-3), ["--cycles", "-3"]),
    (lambda: kelvor.Simulation(seed=1, every=0), ["--every", "0"]),
    (lambda: kelvor.Simulation(seed=1, mutation=1.5), ["--mutation", "1.5"]),
    (lambda: kelvor.Simulation(seed=1, mutation=float("nan")), ["--mutation", "nan"]),
    (lambda: kelvor.Simulation(seed=1, birth_energy=0), ["--birth-energy", "0"]),
    (lambda: kelvor.Simulation(seed=1, survivors=0), ["--survivors", "0"]),
    (lambda: kelvor.Simulation(seed=1, survivors=2.0), ["--survivors", "2.0"]),
    (lambda: kelvor.Simulation(seed=1, case="upper"), ["--case", "upper"]),
]


@pytest.mark.parametrize("call, options", BAD_VALUES)
def test_bad_values_say_what_kelvor_sim_says(kelvor_sim, call, options):
    refused = kelvor_sim(*options, check=False)
    assert refused.returncode == 2
    message = refused.stderr.decode().strip().removeprefix("kelvor-sim: ")
    with pytest.raises(ValueError) as raised:
        call()
    assert str(raised.value) == message


@pytest.mark.parametrize("call", [
    lambda: kelvor.Simulation(seed="1"),
    lambda: kelvor.Simulation(seed=1.0),
    lambda: kelvor.Simulation(seed=True),
    lambda: kelvor.Simulation(seed=1, tank=5),
    lambda: kelvor.Simulation(seed=1, tank=(1, 2, 3)),
    lambda: kelvor.Simulation(seed=1, target=5),
    lambda: kelvor.Simulation(seed=1).step(1.5),
    lambda: kelvor.Simulation(seed=1).step(None),
    lambda: kelvor.Simulation(seed=1, mutation=[0.1]),
])
def test_wrong_types_raise_type_error(call):
    with pytest.raises(TypeError):
        call()


def test_a_bad_edit_leaves_the_run_as_it_was():
    sim = kelvor.Simulation(seed=4)
    sim.step(50)
    before = sim.dump()
    with pytest.raises(ValueError):
        sim.tank = (100, 0)
    assert sim.tank == (643, 344)
    sim.step(30)
    twin = kelvor.Simulation(seed=4)
    twin.step(80)
    assert sim.dump() == twin.dump() and before != sim.dump()


def test_ctrl_c_stops_a_long_step_and_leaves_the_run_whole():
    sim = kelvor.Simulation(seed=1, food=100000)
    timer = threading.Timer(1.0, os.kill, (os.getpid(), signal.SIGINT))
    timer.start()
    try:
        with pytest.raises(KeyboardInterrupt):
            sim.step(10**12)
    finally:
        timer.cancel()
    stopped_at = sim.cycle
    assert 0 < stopped_at < 10**12
    assert len(sim.history()) == stopped_at + 1
    twin = kelvor.Simulation(seed=1, food=100000)
    twin.step(stopped_at)
    assert sim.dump() == twin.dump()
    sim.step(3)
    twin.step(3)
    assert sim.dump() == twin.dump()


def test_stepping_lets_other_threads_run_and_refuses_a_second_caller():
    sim = kelvor.Simulation(seed=1, food=100000)
    sim.step(300)  # tens of thousands of critters: a cycle takes a while
    stepping = threading.Thread(target=sim.step, args=(200,))
    counted = 0
    refused = None
    stepping.start()
    started = time.monotonic()
    while stepping.is_alive() and time.monotonic() - started < 60:
        counted += 1
        if refused is None:
            try:
                sim.population
            except RuntimeError as error:
                refused = error
    stepping.join()
    assert counted > 1000
    assert refused is not None and "busy" in str(refused)
    assert sim.cycle == 500


def test_run_until_a_condition(kelvor_sweep):
    sim = kelvor.Simulation(seed=1, target="ab")
    assert sim.run_until("best=target", 10000)
    assert sim.best_genome == "ab"
    reached_at = sim.cycle
    again = kelvor.Simulation(seed=1, target="ab")
    assert again.run_until(lambda s: s.best_fitness == 2.0, 10000)
    assert again.cycle == reached_at
    assert not kelvor.Simulation(seed=1).run_until("avg>=17", 20)
    with pytest.raises(ValueError):
        sim.run_until("best=best", 5)


def test_save_and_load_run(kelvor_sim, tmp_path):
    sim = kelvor.Simulation(seed=21, target="kept", food="120", tank=(400, 300), survivors=3,
                            mutation=0.25)
    steer(sim, 150, [(40, "target", "kept run"), (90, "plague", None), (100, "tank", (200, 150))])
    path = tmp_path / "steered.kelvor-run"
    sim.save(path)
    loaded = kelvor.load_run(path)
    assert loaded.cycle == 150
    assert (loaded.survivors, loaded.mutation) == (3, 0.25)
    assert loaded.dump() == sim.dump()
    assert loaded.dump() == sim_dump(kelvor_sim, "--replay", str(path))
    loaded.step(20)
    sim.step(20)
    assert loaded.dump() == sim.dump()


def test_a_run_without_selection_saves_and_replays(kelvor_sim, tmp_path):
    edits = [(60, "target", "by chance"), (120, "plague", None)]
    sim = kelvor.Simulation(seed=11, selection=False)
    steer(sim, 200, edits)
    selected = kelvor.Simulation(seed=11)
    steer(selected, 200, edits)
    assert sim.dump() != selected.dump()  # so a file that lost the switch would replay otherwise
    path = tmp_path / "chance.kelvor-run"
    sim.save(path)
    assert sim_dump(kelvor_sim, "--replay", str(path)) == sim.dump()
    loaded = kelvor.load_run(path)
    assert loaded.dump() == sim.dump()
    loaded.step(20)
    sim.step(20)
    assert loaded.dump() == sim.dump()


def test_a_loaded_run_applies_its_later_events(kelvor_sim, tmp_path):
    sim = kelvor.Simulation(seed=8)
    steer(sim, 100, [(60, "plague", None)])
    path = tmp_path / "early.kelvor-run"
    sim.save(path)
    text = path.read_text().replace("cycles 100", "cycles 40")
    (tmp_path / "cut.kelvor-run").write_text(text)
    cut = kelvor.load_run(tmp_path / "cut.kelvor-run")
    assert cut.cycle == 40
    cut.step(60)
    assert cut.dump() == sim.dump()


def run_file(cycles, events):
    """A run file as the window writes one: seed 5, kept after cycles, with the events given."""
    return "".join(line + "\n" for line in [
        "kelvor-run 2", "seed 5", f"cycles {cycles}", 'target "Zuppel was wrong."', 'food "80"',
        "tank 643x344", *events, f"end {len(events)}"])


def saved_without_selection(cycles):
    def make(path):
        sim = kelvor.Simulation(seed=11, selection=False)
        sim.step(cycles)
        sim.save(path)
    return make


def written(cycles, *events):
    return lambda path: path.write_text(run_file(cycles, events))


# An event before cycle N is done once N - 1 cycles have run (the window's switch clicked
# then), so from cycle N - 1 on the run says what the coming cycle does.
SWITCHED = ("40 selection off", "90 selection on")


@pytest.mark.parametrize("make, steps, selection", [
    pytest.param(saved_without_selection(5), 0, False, id="made without, kept at 5"),
    pytest.param(saved_without_selection(0), 0, False, id="made without, kept at 0"),
    pytest.param(saved_without_selection(0), 3, False, id="made without, kept at 0, stepped"),
    pytest.param(written(0, "1 selection off"), 0, False, id="switched off before cycle 1"),
    pytest.param(written(20, *SWITCHED), 0, True, id="kept before the switch"),
    pytest.param(written(20, *SWITCHED), 18, True, id="stepped to cycle 38"),
    pytest.param(written(20, *SWITCHED), 19, False, id="stepped to cycle 39"),
    pytest.param(written(39, *SWITCHED), 0, False, id="kept at 39"),
    pytest.param(written(60, *SWITCHED), 0, False, id="kept between the switches"),
    pytest.param(written(60, *SWITCHED), 28, False, id="stepped to cycle 88"),
    pytest.param(written(60, *SWITCHED), 29, True, id="stepped to cycle 89"),
    pytest.param(written(20, *SWITCHED), 100, True, id="stepped past both"),
])
def test_selection_is_what_the_loaded_run_does_now(tmp_path, make, steps, selection):
    path = tmp_path / "switched.kelvor-run"
    make(path)
    loaded = kelvor.load_run(path)
    loaded.step(steps)
    assert loaded.selection is selection


def test_load_run_refuses_what_kelvor_sim_refuses(kelvor_sim, tmp_path):
    with pytest.raises(FileNotFoundError):
        kelvor.load_run(tmp_path / "missing.kelvor-run")
    bad = tmp_path / "bad.kelvor-run"
    bad.write_text("not a run\n")
    refused = kelvor_sim("--replay", str(bad), check=False)
    with pytest.raises(ValueError) as raised:
        kelvor.load_run(bad)
    assert str(raised.value) == refused.stderr.decode().strip().removeprefix("kelvor-sim: ")


def test_lineage_is_kelvor_sims(kelvor_sim):
    sim = kelvor.Simulation(seed=6, ancestry=True)
    sim.step(1500)
    jsonl = kelvor_sim("--seed", "6", "--cycles", "1500", "--every", "1500", "--lineage", "best",
                       "--format", "jsonl").stdout.decode()
    expected = pd.read_json(io.StringIO(jsonl), lines=True, dtype=False)
    expected = expected[expected["record"] == "lineage"].reset_index(drop=True)
    lineage = sim.lineage(sim.best)
    assert len(lineage) > 3
    for column in lineage.columns:
        assert list(lineage[column]) == list(expected[column]), column
    assert lineage["genome"].iloc[0] == "a"
    with pytest.raises(IndexError):
        sim.lineage(sim.population)
    with pytest.raises(ValueError):
        kelvor.Simulation(seed=6).lineage(0)
