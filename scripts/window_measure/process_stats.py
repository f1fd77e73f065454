"""What the kernel counts for a process: its CPU time over all its threads, living and ended,
and its resident memory now and at its peak."""
import os
import time

TICKS_PER_SECOND = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid, thread=None):
    """User and system time of every thread the process has had, or of one thread (the main
    thread's id is the process's)."""
    path = f"/proc/{pid}/stat" if thread is None else f"/proc/{pid}/task/{thread}/stat"
    with open(path) as stat:
        # The command name in brackets may hold spaces; the fields after it are fixed.
        fields = stat.read().rsplit(")", 1)[1].split()
    utime, stime = int(fields[11]), int(fields[12])
    return (utime + stime) / TICKS_PER_SECOND


def memory_bytes(pid, field):
    """A line of /proc/PID/status in bytes, such as VmRSS or VmHWM."""
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith(field + ":"):
                return int(line.split()[1]) * 1024
    raise KeyError(field)


class Usage:
    """CPU time taken so far by a program (all its threads, and its main thread alone) and by
    the X server it draws on, at one moment."""

    def __init__(self, pid, server_pid):
        self.moment = time.monotonic()
        self.process = cpu_seconds(pid)
        self.main_thread = cpu_seconds(pid, thread=pid)
        self.server = cpu_seconds(server_pid)

    def since(self, earlier, cycles):
        elapsed = self.moment - earlier.moment
        per_cycle = 1000 / cycles if cycles > 0 else float("nan")
        return {
            "cpu_ms_per_cycle": round((self.process - earlier.process) * per_cycle, 1),
            "cpu_cores_busy": round((self.process - earlier.process) / elapsed, 2),
            "main_thread_busy": round((self.main_thread - earlier.main_thread) / elapsed, 2),
            "xvfb_cpu_ms_per_cycle": round((self.server - earlier.server) * per_cycle, 1),
        }
