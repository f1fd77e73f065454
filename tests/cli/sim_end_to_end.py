#!/usr/bin/env python3
"""kelvor-sim as a user runs it: replay, the three formats, the ceiling and bad command lines."""
import csv
import io
import json
import os
import subprocess
import sys
import tempfile
import unittest
import xml.dom.minidom

SIM = sys.argv.pop(1)


def run(*args, check=True):
    result = subprocess.run([SIM, *args], capture_output=True, timeout=600)
    if check and result.returncode != 0:
        raise AssertionError(f"{args}: exit {result.returncode}: {result.stderr!r}")
    return result


class Replay(unittest.TestCase):
    def test_same_seed_gives_the_same_bytes(self):
        first = run("--seed", "1", "--cycles", "400", "--dump").stdout
        second = run("--seed", "1", "--cycles", "400", "--dump").stdout
        self.assertEqual(first, second)
        lines = first.decode().splitlines()
        self.assertEqual(lines[0].split("\t"), "cycle index genome energy fitness age dx dy left top width height color".split())
        self.assertEqual(lines[1].split("\t")[:3], ["0", "0", "a"])
        self.assertEqual(lines[-1].split("\t")[0], "400")
        self.assertNotEqual(first, run("--seed", "2", "--cycles", "400", "--dump").stdout)

    def test_a_missing_seed_is_reported_and_replays(self):
        result = run("--cycles", "50", "--format", "csv")
        line = result.stderr.decode().strip()
        self.assertRegex(line, r"^seed: \d+$")
        again = run("--seed", line.split()[1], "--cycles", "50", "--format", "csv")
        self.assertEqual(result.stdout, again.stdout)


class Formats(unittest.TestCase):
    ARGS = ("--seed", "7", "--cycles", "120", "--every", "50", "--at", "60:target=a,\"b\"",
            "--at", "80:plague")

    def test_csv_parses_with_the_rows_asked_for(self):
        text = run(*self.ARGS, "--format", "csv").stdout.decode()
        rows = list(csv.DictReader(io.StringIO(text, newline="")))
        self.assertEqual([r["cycle"] for r in rows], ["0", "50", "100", "120"])
        self.assertEqual(rows[0]["best_genome"], "a")
        self.assertEqual(float(rows[0]["avg_fitness"]), 1.0)
        for r in rows:
            int(r["population"]), int(r["births"]), float(r["best_fitness"])
            self.assertEqual(r["food"], "80")

    def test_jsonl_is_one_object_a_line(self):
        lines = run(*self.ARGS, "--format", "jsonl").stdout.decode().splitlines()
        objects = [json.loads(line) for line in lines]
        self.assertEqual([o["cycle"] for o in objects], [0, 50, 100, 120])
        self.assertEqual(list(objects[0]), ["record", "cycle", "population", "births", "food", "avg_fitness", "best_fitness", "best_genome"])
        self.assertTrue(all(o["record"] == "statistics" for o in objects))
        # The target changed at cycle 60; the plague at 80 left at most five before it bred.
        self.assertLessEqual(objects[-1]["best_fitness"], len('a,"b"'))

    def test_table_matches_the_other_formats(self):
        table = run(*self.ARGS).stdout.decode().splitlines()
        objects = [json.loads(l) for l in run(*self.ARGS, "--format", "jsonl").stdout.decode().splitlines()]
        self.assertEqual(table[0].split(), ["cycle", "population", "births", "food", "avg_fitness", "best_fitness", "best_genome"])
        for line, o in zip(table[1:], objects, strict=True):
            cells = line.split(None, 6)
            self.assertEqual(int(cells[1]), o["population"])
            self.assertEqual(cells[4], f"{o['avg_fitness']:.2f}")


class Ceiling(unittest.TestCase):
    def test_the_population_never_passes_a_million(self):
        rows = [json.loads(l) for l in run("--seed", "3", "--food", "2147483647", "--cycles", "150", "--every", "10", "--format", "jsonl").stdout.decode().splitlines()]
        self.assertTrue(all(r["population"] <= 1_000_000 for r in rows))
        self.assertGreater(max(r["population"] for r in rows), 900_000)


class Experiments(unittest.TestCase):
    ARGS = ("--seed", "11", "--cycles", "600", "--at", "300:plague", "--at", "400:target=Hello")

    def test_asking_for_nothing_changes_nothing(self):
        plain = run(*self.ARGS, "--dump").stdout
        with tempfile.TemporaryDirectory() as folder:
            plotted = run(*self.ARGS, "--dump", "--plot", os.path.join(folder, "run.svg")).stdout
        self.assertEqual(plain, plotted)
        rows = run(*self.ARGS, "--every", "100", "--format", "jsonl").stdout
        with_lineage = run(*self.ARGS, "--every", "100", "--format", "jsonl", "--lineage").stdout
        self.assertTrue(with_lineage.startswith(rows))

    def test_without_selection_the_same_seed_runs_apart(self):
        selected = [json.loads(l) for l in run("--seed", "11", "--cycles", "3000", "--every", "3000", "--format", "jsonl").stdout.splitlines()]
        chance = [json.loads(l) for l in run("--seed", "11", "--cycles", "3000", "--every", "3000", "--format", "jsonl", "--no-selection").stdout.splitlines()]
        self.assertEqual(selected[0], chance[0])
        self.assertGreater(selected[-1]["avg_fitness"], chance[-1]["avg_fitness"] + 2)

    def test_lineage_runs_from_the_seed_to_the_critter(self):
        lines = run(*self.ARGS, "--every", "600", "--format", "jsonl", "--lineage", "2").stdout.decode().splitlines()
        records = [json.loads(l) for l in lines]
        self.assertEqual({r["record"] for r in records[:2]}, {"statistics"})
        steps = [r for r in records if r["record"] == "lineage"]
        self.assertEqual(records[-len(steps):], steps, "the lineage after the statistics")
        self.assertEqual(steps[0]["genome"], "a")
        self.assertEqual([s["step"] for s in steps], list(range(len(steps))))
        self.assertTrue(all(s["lineage_of"] == 2 for s in steps))
        for s in steps:
            self.assertEqual(len(s["marks"]), len(s["target_aligned"]))
            self.assertEqual(s["target_aligned"].replace("-", ""), "Hello")
            self.assertEqual(s["genome_aligned"].replace("-", ""), s["genome"].replace("-", ""))
        table = run(*self.ARGS, "--lineage").stdout.decode()
        self.assertIn("lineage of critter", table)
        self.assertNotIn("\033[", table, "colour only on a terminal")
        self.assertEqual(run(*self.ARGS, "--lineage", "99999", check=False).returncode, 1)

    def test_the_chart_is_svg_with_its_series(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "run.svg")
            run(*self.ARGS, "--plot", path)
            svg = xml.dom.minidom.parse(path).documentElement
        self.assertEqual(svg.tagName, "svg")
        groups = {g.getAttribute("id"): g for g in svg.getElementsByTagName("g")}
        def points(series):
            text = groups[series].getElementsByTagName("polyline")[0].getAttribute("points")
            return [tuple(map(float, p.split(","))) for p in text.split()]
        # A point a cycle: 600 cycles are fewer than the chart is wide.
        for series in ("average-fitness", "best-fitness", "population"):
            self.assertGreaterEqual(len(points(series)), 601, series)
        # The guide is level but for one step, where the target became "Hello".
        guide = points("target-length")
        steps = [(a, b) for a, b in zip(guide, guide[1:]) if a[0] == b[0] and a[1] != b[1]]
        self.assertEqual(len(steps), 1)
        self.assertTrue(all(a[1] == b[1] for a, b in zip(guide, guide[1:]) if a[0] != b[0]))
        labels = [t.firstChild.data for t in groups["events"].getElementsByTagName("text")]
        self.assertEqual(labels, ["plague", "target=Hello"])
        self.assertIn("seed 11", svg.getElementsByTagName("title")[0].firstChild.data)
        bad = run(*self.ARGS, "--plot", "/nonexistent/folder/run.svg", check=False)
        self.assertEqual(bad.returncode, 1)
        self.assertEqual(bad.stdout, b"")
        self.assertTrue(bad.stderr.startswith(b"kelvor-sim: cannot write"))


class BadCommandLines(unittest.TestCase):
    def test_each_is_one_line_on_stderr_with_status_2_and_no_output(self):
        for args in (["--nope"], ["--seed", "x"], ["--cycles"], ["--tank", "3x0"], ["--at", "1:boom"], ["--format", "xml"],
                     ["--lineage", "--format", "csv"], ["--lineage=x"], ["--plot"]):
            result = run(*args, check=False)
            self.assertEqual(result.returncode, 2, args)
            self.assertEqual(result.stdout, b"", args)
            lines = result.stderr.decode().splitlines()
            self.assertEqual(len(lines), 1, args)
            self.assertTrue(lines[0].startswith("kelvor-sim: "), lines)

    def test_help_and_version(self):
        self.assertIn(b"--seed", run("--help").stdout)
        self.assertEqual(run("--version").stdout, b"kelvor-sim 1.0.0.0\n")


if __name__ == "__main__":
    unittest.main(verbosity=2)
