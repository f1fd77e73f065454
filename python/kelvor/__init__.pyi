from os import PathLike
from typing import Callable, Union

import numpy
import pandas

__version__: str

_Path = Union[str, bytes, PathLike[str], PathLike[bytes]]
_Text = Union[str, bytes]

class Simulation:
    """One Kelvor run, stepped on demand, as kelvor-sim makes it."""

    def __init__(
        self,
        seed: int | None = None,
        target: _Text = "Zuppel was wrong.",
        food: str | int = "80",
        tank: tuple[int, int] | str = (643, 344),
        selection: bool = True,
        ancestry: bool = False,
        every: int = 1,
        *,
        mutation: float | None = None,
        birth_energy: float | None = None,
        survivors: int | None = None,
        case: str | None = None,
    ) -> None: ...
    def step(self, n: int = 1) -> None:
        """Runs n cycles, each after the edits due before it; Ctrl+C stops between two."""
    def run_until(
        self, until: _Text | Callable[["Simulation"], bool], max_cycles: int
    ) -> bool:
        """Runs cycles until a condition holds, at most max_cycles; whether it did."""
    def plague(self) -> bool:
        """Kills all but the five newest critters; whether any died."""
    @property
    def seed(self) -> int: ...
    @property
    def cycle(self) -> int: ...
    @property
    def population(self) -> int: ...
    @property
    def births(self) -> int: ...
    @property
    def avg_fitness(self) -> float: ...
    @property
    def best_fitness(self) -> float: ...
    @property
    def best(self) -> int:
        """The index of the oldest critter with the best fitness."""
    @property
    def best_genome(self) -> str: ...
    @property
    def target(self) -> str: ...
    @target.setter
    def target(self, text: _Text) -> None: ...
    @property
    def food(self) -> int: ...
    @food.setter
    def food(self, text: str | int) -> None: ...
    @property
    def tank(self) -> tuple[int, int]: ...
    @tank.setter
    def tank(self, size: tuple[int, int] | str) -> None: ...
    @property
    def selection(self) -> bool: ...
    @property
    def ancestry(self) -> bool: ...
    @property
    def mutation(self) -> float: ...
    @property
    def birth_energy(self) -> float: ...
    @property
    def survivors(self) -> int: ...
    @property
    def case(self) -> str: ...
    def critters(self) -> numpy.ndarray:
        """Every critter as a structured array: genome, fitness, energy, age, left, top,
        dx, dy, width, height, color."""
    def dump(self) -> str:
        """The current cycle as kelvor-sim --dump writes it, header first."""
    def history(self) -> pandas.DataFrame:
        """The statistics rows so far, with kelvor-sim's columns."""
    def lineage(self, index: int) -> pandas.DataFrame:
        """The line of descent of the critter at index (needs ancestry=True)."""
    def save(self, path: _Path) -> None:
        """Writes the run so far to a .kelvor-run file."""

def load_run(path: _Path, ancestry: bool = False, every: int = 1) -> Simulation:
    """The run kept in a .kelvor-run file, run again to the cycle it was kept at."""

_VaryValue = Union[str, bytes, int, float, bool, tuple[int, int]]

def sweep(
    *,
    seeds: range | str | None = None,
    runs: int | None = None,
    base_seed: int | None = None,
    cycles: int | None = None,
    every: int | None = None,
    vary: dict[str, _VaryValue | list[_VaryValue]] | None = None,
    until: str | None = None,
    jobs: int | None = None,
    target: _Text | None = None,
    food: str | int | None = None,
    tank: tuple[int, int] | str | None = None,
    selection: bool | None = None,
    at: list[str | tuple[int, str]] | None = None,
    mutation: float | None = None,
    birth_energy: float | None = None,
    survivors: int | None = None,
    case: str | None = None,
    summary: bool = False,
    store: _Path | None = None,
) -> pandas.DataFrame | tuple[pandas.DataFrame, pandas.DataFrame]:
    """Many runs at once, as kelvor-sweep makes them; its table as a DataFrame (and, with
    summary=True, its --summary records as a second one). With store, a path, every
    finished run is kept in that SQLite file, and the same call with it makes only the runs
    it lacks."""
