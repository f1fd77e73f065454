"""What the Python module's tests share: the built programs to hold it to."""

import os
import subprocess

import pytest


def _program(variable):
    path = os.environ.get(variable)
    if not path or not os.access(path, os.X_OK):
        pytest.fail(f"{variable} must name the built program (CTest sets it)")
    return path


@pytest.fixture(scope="session")
def kelvor_sim():
    """Runs the built kelvor-sim with the given arguments; its completed process."""
    program = _program("KELVOR_SIM")

    def run(*args, check=True):
        return subprocess.run([program, *args], capture_output=True, check=check)

    return run


@pytest.fixture(scope="session")
def kelvor_sweep():
    program = _program("KELVOR_SWEEP")

    def run(*args, check=True):
        return subprocess.run([program, *args], capture_output=True, check=check)

    return run
