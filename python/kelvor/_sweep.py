"""kelvor.sweep(): kelvor-sweep's runs in this process, its outputs as DataFrames."""

import json
import os
import warnings

import pandas

from . import _kelvor


def _whole(name, value):
    if isinstance(value, bool) or not isinstance(value, int):
        raise TypeError(f"{name} must be an int, not {type(value).__name__}")
    return str(value)


def _text(name, value):
    if isinstance(value, bytes):
        return value.decode("latin-1")
    if not isinstance(value, str):
        raise TypeError(f"{name} must be a str or bytes, not {type(value).__name__}")
    return value


def _size(name, value):
    if isinstance(value, str):
        return value
    if not isinstance(value, (tuple, list)) or len(value) != 2:
        raise TypeError(f'{name} must be (width, height) or "WxH", not {value!r}')
    return f"{_whole(name, value[0])}x{_whole(name, value[1])}"


def _knob(name, value):
    """A knob's value as its option takes it: a float in its shortest form (repr)."""
    if isinstance(value, float):
        return repr(value)
    if isinstance(value, int) and not isinstance(value, bool):
        return str(value)
    return _text(name, value)


def _seeds(value):
    if isinstance(value, str):
        return value
    if isinstance(value, range) and value.step == 1:
        return f"{value.start}..{value.stop - 1}"
    raise TypeError(f'seeds must be a range with step 1 or "A..B", not {value!r}')


def _vary_value(name, value):
    """One value of a --vary, a comma in it written as kelvor-sweep reads it."""
    if name == "selection" and isinstance(value, bool):
        text = "on" if value else "off"
    elif name == "tank":
        text = _size("tank", value)
    elif isinstance(value, (int, float)) and not isinstance(value, bool):
        text = _knob(name, value)
    else:
        text = _text(name, value)
    return text.replace("\\", "\\\\").replace(",", "\\,")


def _vary(vary):
    if not isinstance(vary, dict):
        raise TypeError(f"vary must be a dict of parameter to values, not {type(vary).__name__}")
    options = []
    for name, values in vary.items():
        name = _text("vary's name", name)
        if isinstance(values, (str, bytes)) or not hasattr(values, "__iter__"):
            values = [values]
        options += ["--vary", name + "=" + ",".join(_vary_value(name, v) for v in values)]
    return options


def _at(events):
    options = []
    for event in events:
        if isinstance(event, tuple) and len(event) == 2:
            event = f"{_whole('at cycle', event[0])}:{_text('at action', event[1])}"
        options += ["--at", _text("at", event)]
    return options


def _arguments(given):
    """kelvor-sweep's command line for the keyword arguments given (None: left out)."""
    readers = {
        "seeds": ("--seeds", _seeds),
        "runs": ("--runs", _whole),
        "base_seed": ("--base-seed", _whole),
        "cycles": ("--cycles", _whole),
        "every": ("--every", _whole),
        "until": ("--until", _text),
        "jobs": ("--jobs", _whole),
        "target": ("--target", _text),
        "food": ("--food", lambda n, v: _whole(n, v) if isinstance(v, int) else _text(n, v)),
        "tank": ("--tank", _size),
        "mutation": ("--mutation", _knob),
        "birth_energy": ("--birth-energy", _knob),
        "survivors": ("--survivors", _knob),
        "case": ("--case", _knob),
    }
    args = []
    for name, (option, read) in readers.items():
        value = given[name]
        if value is not None:
            args += [option, read(name, value) if read is not _seeds else read(value)]
    if given["selection"] is not None and not given["selection"]:
        args.append("--no-selection")
    if given["vary"]:
        args += _vary(given["vary"])
    args += _at(given["at"] or ())
    if given["store"] is not None:
        if not isinstance(given["store"], (str, bytes, os.PathLike)):
            raise TypeError(f"store must be a path, not {type(given['store']).__name__}")
        args += ["--store", os.fsdecode(given["store"])]
    return args


def _frame(jsonl, columns=None):
    """jsonl records as a DataFrame, each value exactly as written. With columns given, those
    are the columns, and the records' kind (all one) is left out."""
    records = [json.loads(line) for line in jsonl.splitlines()]
    if columns is not None:
        for record in records:
            del record["record"]
    return pandas.DataFrame.from_records(records, columns=columns)


def sweep(*, seeds=None, runs=None, base_seed=None, cycles=None, every=None, vary=None,
          until=None, jobs=None, target=None, food=None, tank=None, selection=None, at=None,
          mutation=None, birth_energy=None, survivors=None, case=None, summary=False,
          store=None):
    """Many runs at once, seeds crossed with varied parameters, on every core.

    The same runs as kelvor-sweep with the options of the same names make, and the same
    table, as a pandas DataFrame: run, seed, a column per varied parameter, then the
    statistics rows (cycle, population, births, food, avg_fitness, best_fitness,
    best_genome) after start-up, every every-th cycle and the last.

    seeds: a range (range(1, 11)) or "A..B"; or runs=N seeds from base_seed on.
    vary: {"food": [40, 80], "selection": [True, False], "tank": [(300, 200)], ...}; the
        first the slowest to change, as --vary's order.
    until: "best=target" or "avg>=X", which ends each run there.
    jobs: runs side by side (default: every core this process may use).
    target, food, tank, selection, at: every condition's start and events, as
        kelvor-sim's options (at: ["100:plague", (200, "food=40")]).
    mutation, birth_energy, survivors, case: the model's knobs, as --mutation,
        --birth-energy, --survivors and --case; each may be varied too.
    summary: also return kelvor-sweep --summary's records as a second DataFrame (a row per
        run, kind run_summary, then per condition and measure, kind condition_summary).
    store: a path, kelvor-sweep --store's SQLite file: every finished run is kept in it, and
        the same call with the same store makes only the runs it lacks (after Ctrl+C, say)
        and returns what a call never stopped returns. kelvor-sweep's store of the same
        sweep serves it too. A store that cannot be written on the way is left as it was
        with a warning, and the DataFrames are whole.

    Bad values raise ValueError with kelvor-sweep's message. Ctrl+C stops the runs at
    their next cycle and raises KeyboardInterrupt.
    """
    given = dict(locals())
    columns, table, summary_records, store_failed = _kelvor._sweep(_arguments(given), bool(summary))
    if store_failed:
        warnings.warn(f"the store {os.fsdecode(store)!r} took no more runs after a failure "
                      "(said on stderr); the results are whole, the store lacks some", RuntimeWarning)
    frame = _frame(table, columns)
    if not summary:
        return frame
    return frame, _frame(summary_records)
