#!/usr/bin/env python3
"""kelvor-sim under hostile arguments: it either runs to the end in bounded memory or refuses
cleanly with status 2."""
import json
import resource
import subprocess
import sys
import unittest

SIM = sys.argv.pop(1)


def run(args, timeout=300):
    before = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss
    result = subprocess.run([SIM, *args], capture_output=True, timeout=timeout)
    peak_kib = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss
    return result, max(peak_kib, before)


class Hostile(unittest.TestCase):
    def test_the_longest_target_the_kernel_passes(self):
        # Linux refuses a single argument of 128 KiB or more before the program starts, so this
        # is as long as a target given on the command line can be.
        target = ("Zuppel was wrong. " * 8000)[:131000]
        result, peak = run(["--seed", "4", "--cycles", "60", "--format", "jsonl", "--every", "60", "--target", target])
        self.assertEqual(result.returncode, 0, result.stderr)
        rows = [json.loads(line) for line in result.stdout.splitlines()]
        self.assertEqual(rows[-1]["cycle"], 60)
        self.assertLessEqual(rows[-1]["best_fitness"], len(target))
        self.assertLess(peak, 200 * 1024, "more than 200 MiB for a long target")

    def test_every_beyond_the_largest_cycles(self):
        result, _ = run(["--cycles", "9223372036854775807", "--every", "9223372036854775808"])
        self.assertEqual(result.returncode, 2)
        self.assertIn(b"--every", result.stderr)
        self.assertEqual(result.stdout, b"")
        result, _ = run(["--seed", "1", "--cycles", "3", "--every", "9223372036854775807", "--format", "csv"])
        self.assertEqual(result.returncode, 0)
        self.assertEqual([line.split(b",")[0] for line in result.stdout.splitlines()[1:]], [b"0", b"3"])

    def test_a_one_pixel_tank(self):
        for tank in ("1x1", "1x100000", "2147483647x2147483647"):
            result, _ = run(["--seed", "2", "--cycles", "300", "--food", "500", "--tank", tank, "--dump"])
            self.assertEqual(result.returncode, 0, (tank, result.stderr))
            self.assertTrue(result.stdout.startswith(b"cycle\tindex"))

    def test_thousands_of_events(self):
        events = []
        for cycle in range(1, 5001):
            events += ["--at", f"{cycle}:food={cycle % 300}", "--at", f"{cycle}:target=Zuppel{cycle % 7}"]
        events += ["--at", "2500:plague", "--at", "4000:tank=50x40", "--at", "9999999:plague"]
        result, peak = run(["--seed", "9", "--cycles", "5000", "--every", "1000", "--format", "jsonl", *events])
        self.assertEqual(result.returncode, 0, result.stderr)
        rows = [json.loads(line) for line in result.stdout.splitlines()]
        self.assertEqual([r["cycle"] for r in rows], [0, 1000, 2000, 3000, 4000, 5000])
        self.assertEqual(rows[-1]["food"], 5000 % 300)
        self.assertLess(peak, 200 * 1024)


if __name__ == "__main__":
    unittest.main(verbosity=2)
