#!/usr/bin/env python3
"""kelvor-sim as a user runs it: replay, the three formats, the ceiling and bad command lines."""
import csv
import io
import json
import subprocess
import sys
import unittest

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
        self.assertEqual(set(objects[0]), {"cycle", "population", "births", "food", "avg_fitness", "best_fitness", "best_genome"})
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


class BadCommandLines(unittest.TestCase):
    def test_each_is_one_line_on_stderr_with_status_2_and_no_output(self):
        for args in (["--nope"], ["--seed", "x"], ["--cycles"], ["--tank", "3x0"], ["--at", "1:boom"], ["--format", "xml"]):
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
