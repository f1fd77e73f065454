#!/usr/bin/env python3
"""kelvor-sweep --store: a sweep stopped by SIGTERM or SIGKILL part-way, alone or under mpirun,
goes on from its store and then writes the bytes (table, summary, chart) of a sweep never
stopped; a store that failed on the way loses nothing; a store of another sweep, or a file
that is no store, or a store without the chart's points for a --plot, is refused in one line; the stores of a sweep's shards merge into one that
serves the whole sweep, and parts that do not make one sweep are refused.

    sweep_store.py KELVOR_SWEEP [MPIEXEC]
"""
import os
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time
import unittest

from mpi_environment import mpi_environment

SWEEP = os.path.abspath(sys.argv.pop(1))
MPIEXEC = sys.argv.pop(1) if len(sys.argv) > 1 else None

# 48 runs of a size that takes a while, four conditions, events on the way, and a target of
# Latin-1 and control bytes that the store must hand back unchanged.
GRID = ["--seeds", "1..12", "--vary", "selection=on,off", "--vary", "target=Hi there,H\u00e9\\,\t\x04re",
        "--food", "700", "--cycles", "3000", "--every", "200", "--at", "2800:plague",
        "--measures", "--summary", "summary.jsonl", "--plot", "chart.svg", "--format", "jsonl",
        "--jobs", "2", "--no-progress"]
RUNS = 48


def launcher_of(ranks):
    return [MPIEXEC, "-np", str(ranks), "--oversubscribe"] if ranks > 1 else []


def sweep(folder, args, ranks=1, check=True):
    """Runs kelvor-sweep in folder, where its relative paths are: the same command line in
    another folder writes the same bytes."""
    result = subprocess.run([*launcher_of(ranks), SWEEP, *args], cwd=folder, capture_output=True,
                            timeout=600, env=mpi_environment() if ranks > 1 else None)
    if check and result.returncode != 0:
        raise AssertionError(f"{args}: exit {result.returncode}: {result.stderr.decode()}")
    return result


def read(path):
    with open(path, "rb") as file:
        return file.read()


def outputs(folder, result):
    with open(os.path.join(folder, "summary.jsonl"), "rb") as summary, \
            open(os.path.join(folder, "chart.svg"), "rb") as chart:
        return {"table": result.stdout, "summary": summary.read(), "chart": chart.read()}


def stored_runs(path):
    """The runs the store holds, read as any reader may while the sweep writes; 0 before the
    store is made."""
    if not os.path.exists(path):
        return 0
    try:
        with sqlite3.connect(f"file:{path}?mode=ro", uri=True, timeout=10) as store:
            return store.execute("SELECT count(*) FROM runs").fetchone()[0]
    except sqlite3.OperationalError:
        return 0  # the file is there, its tables not yet


def start_and_stop(folder, args, how, at_least, ranks=1):
    """Starts the sweep, waits until its store holds at_least runs, and stops it with how;
    returns the runs the store held then, which must be fewer than all for the test to mean
    anything."""
    sweep_process = subprocess.Popen([*launcher_of(ranks), SWEEP, *args], cwd=folder,
                                     stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                                     env=mpi_environment() if ranks > 1 else None)
    store = os.path.join(folder, "store.sqlite")
    while stored_runs(store) < at_least and sweep_process.poll() is None:
        time.sleep(0.01)
    if sweep_process.poll() is not None:
        raise AssertionError(f"the sweep ended before it was stopped: {sweep_process.stderr.read()}")
    sweep_process.send_signal(how)
    sweep_process.communicate(timeout=600)
    return stored_runs(store)


class Resume(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        whole = os.path.join(cls.folder.name, "whole")
        os.mkdir(whole)
        cls.args = [*GRID, "--store", "store.sqlite"]
        cls.whole = outputs(whole, sweep(whole, cls.args))
        cls.count = 0

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def fresh_folder(self):
        Resume.count += 1
        folder = os.path.join(self.folder.name, f"attempt{Resume.count}")
        os.mkdir(folder)
        return folder

    def assertSameAsWhole(self, got, how):
        for name, expected in self.whole.items():
            self.assertEqual(got[name], expected, f"the {name} differs {how}")

    def test_the_outputs_are_worth_comparing(self):
        self.assertEqual(self.whole["table"].count(b"\n"), RUNS * 16)
        self.assertTrue(b'"target":"H\\u00e9,\\u0009\\u0004re"' in self.whole["table"])
        self.assertGreater(self.whole["chart"].count(b"<polygon"), 3)
        with sqlite3.connect(os.path.join(self.folder.name, "whole", "store.sqlite")) as store:
            self.assertEqual(store.execute("PRAGMA journal_mode").fetchone()[0], "wal")
            self.assertEqual(store.execute("SELECT count(*) FROM runs").fetchone()[0], RUNS)
            self.assertEqual(store.execute("SELECT count(*) FROM conditions").fetchone()[0], 4)

    def test_a_stopped_sweep_goes_on_from_its_store(self):
        cases = [(signal.SIGKILL, 1, 1), (signal.SIGTERM, 1, 1)]
        if MPIEXEC:
            cases += [(signal.SIGTERM, 3, 1), (signal.SIGKILL, 1, 2)]
        for how, ranks, resumed_ranks in cases:
            with self.subTest(signal=how.name, ranks=ranks, resumed_ranks=resumed_ranks):
                folder = self.fresh_folder()
                held = start_and_stop(folder, self.args, how, at_least=5, ranks=ranks)
                self.assertGreaterEqual(held, 5)
                self.assertLess(held, RUNS, "stopped too late to show anything")
                resumed = sweep(folder, self.args, ranks=resumed_ranks)
                self.assertSameAsWhole(outputs(folder, resumed), f"after {how.name}")
                with sqlite3.connect(os.path.join(folder, "store.sqlite")) as store:
                    made = [row[0] for row in store.execute("SELECT runs FROM attempts ORDER BY attempt")]
                self.assertEqual(made, [held, RUNS - held], "the second made only what was missing")

    def test_a_complete_store_runs_nothing_and_a_reader_sees_the_table(self):
        folder = self.fresh_folder()
        shutil.copy(os.path.join(self.folder.name, "whole", "store.sqlite"), folder)
        again = sweep(folder, self.args)
        self.assertSameAsWhole(outputs(folder, again), "from a complete store")
        with sqlite3.connect(os.path.join(folder, "store.sqlite")) as store:
            self.assertEqual(store.execute("SELECT runs FROM attempts WHERE attempt = 2").fetchone()[0], 0)
            rows = store.execute("SELECT count(*), count(DISTINCT run) FROM statistics").fetchone()
            self.assertEqual(rows, (RUNS * 16, RUNS))
            genome = store.execute("SELECT best_genome FROM statistics WHERE target = ? "
                                   "ORDER BY cycle DESC LIMIT 1", ["H\u00e9,\t\x04re"]).fetchone()
            self.assertIsNotNone(genome, "the target column holds the text as typed")

    def test_a_failed_commit_loses_nothing(self):
        folder = self.fresh_folder()
        process = subprocess.Popen([SWEEP, *self.args], cwd=folder, stdout=subprocess.PIPE,
                                   stderr=subprocess.PIPE)
        store_path = os.path.join(folder, "store.sqlite")
        while stored_runs(store_path) < 3:
            time.sleep(0.01)
        # Another writer holds the store until the sweep has given up on it.
        blocker = sqlite3.connect(store_path, timeout=60, isolation_level=None)
        blocker.execute("BEGIN IMMEDIATE")
        out, err = process.communicate(timeout=600)
        held = blocker.execute("SELECT count(*) FROM runs").fetchone()[0]
        blocker.execute("ROLLBACK")
        blocker.close()
        self.assertEqual(process.returncode, 1, err)
        self.assertIn(b"go on without the store, which keeps the runs it had", err)
        self.assertEqual(err.count(b"\n"), 1, err)
        self.assertSameAsWhole(outputs(folder, subprocess.CompletedProcess([], 1, out, err)),
                               "when the store failed")
        self.assertLess(held, RUNS)
        resumed = sweep(folder, self.args)
        self.assertSameAsWhole(outputs(folder, resumed), "resumed after the store failed")

    def test_a_sweep_that_does_not_plot_keeps_no_chart_points_and_a_plot_is_refused(self):
        folder = self.fresh_folder()
        unplotted = [arg for arg in self.args if arg not in ("--plot", "chart.svg")]
        first = sweep(folder, unplotted)
        self.assertEqual(first.stdout, self.whole["table"])
        store_path = os.path.join(folder, "store.sqlite")
        with sqlite3.connect(store_path) as store:
            self.assertEqual(store.execute("SELECT count(*), count(curve) FROM runs").fetchone(), (RUNS, 0))
        before = read(store_path)
        plotted = sweep(folder, self.args, check=False)
        self.assertEqual(plotted.returncode, 2)
        self.assertEqual(plotted.stdout, b"")
        self.assertEqual(plotted.stderr.decode(),
                         "kelvor-sweep: the store 'store.sqlite' lacks the chart's points of 48 of its runs, "
                         "which were made without --plot: a --plot needs a store made with one\n")
        self.assertFalse(os.path.exists(os.path.join(folder, "chart.svg")))
        self.assertEqual(read(store_path), before)
        again = sweep(folder, unplotted)
        self.assertEqual(again.stdout, self.whole["table"])
        # The summary's first record names the command, which differs by its --plot.
        self.assertEqual(read(os.path.join(folder, "summary.jsonl")).split(b"\n")[1:],
                         self.whole["summary"].split(b"\n")[1:])

    def test_what_is_no_store_of_this_sweep_is_refused_in_one_line(self):
        folder = self.fresh_folder()
        shutil.copy(os.path.join(self.folder.name, "whole", "store.sqlite"), folder)
        with open(os.path.join(folder, "text.sqlite"), "w") as text:
            text.write("a plain text file\n")
        with sqlite3.connect(os.path.join(folder, "other.sqlite")) as other:
            other.execute("CREATE TABLE t (x)")
        changed = [arg.replace("3000", "3100") for arg in self.args]
        cases = [
            (changed, "'store.sqlite' holds another sweep: cycles is '3000' in the store, '3100' in this command"),
            ([*self.args[:-1], "text.sqlite"], "'text.sqlite' is not a kelvor-sweep store (file is not a database)"),
            ([*self.args[:-1], "other.sqlite"], "'other.sqlite' is not a kelvor-sweep store"),
            ([*self.args[:-1], "."], "the store '.': cannot"),
        ]
        for args, message in cases:
            with self.subTest(message=message):
                before = read(os.path.join(folder, args[-1])) if args[-1] != "." else None
                result = sweep(folder, args, check=False)
                self.assertEqual(result.returncode, 2)
                self.assertEqual(result.stdout, b"")
                self.assertIn(message, result.stderr.decode())
                self.assertEqual(result.stderr.count(b"\n"), 1, result.stderr)
                if before is not None:
                    self.assertEqual(read(os.path.join(folder, args[-1])), before)


class Merge(unittest.TestCase):
    # The shards' command: no summary nor chart, which need the whole sweep.
    SHARD = [arg for arg in GRID if arg not in ("--summary", "summary.jsonl", "--plot", "chart.svg")]

    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        cls.parts = []
        for shard in (1, 2, 3):
            part = f"part-{shard}.sqlite"
            sweep(cls.folder.name, [*cls.SHARD, "--shard", f"{shard}/3", "--store", part])
            cls.parts.append(part)
        whole = os.path.join(cls.folder.name, "whole")
        os.mkdir(whole)
        cls.args = [*GRID, "--store", "merged.sqlite"]
        cls.whole = outputs(whole, sweep(whole, cls.args))

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def test_merged_shards_serve_the_whole_sweep(self):
        sweep(self.folder.name, ["--merge", "merged.sqlite", *self.parts])
        served = sweep(self.folder.name, self.args)
        got = outputs(self.folder.name, served)
        for name, expected in self.whole.items():
            self.assertEqual(got[name], expected, f"the {name} differs")
        with sqlite3.connect(os.path.join(self.folder.name, "merged.sqlite")) as store:
            attempts = store.execute("SELECT shard, runs FROM attempts ORDER BY attempt").fetchall()
            self.assertEqual(attempts, [("1/3", 16), ("2/3", 16), ("3/3", 16), ("1/1", 0)])
            self.assertEqual(store.execute("SELECT value FROM sweep WHERE name = 'shard'").fetchone()[0], "1/1")

    def test_parts_that_make_no_one_sweep_are_refused(self):
        folder = self.folder.name
        sweep(folder, [*[a.replace("3000", "2800") for a in self.SHARD], "--shard", "2/3", "--store", "other.sqlite"])
        killed = os.path.join(folder, "unfinished")
        os.mkdir(killed)
        start_and_stop(killed, [*self.SHARD, "--shard", "1/1", "--store", "store.sqlite"],
                       signal.SIGKILL, at_least=1)
        with open(os.path.join(folder, "exists.sqlite"), "w") as there:
            there.write("mine\n")
        cases = [
            (["out1.sqlite", "part-1.sqlite", "other.sqlite", "part-3.sqlite"],
             "'other.sqlite' is a part of another sweep than 'part-1.sqlite': its cycles is '2800', the other's '3000'"),
            (["out2.sqlite", "part-1.sqlite", "part-2.sqlite", "part-2.sqlite"],
             "'part-2.sqlite' and 'part-2.sqlite' are both shard 2/3"),
            (["out3.sqlite", "part-1.sqlite", "part-3.sqlite"], "the parts lack shard 2/3 of the sweep"),
            (["out4.sqlite", "unfinished/store.sqlite"], "'unfinished/store.sqlite' holds "),
            (["exists.sqlite", *self.parts], "--merge makes a new store, and 'exists.sqlite' is there already"),
            (["out5.sqlite"], "--merge needs the shards' stores after 'out5.sqlite'"),
        ]
        for args, message in cases:
            with self.subTest(message=message):
                result = sweep(folder, ["--merge", *args], check=False)
                self.assertEqual(result.returncode, 2, result.stderr)
                self.assertIn(message, result.stderr.decode())
                self.assertEqual(result.stderr.count(b"\n"), 1, result.stderr)
                self.assertFalse(os.path.exists(os.path.join(folder, args[0])) and args[0] != "exists.sqlite")
        self.assertEqual(read(os.path.join(folder, "exists.sqlite")), b"mine\n")


if __name__ == "__main__":
    unittest.main(verbosity=2)
