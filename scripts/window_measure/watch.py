"""Looks at the control window taken over time, and what they say about the clock."""
import time
from collections import namedtuple

# One look: Cycles, then Fitness and Target, then Cycles again, asked for at once. The fitness
# shown belongs to that cycle when both Cycles agree.
Snapshot = namedtuple("Snapshot", "sent answered cycles fitness target cycles_after")


def _fitness(text):
    text = text.strip().replace(",", ".")
    return float(text) if text else None


class Watch:
    def __init__(self, window):
        self.window = window
        self.snapshots = []

    def poll(self, everything=True):
        """One look, which costs kelvor about 0.15 ms of CPU, or 0.1 ms for Cycles alone."""
        sent = time.monotonic()
        if everything:
            cycles, fitness, target, cycles_after = self.window.texts(["Cycles", "Fitness", "Target", "Cycles"])
        else:
            (cycles,), fitness, target = self.window.texts(["Cycles"]), "", None
            cycles_after = cycles
        snapshot = Snapshot(sent, time.monotonic(), int(cycles), _fitness(fitness), target, int(cycles_after))
        self.snapshots.append(snapshot)
        return snapshot

    def ticks(self):
        """The first look at each cycle whose read-outs all belong to it."""
        seen, ticks = set(), []
        for snapshot in self.snapshots:
            if snapshot.cycles == snapshot.cycles_after and snapshot.cycles not in seen:
                seen.add(snapshot.cycles)
                ticks.append(snapshot)
        return ticks

    def cycles_at(self, moment):
        """Cycles as last read before `moment`."""
        before = [snapshot.cycles_after for snapshot in self.snapshots if snapshot.answered <= moment]
        return before[-1] if before else self.snapshots[0].cycles

    def longest_pause(self, first, last):
        """The longest time between two cycles seen to begin, or an end of the span, from
        `first` to `last`; good to the time between two looks."""
        moments = [first] + [t.answered for t in self.ticks() if first < t.answered < last] + [last]
        return max(b - a for a, b in zip(moments, moments[1:]))

    def write(self, path, keys=(), zero=None):
        """Every look (and key sent, if any) in time order, in seconds from `zero`."""
        zero = zero if zero is not None else self.snapshots[0].sent
        rows = [(moment, "key", "", "", "", "") for moment in keys]
        rows += [(s.answered, "look", f"{s.answered - s.sent:.4f}", f"{s.cycles}/{s.cycles_after}", s.fitness,
                  s.target) for s in self.snapshots]
        with open(path, "w") as trace:
            trace.write("seconds\tkind\twaited\tcycles\tfitness\ttarget\n")
            for row in sorted(rows, key=lambda row: row[0]):
                trace.write(f"{row[0] - zero:.4f}\t" + "\t".join(str(field) for field in row[1:]) + "\n")
