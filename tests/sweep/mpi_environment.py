"""The environment kelvor-sweep's tests, and the README's test, run mpirun in."""

import os


def mpi_environment(base=None):
    """base (this process's environment when None) with what mpirun needs here."""
    env = dict(os.environ if base is None else base)
    # Open MPI refuses to start as root without both; CI machines may run as root.
    env["OMPI_ALLOW_RUN_AS_ROOT"] = "1"
    env["OMPI_ALLOW_RUN_AS_ROOT_CONFIRM"] = "1"
    # Containers often forbid the cross-memory attach the shared-memory transport tries first.
    env["OMPI_MCA_btl_vader_single_copy_mechanism"] = "none"
    # Under the sanitizers: Open MPI leaves memory of its own plugins unfreed at MPI_Finalize,
    # from code it has unloaded by then, so no suppression can name it. Leaks stay looked for
    # in every run of the sweep without mpirun, which is the same code but the transport.
    if "ASAN_OPTIONS" in env:
        env["ASAN_OPTIONS"] += ":detect_leaks=0"
    return env
