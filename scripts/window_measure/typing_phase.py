"""Keys into Target at a fixed rate: how many cycles still run meanwhile, and how soon after
the last key the read-outs show the fitness against the target it made."""
import threading
import time

from .process_stats import Usage
from .session import MeasureError
from .watch import Watch

POLL_SECONDS = 0.02
# Read-outs this many cycles after the last key was handled are taken as settled.
SETTLE_CYCLES = 4
# Below this gap between the targets' averages the read-outs cannot tell them apart.
SMALLEST_GAP = 0.1


def typing_keys(target, count):
    """Keys that take out the target's first letter a, then type an x in its place and take it
    out again in turn, and at last put the a back. Every key changes the target, and the
    critters, all descended from the seed "a", mostly score a point less without the a while
    the x hardly matters: so the average shown says whether it was computed against the last
    key's target, which no key made before it."""
    position = target.find("a")
    if position < 0:
        raise MeasureError(f"the target {target!r} has no letter a to take out and put back")
    caret = position + 1
    setup = ["Home"] + ["Right"] * caret
    keys = ["BackSpace"] + ["x", "BackSpace"] * (count // 2 - 1) + ["a"]
    return setup, caret, keys


def typing(session, keys_per_second, seconds, trace=None):
    window = session.window
    count = max(2, 2 * round(keys_per_second * seconds / 2))
    final = window.text("Target")
    setup, caret, keys = typing_keys(final, count)
    session.focus_edit("Target")
    session.keyboard.type(setup)
    session.wait_for(lambda: window.caret("Target") == caret, 30, "the caret after the letter a")

    watch = Watch(window)
    watch.poll()
    pid, server = session.program.pid, session.desktop.xvfb.pid
    usage0 = Usage(pid, server)
    sent = []
    typist = threading.Thread(target=lambda: sent.extend(session.keyboard.at_rate(keys, keys_per_second)),
                              daemon=True)
    typist.start()
    while typist.is_alive():
        watch.poll()
        time.sleep(POLL_SECONDS)
    typist.join()
    usage1 = Usage(pid, server)
    if len(sent) != len(keys):
        raise MeasureError("the keys could not all be sent")
    first_key, last_key = sent[0], sent[-1]

    deadline = time.monotonic() + 120
    while not settled_after(watch, final):
        if time.monotonic() > deadline:
            raise MeasureError("the read-outs did not settle within 120 s of the last key")
        session.check_alive()
        watch.poll()
        time.sleep(POLL_SECONDS)
    if trace:
        watch.write(trace, sent, zero=first_key)

    span = last_key - first_key
    typed_cycles = watch.cycles_at(last_key) - watch.cycles_at(first_key)
    return {
        "keys": len(sent),
        "keys_per_second": round((len(sent) - 1) / span, 1),
        "seconds": round(span, 2),
        "cycles": typed_cycles,
        "cycles_per_second": round(typed_cycles / span, 2),
        "longest_pause_ms": round(watch.longest_pause(first_key, last_key) * 1000),
        **usage1.since(usage0, typed_cycles),
        **after_last_key(watch, final, last_key),
    }


def last_key_seen(watch, final):
    """The first look that saw the last key's target, after one that saw the keys begin."""
    looks = iter(watch.snapshots)
    if any(look.target != final for look in looks):
        return next((look for look in looks if look.target == final), None)
    return None


def settled_after(watch, final):
    """The look that first saw the last key's target, once a settled cycle followed it."""
    handled = last_key_seen(watch, final)
    if handled and any(t.cycles >= handled.cycles_after + SETTLE_CYCLES for t in watch.ticks()):
        return handled
    return None


def after_last_key(watch, final, last_key):
    """When the last key was handled, and whether the first cycle after it showed the fitness
    against its target. The key was handled before the look that first saw its target, so
    the cycle after the one that look saw is the first certainly to have begun after it."""
    handled = settled_after(watch, final)
    earlier = [s for s in watch.snapshots if s.answered < handled.answered]
    begun = next(s for s in watch.snapshots if s.target != final)
    ticks = watch.ticks()
    next_tick = next(t for t in ticks if t.cycles > handled.cycles_after)
    settled = next(t for t in ticks if t.cycles >= handled.cycles_after + SETTLE_CYCLES)
    # Cycles that began after the keys were seen to begin and ended before the last key was
    # handled (the look before `handled` still saw an earlier target) show the earlier
    # targets' averages; their distance from the settled one says how near a read-out must be
    # to count as the new target's.
    during = [t.fitness for t in ticks
              if begun.cycles_after < t.cycles <= earlier[-1].cycles and t.fitness is not None]
    gap = min(abs(fitness - settled.fitness) for fitness in during) if during else 0.0

    def shows_new(tick):
        return abs(tick.fitness - settled.fitness) < gap / 2 if gap >= SMALLEST_GAP else None

    first_new = next((t for t in ticks if t.cycles > begun.cycles_after and t.answered > last_key and shows_new(t)),
                     None)
    return {
        "last_key_handled_ms": [round(max(0.0, earlier[-1].answered - last_key) * 1000),
                                round((handled.answered - last_key) * 1000)],
        "next_cycle_ms": round((next_tick.answered - last_key) * 1000),
        "cycles_unseen_before_next": next_tick.cycles - handled.cycles_after - 1,
        "fitness_range_while_typing": [min(during), max(during)] if during else None,
        "fitness_next_cycle": next_tick.fitness,
        "fitness_settled": settled.fitness,
        "next_cycle_shows_new_target": shows_new(next_tick),
        "new_fitness_shown_ms": round((first_new.answered - last_key) * 1000) if first_new else None,
    }
