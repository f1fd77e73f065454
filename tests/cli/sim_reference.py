#!/usr/bin/env python3
"""kelvor-sim against stored references: the hashes of fixed runs' dumps. Replays of the same
binary are compared elsewhere; these catch a change of results between any two builds. A change
that means to alter the simulation or the dump's format updates the hashes in the same commit
and says why."""
import hashlib
import subprocess
import sys
import unittest

SIM = sys.argv.pop(1)

RUNS = {
    "seed 1, 400 cycles": (
        ["--seed", "1", "--cycles", "400", "--dump"],
        "e2b947447f95fbf670fd888b0034b8a11aa93f5064ff5ee55728fdb46be5d122",
    ),
    "seed 7 with every kind of event": (
        ["--seed", "7", "--cycles", "600", "--dump", "--at", "50:target=Hello", "--at", "120:food=300",
         "--at", "200:plague", "--at", "250:tank=200x100", "--at", "300:tank=900x600", "--at", "350:target=",
         "--at", "400:food=abc", "--at", "450:target=Zuppel"],
        "31cd50af0a5429e894ed735025db1b62388212e2975667a3afe4e121b209efb9",
    ),
    # The model's knobs at their defaults are the program itself, to the byte.
    "seed 7 with every kind of event, the knobs given at their defaults": (
        ["--seed", "7", "--cycles", "600", "--dump", "--at", "50:target=Hello", "--at", "120:food=300",
         "--at", "200:plague", "--at", "250:tank=200x100", "--at", "300:tank=900x600", "--at", "350:target=",
         "--at", "400:food=abc", "--at", "450:target=Zuppel", "--mutation", "0.1", "--birth-energy", "10",
         "--survivors", "5", "--case", "half"],
        "31cd50af0a5429e894ed735025db1b62388212e2975667a3afe4e121b209efb9",
    ),
}


class StoredReference(unittest.TestCase):
    def test_fixed_runs_give_the_stored_bytes(self):
        for name, (args, expected) in RUNS.items():
            with self.subTest(name):
                result = subprocess.run([SIM, *args], capture_output=True, check=True, timeout=300)
                self.assertEqual(hashlib.sha256(result.stdout).hexdigest(), expected,
                                 f"kelvor-sim {' '.join(args)} no longer gives the stored dump")


if __name__ == "__main__":
    unittest.main(verbosity=2)
