"""Kelvor's simulation as a Python module: natural selection at work on text.

The same model kelvor-sim and kelvor-sweep run, so that a seed gives the very same
run here as there::

    import kelvor
    sim = kelvor.Simulation(seed=1)
    sim.step(400)
    sim.history().plot(x="cycle", y="avg_fitness")

See docs/python.md for a tutorial.
"""

from ._kelvor import Simulation, __version__, load_run
from ._sweep import sweep

__all__ = ["Simulation", "load_run", "sweep", "__version__"]
