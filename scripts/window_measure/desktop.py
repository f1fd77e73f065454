"""A desktop of the measurement's own: Xvfb, a session D-Bus with the accessibility bus, and
openbox, with kelvor started on it. Everything started here ends when the desktop closes,
however the measurement ends."""
import ctypes
import os
import shutil
import signal
import subprocess
import tempfile
import time

import dbus

PR_SET_CHILD_SUBREAPER = 36
PR_SET_PDEATHSIG = 1
_libc = ctypes.CDLL(None, use_errno=True)


class DesktopError(RuntimeError):
    pass


def _die_with_parent():
    # If the measurement itself is killed outright, its helpers go too.
    _libc.prctl(PR_SET_PDEATHSIG, signal.SIGTERM, 0, 0, 0)


def _read_line_from(command, env):
    """Starts a server that writes one line (its display or address) to a pipe, and returns
    the server and that line."""
    read_end, write_end = os.pipe()
    process = subprocess.Popen([arg.replace("{fd}", str(write_end)) for arg in command], pass_fds=(write_end,),
                               env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                               preexec_fn=_die_with_parent)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        line = pipe.readline().strip()
    return process, line


def wait_for(predicate, seconds, what):
    deadline = time.monotonic() + seconds
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            raise TimeoutError(f"timed out waiting for {what}")
        time.sleep(0.1)


class Desktop:
    """Use as a context manager; `env` is the environment of a program on this desktop."""

    def __init__(self, size="1024x768"):
        self.size = size
        self.processes = []
        self.runtime_dir = None

    def __enter__(self):
        try:
            self._start()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        self.close()

    def _start(self):
        # The accessibility bus launcher and its registry are started by D-Bus, not by us, and
        # orphaned when their bus goes; as a subreaper this process gets them back and ends them.
        _libc.prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)
        self.runtime_dir = tempfile.mkdtemp(prefix="measure-window.")
        env = dict(os.environ, XDG_RUNTIME_DIR=self.runtime_dir)
        for name in ("QT_QPA_PLATFORM", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "WAYLAND_DISPLAY"):
            env.pop(name, None)

        xvfb, number = _read_line_from(["Xvfb", "-displayfd", "{fd}", "-screen", "0", f"{self.size}x24",
                                        "-nolisten", "tcp"], env)
        self.processes.append(xvfb)
        self.xvfb = xvfb
        if not number:
            raise DesktopError("Xvfb did not start")
        env["DISPLAY"] = f":{number}"

        bus, address = _read_line_from(["dbus-daemon", "--session", "--nofork", "--print-address={fd}"], env)
        self.processes.append(bus)
        if not address:
            raise DesktopError("the session D-Bus did not start")
        env["DBUS_SESSION_BUS_ADDRESS"] = address
        self.env = env
        # Qt joins the accessibility bus only if its launcher is already on the session bus
        # when the program starts, so it is started first, by asking it for its address.
        session_bus = dbus.bus.BusConnection(address)
        try:
            self.a11y_address = str(session_bus.get_object("org.a11y.Bus", "/org/a11y/bus").GetAddress(
                dbus_interface="org.a11y.Bus"))
        except dbus.DBusException as error:
            raise DesktopError(f"the accessibility bus did not start: {error.get_dbus_message()}") from None
        finally:
            session_bus.close()

        wm = subprocess.Popen(["openbox"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                              preexec_fn=_die_with_parent)
        self.processes.append(wm)
        try:
            wait_for(lambda: "window id" in subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=env,
                                                           capture_output=True, text=True).stdout,
                     10, "the window manager")
        except TimeoutError as error:
            raise DesktopError(str(error)) from None

    def start(self, command, log):
        """Starts a program on this desktop with Qt's accessibility bridge on."""
        env = dict(self.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        process = subprocess.Popen(command, env=env, stdout=log, stderr=subprocess.STDOUT,
                                   preexec_fn=_die_with_parent)
        self.processes.append(process)
        return process

    def close(self):
        for process in reversed(self.processes):
            _end(process)
        self.processes = []
        for pid in _children():
            _end_orphan(pid)
        if self.runtime_dir:
            shutil.rmtree(self.runtime_dir, ignore_errors=True)
            self.runtime_dir = None


def _end(process):
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def _children():
    pids = []
    for task in os.listdir("/proc/self/task"):
        try:
            with open(f"/proc/self/task/{task}/children") as children:
                pids += [int(pid) for pid in children.read().split()]
        except FileNotFoundError:
            pass
    return pids


def _end_orphan(pid):
    """Ends and reaps a helper that D-Bus started and that came back to us."""
    try:
        os.kill(pid, signal.SIGTERM)
    except ProcessLookupError:
        pass
    deadline = time.monotonic() + 5
    while time.monotonic() < deadline:
        try:
            done, _ = os.waitpid(pid, os.WNOHANG)
        except ChildProcessError:
            return
        if done:
            return
        time.sleep(0.05)
    try:
        os.kill(pid, signal.SIGKILL)
        os.waitpid(pid, 0)
    except (ProcessLookupError, ChildProcessError):
        pass
