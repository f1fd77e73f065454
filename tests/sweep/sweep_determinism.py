#!/usr/bin/env python3
"""kelvor-sweep writes the same bytes however it is spread: one thread, eight, and four MPI
ranks under mpirun, each with the table, both summaries and the chart compared byte for byte.

    sweep_determinism.py KELVOR_SWEEP MPIEXEC
"""
import csv
import io
import json
import os
import subprocess
import sys
import tempfile
import unittest

from mpi_environment import mpi_environment

SWEEP = sys.argv.pop(1)
MPIEXEC = sys.argv.pop(1)

# 48 short runs, four conditions, some of them ended early by --until, events on the way. A
# target of Latin-1 and control bytes (a comma, end of file, a line break) must reach the
# table through mpirun's forwarding unchanged.
GRID = ["--seeds", "1..12", "--vary", "food=40,160", "--vary", "target=Hi there,H\u00e9\\,\t\x04\r\nre",
        "--cycles", "300", "--every", "25", "--until", "avg>=1.2",
        "--at", "120:plague", "--at", "200:food=90"]


def sweep(folder, name, launcher=(), extra=(), env=None):
    """The sweep's outputs, as bytes: standard output, the two summaries and the chart."""
    outputs = {}
    for summary in ("csv", "jsonl"):
        path = os.path.join(folder, f"{name}.{summary}")
        plot = os.path.join(folder, f"{name}-{summary}.svg")
        result = subprocess.run([*launcher, SWEEP, *GRID, *extra, "--summary", path, "--plot", plot,
                                 "--format", summary], capture_output=True, timeout=600, env=env)
        if result.returncode != 0:
            raise AssertionError(f"{name} failed with {result.returncode}: {result.stderr.decode()}")
        with open(path, "rb") as file:
            outputs[f"summary.{summary}"] = file.read()
        with open(plot, "rb") as file:
            outputs[f"plot-{summary}"] = file.read()
        outputs[f"table.{summary}"] = result.stdout
    return outputs


class Determinism(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        cls.alone = sweep(cls.folder.name, "jobs1", extra=["--jobs", "1"])

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def assertSameOutputs(self, other, how):
        self.assertEqual(sorted(other), sorted(self.alone))
        for name, expected in self.alone.items():
            got = other[name]
            if name == "summary.jsonl":
                # The provenance names the command, which differs as asked; all else is the same.
                first, got = got.split(b"\n", 1)
                first_expected, expected = expected.split(b"\n", 1)
                self.assertEqual(*({k: v for k, v in json.loads(line).items() if k != "command"}
                                   for line in (first, first_expected)), how)
            self.assertEqual(got, expected, f"{name} differs {how}")

    def test_the_outputs_are_worth_comparing(self):
        table = list(csv.reader(io.StringIO(self.alone["table.csv"].decode("latin-1"), newline="")))
        self.assertEqual({row[0] for row in table[1:]}, {str(run) for run in range(1, 49)})
        self.assertIn(b'"H\xe9,\t\x04\r\nre"', self.alone["table.csv"])
        summary = self.alone["summary.csv"].decode("latin-1")
        self.assertIn(",true,", summary)
        self.assertIn(",false,", summary)
        self.assertGreater(self.alone["plot-csv"].count(b"<polygon"), 3)

    def test_eight_threads(self):
        self.assertSameOutputs(sweep(self.folder.name, "jobs8", extra=["--jobs", "8"]), "with --jobs 8")

    def test_four_mpi_ranks(self):
        launcher = [MPIEXEC, "-np", "4", "--oversubscribe"]
        self.assertSameOutputs(sweep(self.folder.name, "mpi4", launcher, env=mpi_environment()),
                               "under mpirun -np 4")
        self.assertSameOutputs(sweep(self.folder.name, "mpi4x3", launcher, ["--jobs", "3"],
                                     env=mpi_environment()),
                               "under mpirun -np 4 with --jobs 3")


if __name__ == "__main__":
    unittest.main(verbosity=2)
