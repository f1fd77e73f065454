"""Measuring the real kelvor from outside: a virtual desktop of its own, its read-outs read
through the accessibility bus, a keyboard at a fixed rate, and the process's own counters."""
