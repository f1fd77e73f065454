"""docs/python.md runs as written: every Python block, in order, in one namespace, with the
built kelvor-sim first on PATH. Without matplotlib the plots go to a stand-in that takes the
same calls, so the page is checked on a machine that has no plotting either."""

import os
import re
import sys
import types

import pandas as pd
import pytest

PAGE = os.path.join(os.path.dirname(__file__), "..", "..", "docs", "python.md")


def blocks():
    with open(PAGE, encoding="utf-8") as page:
        return re.findall(r"^```python\n(.*?)^```", page.read(), re.S | re.M)


class _Drawing:
    """Takes whatever a plot is asked and gives itself back."""

    def __getattr__(self, name):
        return lambda *args, **kwargs: self


def _stand_in_for_matplotlib(monkeypatch, tmp_path):
    saved = []
    pyplot = types.ModuleType("matplotlib.pyplot")
    pyplot.savefig = lambda path, *a, **k: saved.append(path) or open(path, "wb").close()
    package = types.ModuleType("matplotlib")
    package.pyplot = pyplot
    backend = types.ModuleType("kelvor_tutorial_plots")
    backend.plot = lambda data, kind, **kwargs: _Drawing()
    for name, module in [("matplotlib", package), ("matplotlib.pyplot", pyplot),
                         ("kelvor_tutorial_plots", backend)]:
        monkeypatch.setitem(sys.modules, name, module)
    monkeypatch.setattr(pd.options.plotting, "backend", "kelvor_tutorial_plots")
    return saved


def test_the_tutorial_runs_as_written(monkeypatch, tmp_path, kelvor_sim):
    monkeypatch.chdir(tmp_path)
    programs = os.path.dirname(os.environ["KELVOR_SIM"])
    monkeypatch.setenv("PATH", programs + os.pathsep + os.environ["PATH"])
    try:
        import matplotlib

        matplotlib.use("Agg")
        saved = None
    except ImportError:
        saved = _stand_in_for_matplotlib(monkeypatch, tmp_path)
    code = blocks()
    assert len(code) >= 6
    namespace = {}
    for number, block in enumerate(code, 1):
        try:
            exec(compile(block, f"docs/python.md, block {number}", "exec"), namespace)
        except Exception as error:
            pytest.fail(f"block {number} of docs/python.md: {error!r}\n{block}")
    assert os.path.exists("steered.kelvor-run")
    assert os.path.exists("selection.png")
    assert saved is None or saved == ["selection.png"]
