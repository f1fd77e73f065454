#!/usr/bin/env python3
"""Every output of kelvor-sim loads unchanged into pandas and Python's csv and json modules, with
its float columns typed as floats, also where genomes hold quotes and commas and start with a
quote. The formats are checked against each other: the csv rows are the jsonl records, the dump
has one row for each critter the statistics count and its best genome is theirs."""
import csv
import io
import json
import subprocess
import sys
import unittest

import numpy
import pandas

SIM = sys.argv.pop(1)

# Genomes drift toward the target; at a target of quotes and commas they soon hold them, and
# many start with a quote. Events change the target midway and put a newline, a tab and Latin-1
# into the lineage's target.
RUNS = {
    "quotes": ["--seed", "5", "--cycles", "1500", "--target", '"', "--at", '700:target=",",'],
    "events": ["--seed", "7", "--cycles", "900", "--at", '60:target=a,"b"', "--at", "80:plague",
               "--at", '200:target="', "--at", "300:food=500", "--at", "400:tank=100x80",
               "--at", '450:target=,x"y" \n\t\u00e9'],
}
STATS = ["cycle", "population", "births", "food", "avg_fitness", "best_fitness", "best_genome"]
DUMP = "cycle index genome energy fitness age dx dy left top width height color".split()
FLOATS = {"avg_fitness", "best_fitness", "energy", "fitness"}
# Genomes are text: a genome such as "NA" or "12" must not become a missing value or a number.
# pandas' own float reader may miss the last bit; its round-trip reader reads every value back.
AS_TEXT = dict(dtype={"best_genome": str, "genome": str, "color": str}, keep_default_na=False,
               float_precision="round_trip")


def run(*args):
    result = subprocess.run([SIM, *args], capture_output=True, timeout=600, check=True)
    return result.stdout


class Loads(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.out = {}
        for name, args in RUNS.items():
            cls.out[name] = {
                "csv": run(*args, "--format", "csv"),
                "jsonl": run(*args, "--format", "jsonl", "--lineage"),
                "dump": run(*args, "--dump"),
            }

    def records(self, name, kind):
        records = [json.loads(line) for line in self.out[name]["jsonl"].splitlines()]
        self.assertTrue(all(r["record"] in ("statistics", "lineage") for r in records))
        return [r for r in records if r["record"] == kind]

    def test_quote_bearing_genomes_are_there_to_load(self):
        genomes = {g for name in RUNS for g in pandas.read_csv(io.BytesIO(self.out[name]["dump"]), sep="\t", **AS_TEXT)["genome"]}
        self.assertTrue(any(g.startswith('"') for g in genomes))
        self.assertTrue(any("," in g and '"' in g for g in genomes))

    def test_csv_loads_as_the_jsonl_says(self):
        for name in RUNS:
            stats = self.records(name, "statistics")
            text = self.out[name]["csv"]
            by_module = list(csv.DictReader(io.StringIO(text.decode("ascii"), newline="")))
            typed = pandas.read_csv(io.BytesIO(text))
            as_text = pandas.read_csv(io.BytesIO(text), **AS_TEXT)
            self.assertEqual(list(typed.columns), STATS)
            self.assertEqual(len(by_module), len(stats), name)
            self.assertEqual(len(typed), len(stats), name)
            for column in STATS:
                expected = [s[column] for s in stats]
                self.assertEqual(list(as_text[column]), expected, (name, column))
                self.assertEqual([type(expected[0])(r[column]) for r in by_module], expected, (name, column))
                if column in FLOATS:
                    self.assertEqual(typed[column].dtype, "float64", column)
                    self.assertTrue(all(isinstance(v, float) for v in expected), column)
                elif column != "best_genome":
                    self.assertEqual(typed[column].dtype, "int64", column)
                    self.assertTrue(all(isinstance(v, int) for v in expected), column)

    def test_dump_loads_a_row_for_each_critter(self):
        for name in RUNS:
            stats = self.records(name, "statistics")
            text = self.out[name]["dump"]
            by_module = list(csv.reader(io.StringIO(text.decode("ascii"), newline=""), delimiter="\t"))
            typed = pandas.read_csv(io.BytesIO(text), sep="\t")
            as_text = pandas.read_csv(io.BytesIO(text), sep="\t", **AS_TEXT)
            self.assertEqual(by_module[0], DUMP)
            self.assertEqual(list(typed.columns), DUMP)
            self.assertEqual(sum(s["population"] for s in stats), len(typed), name)
            self.assertEqual(len(by_module) - 1, len(typed), name)
            for column in DUMP:
                kind = "float64" if column in FLOATS else "object" if column in ("genome", "color") else "int64"
                self.assertEqual(str(typed[column].dtype), kind, column)
                read = (float if column in FLOATS else str)
                self.assertEqual([read(v) for v in as_text[column]],
                                 [read(row[DUMP.index(column)]) for row in by_module[1:]], column)
            for s in stats:
                cycle = as_text[as_text["cycle"] == s["cycle"]]
                self.assertEqual(list(cycle["index"]), list(range(s["population"])))
                best = cycle[cycle["fitness"] == cycle["fitness"].max()].iloc[0]
                self.assertEqual((best["genome"], best["fitness"]), (s["best_genome"], s["best_fitness"]))

    def test_the_measures_are_those_of_the_dumped_genomes(self):
        # --measures from kelvor-sim itself, against the same cycles' genomes as the dump has them.
        for name, args in RUNS.items():
            measured = pandas.read_csv(io.BytesIO(run(*args, "--format", "csv", "--every", "50", "--measures")),
                                       **AS_TEXT)
            self.assertEqual(list(measured.columns),
                             STATS[:-1] + ["distinct_genomes", "genome_entropy", "mean_length", "best_genome"])
            self.assertEqual(str(measured["genome_entropy"].dtype), "float64")
            self.assertEqual(str(measured["distinct_genomes"].dtype), "int64")
            dump = pandas.read_csv(io.BytesIO(self.out[name]["dump"]), sep="\t", **AS_TEXT)
            for _, row in measured.iterrows():
                genomes = dump[dump["cycle"] == row["cycle"]]["genome"]
                shares = genomes.value_counts(normalize=True)
                self.assertEqual(row["distinct_genomes"], len(shares), (name, row["cycle"]))
                self.assertAlmostEqual(row["genome_entropy"], float(-(shares * numpy.log2(shares)).sum()),
                                       places=12, msg=(name, row["cycle"]))
                self.assertEqual(row["mean_length"], genomes.str.len().mean(), (name, row["cycle"]))
            self.assertGreater(measured["distinct_genomes"].max(), 5, "the runs grow varied")
            without = pandas.read_csv(io.BytesIO(run(*args, "--format", "csv", "--every", "50")), **AS_TEXT)
            self.assertTrue(without.equals(measured[STATS]), "the other columns are as without --measures")

    def test_jsonl_splits_by_kind(self):
        for name in RUNS:
            frame = pandas.read_json(io.BytesIO(self.out[name]["jsonl"]), lines=True, dtype=False,
                                     precise_float=True)
            stats, lineage = self.records(name, "statistics"), self.records(name, "lineage")
            self.assertEqual(list(frame["record"].unique()), ["statistics", "lineage"])
            self.assertEqual(len(frame[frame["record"] == "statistics"]), len(stats))
            steps = frame[frame["record"] == "lineage"]
            self.assertEqual(list(steps["step"]), list(range(len(lineage))))
            self.assertEqual(list(steps["genome"]), [s["genome"] for s in lineage])
            self.assertEqual(steps["fitness"].dtype, "float64")
            self.assertEqual(lineage[0]["genome"], "a")
        final_target = RUNS["events"][-1].split("=", 1)[1]
        self.assertEqual(self.records("events", "lineage")[-1]["target_aligned"].replace("-", ""),
                         final_target.replace("-", ""))


if __name__ == "__main__":
    unittest.main(verbosity=2)
