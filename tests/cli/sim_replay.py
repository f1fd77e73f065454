#!/usr/bin/env python3
"""kelvor-sim --replay: a run file replays the schedule it holds, with every output option, and
a bad file is one line naming its line, with status 2 and nothing on standard output."""
import os
import subprocess
import sys
import tempfile
import unittest

SIM = sys.argv.pop(1)

# Texts with what the formats must quote or escape: a comma, quotes, a tab, a line break,
# Latin-1 and a character outside it.
TARGET = 'Zu, "ppel"\twas\nwr\u00f6ng \u20ac'
QUOTED = TARGET.replace('"', '\\"').replace("\t", "\\t").replace("\n", "\\n")
RUN = f"""kelvor-run 1
# kept by hand for this test
seed 77
cycles 150
target "Zuppel was wrong."
food "300"
tank 561x300
3 target "Zuppel"
3 food "1"
3 food "12"
3 food "120"
40 plague
41 tank 200x120
60 target "{QUOTED}"
90 food "$40"
120 plague
200 food "5000"
"""
SAME_OPTIONS = ["--seed", "77", "--target", "Zuppel was wrong.", "--food", "300",
                "--tank", "561x300", "--at", "3:target=Zuppel", "--at", "3:food=1",
                "--at", "3:food=12", "--at", "3:food=120", "--at", "40:plague", "--at", "41:tank=200x120",
                "--at", f"60:target={TARGET}", "--at", "90:food=$40", "--at", "120:plague",
                "--at", "200:food=5000"]


def run(*args):
    return subprocess.run([SIM, *args], capture_output=True, timeout=600)


class Replay(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.file = self.write("run.kelvor-run", RUN)

    def tearDown(self):
        self.folder.cleanup()

    def write(self, name, text):
        path = os.path.join(self.folder.name, name)
        with open(path, "wb") as f:
            f.write(text.encode() if isinstance(text, str) else text)
        return path

    def test_a_file_runs_as_its_schedule_given_as_options(self):
        outputs = [[], ["--every", "7"], ["--format", "csv"], ["--format", "jsonl", "--every", "30"],
                   ["--dump"], ["--lineage"], ["--lineage", "0", "--format", "jsonl"],
                   ["--no-selection", "--every", "50"]]
        for extra in outputs:
            replayed = run("--replay", self.file, *extra)
            given = run(*SAME_OPTIONS, "--cycles", "150", *extra)
            self.assertEqual(replayed.returncode, 0, replayed.stderr)
            self.assertEqual(replayed.stderr, b"", extra)  # the seed comes from the file
            self.assertEqual(replayed.stdout, given.stdout, extra)

    def test_the_chart_shows_the_files_events(self):
        replayed, given = (os.path.join(self.folder.name, n) for n in ("a.svg", "b.svg"))
        self.assertEqual(run("--replay", self.file, "--plot", replayed).returncode, 0)
        self.assertEqual(run(*SAME_OPTIONS, "--cycles", "150", "--plot", given).returncode, 0)
        with open(replayed, "rb") as a, open(given, "rb") as b:
            chart = a.read()
            self.assertEqual(chart, b.read())
        self.assertIn(b"plague", chart)

    def test_the_kept_count_of_cycles_unless_cycles_says_otherwise(self):
        rows = run("--replay", self.file, "--format", "csv", "--every", "1000").stdout.splitlines()
        self.assertEqual([r.split(b",")[0] for r in rows[1:]], [b"0", b"150"])
        # Longer: the event after the kept cycles takes effect at last.
        longer = run("--replay", self.file, "--cycles", "210", "--format", "csv").stdout
        self.assertEqual(longer, run(*SAME_OPTIONS, "--cycles", "210", "--format", "csv").stdout)
        self.assertIn(b",5000,", longer.splitlines()[-1])
        shorter = run("--cycles=10", "--replay", self.file).stdout
        self.assertEqual(shorter, run(*SAME_OPTIONS, "--cycles", "10").stdout)

    def test_a_bad_file_is_one_line_naming_the_line(self):
        head = RUN.split("3 target")[0]
        cases = {
            "header": ("kelvor-run 3\n", 1),
            "not a run": ("cycle,population\n0,1\n", 1),
            "seed": ("kelvor-run 1\nseed -5\n", 2),
            "cycle": (head + "3 plague\nthree plague\n", 9),
            "order": (head + "30 plague\n29 plague\n", 9),
            "kind": (head + "3 plauge\n", 8),
            "tank": (head + "3 tank 20x-1\n", 8),
            "escape": (head + '3 target "abc\\', 8),
            "hex escape": (head + '3 food "\\xG0"\n', 8),
            "truncated": ("kelvor-run 1\nseed 1\ncycles 5\n", 4),
            "binary": (b"kelvor-run 1\nseed 1\x00\n", 2),
            "cut in a line": (head + "3 tank 643x3", 8),
        }
        for name, (text, line) in cases.items():
            path = self.write(name, text)
            result = run("--replay", path, "--format", "csv")
            self.assertEqual(result.returncode, 2, name)
            self.assertEqual(result.stdout, b"", name)
            message = result.stderr.decode()
            self.assertEqual(message.count("\n"), 1, name)
            self.assertTrue(message.startswith(f"kelvor-sim: '{path}', line {line}: "),
                            f"{name}: {message!r}")

    def test_options_the_file_decides_are_refused(self):
        for option in (["--seed", "1"], ["--target", "x"], ["--food", "9"], ["--tank", "5x5"],
                       ["--at", "4:plague"]):
            result = run("--replay", self.file, *option)
            self.assertEqual(result.returncode, 2, option)
            self.assertEqual(result.stdout, b"")
            self.assertIn(option[0].encode() + b" cannot go with --replay", result.stderr)
        for bad in (["--replay", os.path.join(self.folder.name, "missing")], ["--replay", self.folder.name],
                    ["--replay"]):
            result = run(*bad)
            self.assertEqual((result.returncode, result.stdout), (2, b""), bad)
            self.assertEqual(result.stderr.count(b"\n"), 1, bad)

    def refused(self, path, reason):
        result = run("--replay", path)
        self.assertEqual((result.returncode, result.stdout), (2, b""), path)
        self.assertEqual(result.stderr.decode(), f"kelvor-sim: cannot read '{path}': {reason}\n")

    def test_what_is_no_run_file_is_refused_before_it_is_read(self):
        """A device or a pipe may never end, and a huge file would be read whole: both are
        refused at once, without reading."""
        fifo = os.path.join(self.folder.name, "fifo")
        os.mkfifo(fifo)
        for special in ("/dev/zero", "/dev/urandom", fifo, self.folder.name):
            self.refused(special, "not a regular file; a run file is one that kelvor saved")
        sparse = os.path.join(self.folder.name, "sparse")
        with open(sparse, "wb") as f:
            f.write(RUN.encode())
            f.truncate(2 << 30)
        self.refused(sparse, "larger than 64 MiB, far more than any run file")

    def test_an_output_that_is_the_run_file_is_refused(self):
        linked = os.path.join(self.folder.name, "linked")
        os.link(self.file, linked)
        for plot in (self.file, linked, os.path.join(self.folder.name, ".", "run.kelvor-run")):
            result = run("--replay", self.file, "--plot", plot)
            self.assertEqual((result.returncode, result.stdout), (2, b""), plot)
            self.assertIn(b"is the run file", result.stderr)
            self.assertEqual(result.stderr.count(b"\n"), 1)
        with open(self.file) as f:
            self.assertEqual(f.read(), RUN)

    def test_help_names_the_option(self):
        self.assertIn(b"--replay FILE", run("--help").stdout)


if __name__ == "__main__":
    unittest.main()
