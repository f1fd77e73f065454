#!/usr/bin/env python3
"""kelvor-sweep as a user runs it: every run is kelvor-sim's run of its seed and condition,
--until ends runs where kelvor-sim shows the condition first holds, bad command lines and
unwritable files stop it before any output, a run that fails is named, and a failed write and
a stop signal end it with whole rows.

    sweep_end_to_end.py KELVOR_SWEEP KELVOR_SIM
"""
import csv
import io
import json
import os
import resource
import signal
import subprocess
import sys
import tempfile
import time
import unittest

SWEEP = os.path.abspath(sys.argv.pop(1))
SIM = os.path.abspath(sys.argv.pop(1))


def run(program, *args, check=True, **kwargs):
    result = subprocess.run([program, *args], capture_output=True, timeout=600, **kwargs)
    if check and result.returncode != 0:
        raise AssertionError(f"{args}: exit {result.returncode}: {result.stderr!r}")
    return result


def csv_rows(data):
    return list(csv.reader(io.StringIO(data.decode("latin-1"), newline="")))


# What each --vary sets in kelvor-sim's terms.
SIM_OPTION = {"target": "--target", "food_text": "--food", "tank": "--tank", "cycles": "--cycles",
              "mutation": "--mutation", "birth_energy": "--birth-energy", "survivors": "--survivors",
              "case": "--case"}


def sim_arguments(header, row, common):
    """kelvor-sim's command line for the run a row of the sweep belongs to."""
    args = ["--seed", row[1], *common]
    for name, value in zip(header[2:], row[2:]):
        if name == "cycle":
            break
        if name == "selection":
            args += ["--no-selection"] if value == "off" else []
        else:
            args += [SIM_OPTION[name], value]
    return args


class SameAsKelvorSim(unittest.TestCase):
    COMMON = ["--cycles", "400", "--every", "40", "--at", "90:plague", "--at", "150:food=300",
              "--at", "200:target=Hey"]

    def check_runs(self, sweep_args, common, runs, until_cycles=None):
        """Runs the sweep of sweep_args and common, and each of its runs in kelvor-sim with
        common and the run's seed and condition (and the cycles it ran, for --until)."""
        out = run(SWEEP, *sweep_args, *common, "--format", "csv").stdout
        rows = csv_rows(out)
        header, body = rows[0], rows[1:]
        width = header.index("cycle")
        by_run = {}
        for row in body:
            by_run.setdefault(int(row[0]), []).append(row)
        self.assertEqual(sorted(by_run), list(range(1, runs + 1)), "every run, in order, once")
        self.assertEqual([int(r[0]) for r in body], sorted(int(r[0]) for r in body))
        for number, rows_of_run in by_run.items():
            args = sim_arguments(header, rows_of_run[0], common)
            if until_cycles is not None:
                args += ["--cycles", str(until_cycles[number])]
            expected = csv_rows(run(SIM, *args, "--format", "csv").stdout)
            self.assertEqual(expected[0], header[width:])
            self.assertEqual([r[width:] for r in rows_of_run], expected[1:], f"run {number}: {args}")
        return header, by_run

    def test_each_run_is_kelvor_sims_run(self):
        header, _ = self.check_runs(["--seeds", "3..5", "--vary", "food=40,$20",
                                     "--vary", "selection=on,off"], self.COMMON, 12)
        self.assertEqual(header[:4], ["run", "seed", "food_text", "selection"])

    def test_every_parameter_can_be_varied(self):
        header, by_run = self.check_runs(
            ["--runs", "2", "--base-seed", "40", "--vary", "target=a\\,b,Zuppel", "--vary",
             "tank=300x200,643x344", "--vary", "cycles=0,130"], ["--every", "30"], 16)
        self.assertEqual(header[:5], ["run", "seed", "target", "tank", "cycles"])
        self.assertEqual(by_run[1][0][2:5], ["a,b", "300x200", "0"])
        self.assertEqual([r[5] for r in by_run[2]], ["0"], "seed 41 of the first condition")
        self.assertEqual([r[5] for r in by_run[3]], ["0", "30", "60", "90", "120", "130"])

    def test_the_models_knobs_can_be_varied_and_the_measures_added(self):
        header, by_run = self.check_runs(
            ["--runs", "2", "--base-seed", "8", "--vary", "mutation=0.02,0.5", "--vary", "case=full,ignore",
             "--vary", "birth-energy=6", "--vary", "survivors=2"], [*self.COMMON, "--measures"], 8)
        self.assertEqual(header[:6], ["run", "seed", "mutation", "case", "birth_energy", "survivors"])
        self.assertEqual(header[-4:], ["distinct_genomes", "genome_entropy", "mean_length", "best_genome"])
        self.assertEqual(by_run[8][0][2:6], ["0.5", "ignore", "6.0", "2"])

    def test_the_cycle_of_an_event_can_be_varied(self):
        out = run(SWEEP, "--seeds", "4..4", "--cycles", "120", "--every", "120", "--vary", "at:plague=30,90",
                  "--format", "csv").stdout
        rows = csv_rows(out)
        self.assertEqual(rows[0][:3], ["run", "seed", "at_cycle"])
        for row in rows[1:]:
            expected = csv_rows(run(SIM, "--seed", "4", "--cycles", "120", "--every", "120", "--at",
                                    f"{row[2]}:plague", "--format", "csv").stdout)
            self.assertIn(row[3:], expected[1:], row)
        self.assertNotEqual(rows[2][3:], rows[4][3:], "the plague's cycle changes the run")

    def test_progress_is_one_refreshing_line_of_stderr_and_changes_no_output(self):
        args = ["--runs", "30", "--cycles", "200", "--every", "100", "--jobs", "3"]
        quiet = run(SWEEP, *args)
        self.assertEqual(quiet.stderr, b"", "none when standard error is no terminal")
        shown = run(SWEEP, *args, "--progress")
        self.assertEqual(shown.stdout, quiet.stdout)
        self.assertTrue(shown.stderr.startswith(b"\r\x1b[Kkelvor-sweep: 0 of 30 runs"), shown.stderr[:60])
        self.assertEqual(shown.stderr.count(b"\n"), 1, "one line, ended once")
        last = shown.stderr.rstrip(b"\n").split(b"\r\x1b[K")[-1].decode()
        self.assertRegex(last, r"^kelvor-sweep: 30 of 30 runs, [0-9.]+ runs/s$")
        self.assertEqual(run(SWEEP, *args, "--progress", "--no-progress").stderr, b"", "the last one holds")

    def test_until_ends_each_run_where_kelvor_sim_first_shows_it(self):
        folder = tempfile.TemporaryDirectory()
        summary = os.path.join(folder.name, "summary.jsonl")
        sweep_args = ["--seeds", "1..8", "--cycles", "2500", "--until", "best=target"]
        common = ["--target", "Hi", "--every", "1000"]
        run(SWEEP, *sweep_args, *common, "--summary", summary)
        with open(summary) as file:
            runs = [r for r in map(json.loads, file) if r["record"] == "run_summary"]
        ends = {r["run"]: r["cycles_run"] for r in runs}
        self.check_runs(sweep_args, common, 8, ends)
        reached = [r for r in runs if r["reached"]]
        self.assertGreater(len(reached), 2)
        for r in reached:
            rows = csv_rows(run(SIM, "--seed", str(r["seed"]), "--target", "Hi", "--cycles",
                                str(r["cycles_run"]), "--every", "1", "--format", "csv").stdout)
            genomes = [row[6] for row in rows[1:]]
            self.assertEqual(genomes[-1], "Hi")
            self.assertNotIn("Hi", genomes[:-1], "the first cycle it holds")
        for r in runs:
            if not r["reached"]:
                self.assertEqual(r["cycles_run"], 2500)


def no_repeated_keys(pairs):
    keys = [key for key, _ in pairs]
    if len(set(keys)) != len(keys):
        raise AssertionError(f"a record repeats a key: {keys}")
    return dict(pairs)


class OneNameAKey(unittest.TestCase):
    def test_no_record_or_header_repeats_a_key(self):
        """Every parameter varied, --until on: a JSON reader keeps only one of two equal keys,
        and a csv header with two equal names loses a column in most readers."""
        with tempfile.TemporaryDirectory() as folder:
            for kind in ("csv", "jsonl"):
                summary = os.path.join(folder, f"summary.{kind}")
                table = run(SWEEP, "--seeds", "1..2", "--vary", "target=ab,cd", "--vary", "food=80,90",
                            "--vary", "tank=300x200", "--vary", "selection=on,off",
                            "--vary", "cycles=20,30", "--until", "avg>=1", "--every", "10",
                            "--format", kind, "--summary", summary).stdout
                with open(summary, "rb") as file:
                    written = {"table": table, "summary": file.read()}
                for name, data in written.items():
                    with self.subTest(kind=kind, output=name):
                        if kind == "csv":
                            header = csv_rows(data)[0]
                            self.assertEqual(len(set(header)), len(header), header)
                            self.assertIn("cycles", header)
                        else:
                            records = [json.loads(line, object_pairs_hook=no_repeated_keys)
                                       for line in data.splitlines()]
                            self.assertTrue(records)
                            if name == "summary":
                                runs = [r for r in records if r["record"] == "run_summary"]
                                self.assertEqual({r["cycles"] for r in runs}, {20, 30})
                                self.assertTrue(all(r["cycles_run"] <= r["cycles"] for r in runs))


def usage_error(test, *args, cwd=None):
    result = run(SWEEP, *args, check=False, cwd=cwd)
    test.assertEqual(result.returncode, 2, args)
    test.assertEqual(result.stdout, b"", args)
    lines = result.stderr.decode().splitlines()
    test.assertEqual(len(lines), 1, result.stderr)
    test.assertTrue(lines[0].startswith("kelvor-sweep: "), lines[0])
    return lines[0]


class BadInput(unittest.TestCase):
    def test_an_experiment_file_is_its_options_and_the_command_line_overrides_it(self):
        study = {"seeds": "2..4", "cycles": 150, "every": 50, "vary": {"food": [40, "a,b"], "case": "full"},
                 "at": ["30:plague", "60:target=Hey"], "no-selection": False, "measures": True}
        same = ["--seeds", "2..4", "--cycles", "150", "--every", "50", "--vary", "food=40,a\\,b",
                "--vary", "case=full", "--at", "30:plague", "--at", "60:target=Hey", "--measures"]
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "study.json")
            with open(path, "w", encoding="utf-8") as file:
                json.dump(study, file)
            self.assertEqual(run(SWEEP, "--experiment", path).stdout, run(SWEEP, *same).stdout)
            # Each option the command line gives replaces the file's: a scalar, the seeds by
            # --runs, a varied parameter by its --vary and by the option that fixes it.
            overridden = run(SWEEP, f"--experiment={path}", "--cycles", "90", "--runs", "2",
                             "--vary", "case=ignore,half", "--food", "70").stdout
            expected = run(SWEEP, "--cycles", "90", "--every", "50", "--runs", "2", "--vary", "case=ignore,half",
                           "--at", "30:plague", "--at", "60:target=Hey", "--measures", "--food", "70").stdout
            self.assertEqual(overridden, expected)
            for content, names in [('{"runs": 2, "cyles": 3}', "unknown key 'cyles'"),
                                   ('{"runs": 2,', "not JSON"),
                                   ('[1, 2]', "one JSON object"),
                                   ('{"measures": "yes"}', "'measures' is a flag"),
                                   ('{"experiment": "other.json"}', "unknown key 'experiment'"),
                                   ('{"vary": ["food=1"]}', "vary must be an object")]:
                with self.subTest(content=content):
                    with open(path, "w", encoding="utf-8") as file:
                        file.write(content)
                    message = usage_error(self, "--experiment", path)
                    self.assertIn(names, message)
                    self.assertIn("study.json", message)
            self.assertIn("cannot read", usage_error(self, "--experiment", os.path.join(folder, "none.json")))

    def test_the_shards_in_order_are_the_whole_table(self):
        args = ["--runs", "5", "--vary", "food=40,80,$20", "--cycles", "120", "--every", "40",
                "--at", "50:plague"]
        for form in ("csv", "jsonl"):
            whole = run(SWEEP, *args, "--format", form).stdout.splitlines(keepends=True)
            parts = []
            for i in range(1, 5):
                lines = run(SWEEP, *args, "--format", form, "--shard", f"{i}/4",
                            "--jobs", str(i)).stdout.splitlines(keepends=True)
                if form == "csv":
                    self.assertEqual(lines[0], whole[0], "each shard has the header")
                    lines = lines[1:]
                parts.append(lines)
            self.assertTrue(all(parts), "every part has runs")
            self.assertEqual(whole[1 if form == "csv" else 0:], [line for part in parts for line in part], form)

    def test_bad_command_lines_are_one_line_and_status_2(self):
        cases = [
            (["--vary", "food="], "no values"),
            (["--vary", "food=40,,80"], "empty value"),
            (["--vary", "food"], "NAME=VALUE"),
            (["--vary", "colour=red"], "unknown --vary parameter 'colour'"),
            (["--vary", "tank=3by4"], "WIDTHxHEIGHT"),
            (["--seeds", "9..2"], "is empty"),
            (["--seeds", "1-9"], "FIRST..LAST"),
            (["--runs", "3", "--base-seed", "4294967294"], "past the last seed"),
            (["--jobs", "0"], "--jobs must be a whole number from 1"),
            (["--until", "best>=3"], "--until must be"),
            (["--summary", "out.tsv"], ".csv or .jsonl"),
            (["--seed", "3"], "unknown option '--seed'"),
        ]
        with tempfile.TemporaryDirectory() as folder:
            for args, names in cases:
                with self.subTest(args=args):
                    self.assertIn(names, usage_error(self, *args, "--plot", "x.svg", cwd=folder))
            self.assertEqual(os.listdir(folder), [], "no file is made for a bad command line")

    def test_an_unwritable_summary_or_chart_stops_before_any_output(self):
        with tempfile.TemporaryDirectory() as folder:
            kept = os.path.join(folder, "kept.csv")
            with open(kept, "w") as file:
                file.write("earlier results\n")
            missing = os.path.join(folder, "no", "such", "folder")
            line = usage_error(self, "--runs", "2", "--summary", os.path.join(missing, "s.csv"))
            self.assertIn("cannot write", line)
            self.assertIn("No such file or directory", line)
            # The summary could be opened, the chart not: the summary is left as it was, and a
            # new one is not left behind.
            usage_error(self, "--runs", "2", "--summary", kept, "--plot", os.path.join(missing, "c.svg"))
            usage_error(self, "--runs", "2", "--summary", os.path.join(folder, "new.csv"),
                        "--plot", os.path.join(missing, "c.svg"))
            with open(kept) as file:
                self.assertEqual(file.read(), "earlier results\n")
            self.assertEqual(sorted(os.listdir(folder)), ["kept.csv"])

    def test_what_would_have_no_effect_is_warned_of(self):
        result = run(SWEEP, "--runs", "1", "--vary", "food=80,1e3", "--vary", "cycles=3,4",
                     "--at", "5:plague", "--at", "4:food=9 ")
        self.assertEqual(result.stderr.decode().splitlines(), [
            "kelvor-sweep: warning: --at '5:plague' comes after the last cycle, 4, and never takes effect",
            "kelvor-sweep: warning: --at 4:food= '9 ' is not a whole number as the food edit reads it "
            "(digits only, or hexadecimal after $, x or 0x, up to 2147483647), so it means the default food, 80",
            "kelvor-sweep: warning: --vary food's '1e3' is not a whole number as the food edit reads it "
            "(digits only, or hexadecimal after $, x or 0x, up to 2147483647), so it means the default food, 80"])

    def test_help_and_version(self):
        self.assertIn(b"--vary NAME=V1,V2", run(SWEEP, "--help").stdout)
        self.assertRegex(run(SWEEP, "--version").stdout.decode(), r"^kelvor-sweep \d+\.\d+\.\d+\.\d+\n$")


def limit_memory():
    # Enough for runs at the default food; far too little for a population near the ceiling.
    resource.setrlimit(resource.RLIMIT_AS, (64 << 20, 64 << 20))


def sanitized():
    with open(SWEEP, "rb") as program:
        return b"__asan_init" in program.read()


class Failures(unittest.TestCase):
    @unittest.skipIf(sanitized(), "AddressSanitizer cannot start within a small address space")
    def test_a_run_that_fails_is_named_and_the_rest_are_kept(self):
        result = run(SWEEP, "--seeds", "1..2", "--vary", "food=80,2147483647,90", "--cycles", "150",
                     "--every", "150", "--jobs", "1", check=False, preexec_fn=limit_memory)
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stderr.decode().splitlines(), [
            "kelvor-sweep: run 3 (seed 1, food=2147483647) failed: out of memory",
            "kelvor-sweep: run 4 (seed 2, food=2147483647) failed: out of memory"])
        rows = csv_rows(result.stdout)
        self.assertEqual(sorted({r[0] for r in rows[1:]}), ["1", "2", "5", "6"])

    def test_a_failed_write_stops_it_with_one_line(self):
        with open("/dev/full", "wb") as full:
            result = subprocess.run([SWEEP, "--runs", "50", "--cycles", "200"], stdout=full,
                                    stderr=subprocess.PIPE, timeout=600)
        self.assertEqual(result.returncode, 1)
        self.assertEqual(result.stderr.decode(),
                         "kelvor-sweep: cannot write the output: No space left on device\n")

    def stop(self, args, signum, folder):
        """Starts a sweep writing a summary and a chart over earlier ones, stops it once it has
        begun writing, and gives its outputs."""
        summary, plot = os.path.join(folder, "s.csv"), os.path.join(folder, "p.svg")
        for path in (summary, plot):
            with open(path, "w") as file:
                file.write("earlier results\n")
        process = subprocess.Popen([SWEEP, *args, "--summary", summary, "--plot", plot],
                                   stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        first = os.read(process.stdout.fileno(), 1)  # it has begun writing
        time.sleep(0.3)
        process.send_signal(signum)
        out, err = process.communicate(timeout=120)
        with open(summary) as file:
            written = file.read()
        with open(plot) as file:
            chart = file.read()
        return process.returncode, err.decode(), csv_rows(first + out), written, chart

    def test_a_stop_signal_writes_every_run_begun_and_their_summary(self):
        """A scheduler's SIGTERM at a job's time limit, or ^C: the runs under way are finished,
        the summary and the chart describe them, and the status says which signal."""
        for signum in (signal.SIGTERM, signal.SIGINT):
            with self.subTest(signal=signum), tempfile.TemporaryDirectory() as folder:
                status, err, rows, summary, chart = self.stop(
                    ["--runs", "100000", "--cycles", "3000", "--every", "100", "--jobs", "2"],
                    signum, folder)
                self.assertEqual(status, 128 + signum, err)
                runs = {}
                for row in rows[1:]:
                    runs.setdefault(row[0], []).append(int(row[2]))
                self.assertTrue(runs)
                self.assertEqual(sorted(map(int, runs)), list(range(1, len(runs) + 1)))
                for cycles in runs.values():
                    self.assertEqual(cycles, list(range(0, 3001, 100)), "every run whole")
                self.assertEqual(err, f"kelvor-sweep: stopped after {len(runs)} of 100000 runs\n")
                self.assertEqual(summary.count("run_summary"), len(runs))
                table = csv_rows(summary.encode())
                conditions = [r for r in table if r[0] == "condition_summary"]
                self.assertEqual(len(conditions), 4)
                runs_at = table[0].index("runs")
                self.assertTrue(all(r[runs_at] == str(len(runs)) for r in conditions), conditions)
                self.assertTrue(chart.startswith("<?xml") and chart.rstrip().endswith("</svg>"))
                self.assertEqual(sorted(os.listdir(folder)), ["p.svg", "s.csv", "s.csv.meta.json"],
                                 "nothing left beside them")

    def test_a_stop_before_any_cycle_is_heard(self):
        """Runs of no cycles never reach a cycle's end: the stop is looked for between runs."""
        with tempfile.TemporaryDirectory() as folder:
            status, err, rows, summary, _ = self.stop(["--runs", "4000000000", "--cycles", "0"],
                                                       signal.SIGTERM, folder)
            self.assertEqual(status, 143, err)
            self.assertRegex(err, r"^kelvor-sweep: stopped after \d+ of 4000000000 runs\n$")
            self.assertEqual(len(rows) - 1, int(err.split()[3]))
            self.assertIn("condition_summary", summary)

    def test_a_killed_sweep_leaves_the_earlier_files(self):
        with tempfile.TemporaryDirectory() as folder:
            status, _, _, summary, chart = self.stop(["--runs", "100000", "--cycles", "3000"],
                                                     signal.SIGKILL, folder)
            self.assertEqual(status, -signal.SIGKILL)
            self.assertEqual((summary, chart), ("earlier results\n", "earlier results\n"))


def peak_kib(*args):
    """The most memory a sweep held, in KiB."""
    process = subprocess.Popen([SWEEP, *args], stdout=subprocess.DEVNULL)
    _, status, usage = os.wait4(process.pid, 0)
    if status != 0:
        raise AssertionError(f"{args}: status {status}")
    return usage.ru_maxrss


class Memory(unittest.TestCase):
    @unittest.skipIf(sanitized(), "the sanitizers' own memory hides the sweep's")
    def test_the_sweeps_memory_does_not_grow_with_its_runs(self):
        """Without a summary nothing is kept a run; a tenfold sweep once took 31 bytes a run
        more (4 MiB here)."""
        for extra in ([], ["--vary", "food=80,90", "--every", "1000"]):
            with self.subTest(extra=extra):
                few = peak_kib("--runs", "15000", "--cycles", "0", "--jobs", "2", *extra)
                many = peak_kib("--runs", "150000", "--cycles", "0", "--jobs", "2", *extra)
                self.assertLess(many - few, 1024, (few, many))


if __name__ == "__main__":
    unittest.main(verbosity=2)
