"""The program left alone at the ceiling: how many cycles it runs and what they cost."""
import time

from .process_stats import Usage
from .session import MeasureError
from .watch import Watch

# Twenty-five looks a second at Cycles alone see when each cycle begins to about 40 ms, for
# about 2.5 ms of kelvor's CPU a second (a quarter of a millisecond a cycle).
LOOK_SECONDS = 0.04


def steady(session, seconds):
    pid, server = session.program.pid, session.desktop.xvfb.pid
    watch = Watch(session.window)
    first = watch.poll(everything=False)
    usage0 = Usage(pid, server)
    while time.monotonic() < usage0.moment + seconds:
        time.sleep(max(0.0, min(LOOK_SECONDS, usage0.moment + seconds - time.monotonic())))
        watch.poll(everything=False)
        session.check_alive()
    last = watch.snapshots[-1]
    usage1 = Usage(pid, server)
    cycles, elapsed = last.cycles_after - first.cycles, last.answered - first.answered
    if cycles <= 0:
        raise MeasureError(f"no cycle ran in {elapsed:.1f} s at the ceiling")
    return {
        "seconds": round(elapsed, 2),
        "cycles": cycles,
        "cycles_per_second": round(cycles / elapsed, 2),
        "longest_pause_ms": round(watch.longest_pause(first.answered, last.answered) * 1000),
        **usage1.since(usage0, cycles),
        "population": session.window.number("Population"),
    }
