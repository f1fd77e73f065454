"""kelvor.sweep() against kelvor-sweep: the same table and summary, exactly."""

import io
import json
import os
import signal
import threading

import pandas as pd
import pytest

import kelvor

# Genomes drift toward quotes and commas; a food text of "080" must stay text; one varied
# parameter is a comma-holding target; runs end early on a condition.
CALL = dict(seeds=range(1, 4), vary={"food": ["080", 300], "target": ['","', "a,b"]},
            cycles=400, every=100, until="avg>=1.4", at=['200:plague'])
OPTIONS = ["--seeds", "1..3", "--vary", "food=080,300", "--vary", 'target="\\,",a\\,b',
           "--cycles", "400", "--every", "100", "--until", "avg>=1.4", "--at", "200:plague"]


def records(jsonl, drop_kind):
    rows = [json.loads(line) for line in jsonl.splitlines()]
    if drop_kind:
        for row in rows:
            del row["record"]
    return rows


def test_knobs_are_kelvor_sweeps(kelvor_sweep):
    table = kelvor.sweep(runs=2, vary={"mutation": [0.05, 0.5]}, survivors=2, case="ignore",
                         birth_energy=8.0, cycles=200, every=50, at=[(100, "plague")])
    done = kelvor_sweep("--runs", "2", "--vary", "mutation=0.05,0.5", "--survivors", "2",
                        "--case", "ignore", "--birth-energy", "8.0", "--cycles", "200",
                        "--every", "50", "--at", "100:plague", "--format", "jsonl")
    assert table.to_dict("records") == records(done.stdout, True)
    assert "mutation" in table.columns


def test_table_and_summary_are_kelvor_sweeps(kelvor_sweep, tmp_path):
    table, summary = kelvor.sweep(**CALL, summary=True)
    summary_file = tmp_path / "summary.jsonl"
    done = kelvor_sweep(*OPTIONS, "--format", "jsonl", "--summary", str(summary_file))
    assert table.to_dict("records") == records(done.stdout, True)
    expected = records(summary_file.read_bytes(), False)
    assert {r["record"] for r in expected} >= {"run_summary", "condition_summary"}
    assert list(summary.columns) == list(dict.fromkeys(k for r in expected for k in r))
    got = summary.astype(object).where(summary.notna(), None).to_dict("records")
    # A provenance record names the command line the sweep was given: here the options
    # kelvor.sweep() made, without the outputs' own.
    for record in got + expected:
        if record["record"] == "provenance":
            assert record.pop("command")[0] == "kelvor-sweep"
            record["command"] = None
    assert got == [{k: r.get(k) for k in summary.columns} for r in expected]
    expected_csv = pd.read_csv(io.BytesIO(kelvor_sweep(*OPTIONS).stdout),
                               dtype={"best_genome": str, "food_text": str, "target": str},
                               keep_default_na=False, float_precision="round_trip")
    assert list(table.columns) == list(expected_csv.columns)
    pd.testing.assert_frame_equal(table, expected_csv, check_exact=True, check_dtype=False)
    assert set(table["food_text"]) == {"080", "300"}
    assert set(table["target"]) == {'","', "a,b"}


# A bad argument, and the kelvor-sweep options that say the same of the same value.
BAD_VALUES = [
    (dict(seeds=range(5, 5)), ["--seeds", "5..4"]),
    (dict(seeds="1-4"), ["--seeds", "1-4"]),
    (dict(jobs=0), ["--jobs", "0"]),
    (dict(vary={"colour": ["red"]}), ["--vary", "colour=red"]),
    (dict(vary={"food": [40]}, food=80), ["--vary", "food=40", "--food", "80"]),
    (dict(until="best>3"), ["--until", "best>3"]),
    (dict(tank=(0, 3)), ["--tank", "0x3"]),
    (dict(mutation=2.0), ["--mutation", "2.0"]),
    (dict(vary={"survivors": [0]}), ["--vary", "survivors=0"]),
]


@pytest.mark.parametrize("call, options", BAD_VALUES)
def test_bad_values_say_what_kelvor_sweep_says(kelvor_sweep, call, options):
    refused = kelvor_sweep(*options, check=False)
    assert refused.returncode == 2
    message = refused.stderr.decode().strip().removeprefix("kelvor-sweep: ")
    with pytest.raises(ValueError) as raised:
        kelvor.sweep(**call)
    assert str(raised.value) == message


@pytest.mark.parametrize("call", [
    dict(runs="3"), dict(cycles=2.5), dict(seeds=[1, 2]), dict(seeds=range(1, 9, 2)),
    dict(vary=["food"]), dict(tank=7), dict(jobs=True),
])
def test_wrong_types_raise_type_error(call):
    with pytest.raises(TypeError):
        kelvor.sweep(**call)


def test_ctrl_c_stops_a_sweep_and_the_next_runs_whole():
    timer = threading.Timer(1.0, os.kill, (os.getpid(), signal.SIGINT))
    timer.start()
    try:
        with pytest.raises(KeyboardInterrupt):
            # As kelvor-sweep does, a stop lets the runs under way finish: short ones here.
            kelvor.sweep(runs=40, cycles=600, every=600, food=20000, jobs=2)
    finally:
        timer.cancel()
    table = kelvor.sweep(runs=3, cycles=50, every=25, jobs=2)
    assert list(table["run"]) == [1, 1, 1, 2, 2, 2, 3, 3, 3]
    assert list(table["cycle"]) == [0, 25, 50] * 3


def test_sweeping_lets_other_threads_run():
    counted = 0
    sweeping = threading.Thread(target=kelvor.sweep,
                                kwargs=dict(runs=2, cycles=400, food=30000, jobs=2))
    sweeping.start()
    while sweeping.is_alive():
        counted += 1
    sweeping.join()
    assert counted > 1000


STORED = dict(runs=12, cycles=1500, every=500, food=2000, vary={"selection": [True, False]},
              jobs=2)
STORED_OPTIONS = ["--runs", "12", "--cycles", "1500", "--every", "500", "--food", "2000",
                  "--vary", "selection=on,off", "--jobs", "2"]


def stored_runs(path):
    import sqlite3
    try:
        with sqlite3.connect(f"file:{path}?mode=ro", uri=True, timeout=10) as store:
            return store.execute("SELECT count(*) FROM runs").fetchone()[0]
    except sqlite3.OperationalError:
        return 0


def test_a_stopped_sweep_goes_on_from_its_store_to_the_same_frame(tmp_path):
    store = tmp_path / "study.sqlite"
    whole, whole_summary = kelvor.sweep(**STORED, summary=True)

    def interrupt_once_some_are_stored():
        while stored_runs(store) < 3:
            threading.Event().wait(0.01)
        os.kill(os.getpid(), signal.SIGINT)

    watcher = threading.Thread(target=interrupt_once_some_are_stored)
    watcher.start()
    with pytest.raises(KeyboardInterrupt):
        kelvor.sweep(**STORED, store=store)
    watcher.join()
    held = stored_runs(store)
    assert 3 <= held < 24
    table, summary = kelvor.sweep(**STORED, store=store, summary=True)
    pd.testing.assert_frame_equal(table, whole, check_exact=True)
    pd.testing.assert_frame_equal(summary.drop(columns="command"),
                                  whole_summary.drop(columns="command"), check_exact=True)
    import sqlite3
    with sqlite3.connect(store) as db:
        assert [r[0] for r in db.execute("SELECT runs FROM attempts")] == [held, 24 - held]


def test_kelvor_sweeps_store_serves_the_same_sweep_and_refuses_another(kelvor_sweep, tmp_path):
    store = tmp_path / "study.sqlite"
    kelvor_sweep(*STORED_OPTIONS, "--store", str(store))
    served = kelvor.sweep(**STORED, store=str(store))
    pd.testing.assert_frame_equal(served, kelvor.sweep(**STORED), check_exact=True)
    import sqlite3
    with sqlite3.connect(store) as db:
        assert [r[0] for r in db.execute("SELECT runs FROM attempts")] == [24, 0]
        frame = pd.read_sql("SELECT * FROM statistics", db)
    pd.testing.assert_frame_equal(frame, served,
                                  check_exact=True, check_dtype=False)
    with pytest.raises(RuntimeError, match="holds another sweep: cycles is '1500' in the store, "
                                           "'1600' in this command"):
        kelvor.sweep(**{**STORED, "cycles": 1600}, store=store)
