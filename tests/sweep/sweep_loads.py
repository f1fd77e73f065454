#!/usr/bin/env python3
"""Every output of kelvor-sweep loads unchanged into pandas and Python's csv and json modules:
the table in csv and jsonl, the summary in csv and jsonl. Genomes hold quotes and commas and
start with quotes; the food text of a condition looks like a number. The formats are checked
against each other: what a csv holds is what its jsonl records say."""
import csv
import io
import json
import os
import subprocess
import sys
import tempfile
import unittest

import pandas

SWEEP = sys.argv.pop(1)

# Genomes drift toward a target of quotes and commas; a food text of "080" must stay text.
ARGS = ["--seeds", "1..4", "--vary", "food=080,300", "--cycles", "900", "--every", "150",
        "--target", '","', "--at", '500:target=a,"b"', "--until", "avg>=1.4"]
STATS = ["cycle", "population", "births", "food", "avg_fitness", "best_fitness", "best_genome"]
TABLE = ["run", "seed", "food_text", *STATS]
RUN_FIELDS = ["run", "seed", "food_text", "cycles_run", "reached", "avg_fitness", "best_fitness",
              "population", "births"]
CONDITION_FIELDS = ["food_text", "measure", "runs", "n", "mean", "sd", "ci95_low", "ci95_high",
                    "median", "censored", "km_median", "km_ci95_low", "km_ci95_high"]
FLOATS = {"avg_fitness", "best_fitness", "mean", "sd", "ci95_low", "ci95_high", "median", "km_median",
          "km_ci95_low", "km_ci95_high"}
TEXT = {"best_genome": str, "food_text": str, "measure": str, "record": str}
AS_TEXT = dict(dtype=TEXT, keep_default_na=False, float_precision="round_trip")


def sweep(*args):
    return subprocess.run([SWEEP, *ARGS, *args], capture_output=True, timeout=600, check=True).stdout


class Loads(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        cls.out = {}
        for kind in ("csv", "jsonl"):
            path = os.path.join(cls.folder.name, f"summary.{kind}")
            cls.out[f"table.{kind}"] = sweep("--format", kind, "--summary", path)
            with open(path, "rb") as file:
                cls.out[f"summary.{kind}"] = file.read()

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def records(self, name):
        return [json.loads(line) for line in self.out[name].splitlines()]

    def test_genomes_worth_loading(self):
        genomes = {r["best_genome"] for r in self.records("table.jsonl")}
        self.assertTrue(any(g.startswith('"') for g in genomes), genomes)
        self.assertTrue(any("," in g and '"' in g for g in genomes), genomes)

    def test_table_csv_loads_as_its_jsonl_says(self):
        stats = self.records("table.jsonl")
        self.assertEqual({r["record"] for r in stats}, {"statistics"})
        text = self.out["table.csv"]
        by_module = list(csv.DictReader(io.StringIO(text.decode("latin-1"), newline="")))
        typed = pandas.read_csv(io.BytesIO(text), dtype=TEXT)
        exact = pandas.read_csv(io.BytesIO(text), **AS_TEXT)
        self.assertEqual(list(typed.columns), TABLE)
        self.assertEqual(len(typed), len(stats))
        self.assertEqual(len(by_module), len(stats))
        for column in TABLE:
            expected = [s[column] for s in stats]
            self.assertEqual(list(exact[column]), expected, column)
            self.assertEqual([type(expected[0])(r[column]) for r in by_module], expected, column)
            kind = "float64" if column in FLOATS else "object" if column in TEXT else "int64"
            self.assertEqual(str(typed[column].dtype), kind, column)
        self.assertEqual(sorted(set(typed["food_text"])), ["080", "300"])

    def test_table_jsonl_loads_into_pandas(self):
        frame = pandas.read_json(io.BytesIO(self.out["table.jsonl"]), lines=True, dtype=False,
                                 precise_float=True)
        self.assertEqual(list(frame.columns), ["record", *TABLE])
        # precise_float=True, as the README says: every float to its last bit.
        stats = self.records("table.jsonl")
        for column in FLOATS & set(TABLE):
            self.assertEqual(list(frame[column]), [s[column] for s in stats], column)
        self.assertEqual(frame["avg_fitness"].dtype, "float64")
        self.assertEqual(frame["population"].dtype, "int64")

    def test_summary_jsonl_splits_by_kind(self):
        provenance, *records = self.records("summary.jsonl")
        self.assertEqual(provenance["record"], "provenance")
        self.assertEqual(provenance["command"], [os.path.basename(SWEEP), *ARGS, "--format", "jsonl", "--summary",
                                                 os.path.join(self.folder.name, "summary.jsonl")])
        self.assertEqual(provenance["grid"], [{"parameter": "food", "column": "food_text", "values": ["080", "300"]}])
        self.assertEqual((provenance["seeds"], provenance["conditions"], provenance["runs"]),
                         ({"first": 1, "count": 4}, 2, 8))
        with open(os.path.join(self.folder.name, "summary.csv.meta.json"), encoding="utf-8") as file:
            sidecar = json.load(file)
        self.assertEqual(sidecar["command"][-1], os.path.join(self.folder.name, "summary.csv"))
        self.assertEqual({k: v for k, v in sidecar.items() if k != "command"},
                         {k: v for k, v in provenance.items() if k not in ("command", "record")})
        runs = [r for r in records if r["record"] == "run_summary"]
        conditions = [r for r in records if r["record"] == "condition_summary"]
        self.assertEqual(len(runs) + len(conditions), len(records))
        self.assertEqual([list(r)[1:] for r in runs], [RUN_FIELDS] * 8)
        self.assertEqual([list(r)[1:] for r in conditions], [CONDITION_FIELDS] * 10)
        self.assertTrue(all(isinstance(r["reached"], bool) for r in runs))
        frame = pandas.read_json(io.BytesIO(self.out["summary.jsonl"]), lines=True, dtype=False,
                                 precise_float=True)
        self.assertEqual(list(frame["record"].unique()), ["provenance", "run_summary", "condition_summary"])
        split = frame[frame["record"] == "condition_summary"]
        for column in ("mean", "sd", "ci95_low", "ci95_high"):
            want = [r[column] for r in conditions]
            got = list(split[column])
            for g, w in zip(got, want, strict=True):
                self.assertTrue(pandas.isna(g) if w is None else g == w, (column, g, w))
        self.assertEqual(split["mean"].dtype, "float64")
        self.assertEqual(list(split["measure"])[:5],
                         ["avg_fitness", "best_fitness", "population", "births", "until_cycle"])

    def test_the_until_cycle_counts_the_censored_runs_in_its_kaplan_meier_median(self):
        # Cut short, so that some runs of each condition never meet the condition.
        path = os.path.join(self.folder.name, "short.jsonl")
        sweep("--cycles", "520", "--seeds", "1..9", "--summary", path)
        with open(path, "rb") as file:
            records = [json.loads(line) for line in file.read().splitlines()]
        runs = [r for r in records if r["record"] == "run_summary"]
        until = [r for r in records if r["record"] == "condition_summary" and r["measure"] == "until_cycle"]
        self.assertTrue(any(not r["reached"] for r in runs) and any(r["reached"] for r in runs))
        self.assertTrue(any(r["km_median"] is not None for r in until))
        for condition in until:
            mine = [r for r in runs if r["food_text"] == condition["food_text"]]
            self.assertEqual(condition["censored"], sum(not r["reached"] for r in mine))
            self.assertEqual(condition["censored"], condition["runs"] - condition["n"])
            # The product-limit curve over the runs' own ends, met or not: its first step to a
            # half or below.
            survival, median = 1.0, None
            for cycle in sorted({r["cycles_run"] for r in mine if r["reached"]}):
                at_risk = sum(r["cycles_run"] >= cycle for r in mine)
                met = sum(r["cycles_run"] == cycle and r["reached"] for r in mine)
                survival *= 1 - met / at_risk
                if median is None and survival <= 0.5:
                    median = float(cycle)
            self.assertEqual(condition["km_median"], median, condition["food_text"])
        others = [r for r in records if r["record"] == "condition_summary" and r["measure"] != "until_cycle"]
        self.assertTrue(all(r["censored"] is None and r["km_median"] is None for r in others))

    def test_summary_csv_holds_what_the_jsonl_does(self):
        records = self.records("summary.jsonl")[1:]  # the provenance is in the csv's sidecar
        text = self.out["summary.csv"]
        by_module = list(csv.reader(io.StringIO(text.decode("latin-1"), newline="")))
        self.assertEqual(len(by_module) - 1, len(records))
        self.assertTrue(all(len(row) == len(by_module[0]) for row in by_module))
        frame = pandas.read_csv(io.BytesIO(text), dtype=TEXT, float_precision="round_trip")
        self.assertEqual(len(frame), len(records))
        for kind, fields in (("run_summary", RUN_FIELDS), ("condition_summary", CONDITION_FIELDS)):
            expected = [r for r in records if r["record"] == kind]
            # A kind's own columns are those it fills; a column that is empty for a kind
            # is the other kind's.
            part = frame[frame["record"] == kind].dropna(axis=1, how="all")
            present = [f for f in fields if any(r[f] is not None for r in expected)]
            self.assertEqual(list(part.columns), ["record", *present], kind)
            for column in present:
                got = list(part[column])
                want = [r[column] for r in expected]
                for g, w in zip(got, want, strict=True):
                    if w is None:
                        self.assertTrue(pandas.isna(g), (kind, column))
                    else:
                        self.assertEqual(g, w, (kind, column))
                if column in FLOATS:
                    self.assertEqual(part[column].dtype, "float64", column)
        # Read with pandas' nullable integers, the integer columns stay integers.
        exact = pandas.read_csv(io.BytesIO(text), dtype={**TEXT, "run": "Int64", "n": "Int64"})
        self.assertEqual(str(exact["run"].dtype), "Int64")
        self.assertEqual(list(exact["run"].dropna()), list(range(1, 9)))


if __name__ == "__main__":
    unittest.main(verbosity=2)
