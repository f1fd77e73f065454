"""kelvor started on a desktop of its own and found on the accessibility bus, with the means
to drive it as a user does and to read what its control window shows."""
import subprocess

from .desktop import wait_for
from .keyboard import Keyboard
from .readouts import ControlWindow

CEILING_FOOD = "2147483647"
# The population has levelled off when it grew by less than this share over this many cycles.
LEVEL_SHARE = 0.01
LEVEL_CYCLES = 20


class MeasureError(RuntimeError):
    pass


class Session:
    def __init__(self, desktop, program, window, keyboard):
        self.desktop = desktop
        self.program = program
        self.window = window
        self.keyboard = keyboard

    def close(self):
        self.keyboard.close()

    def check_alive(self):
        status = self.program.poll()
        if status is not None and status < 0:
            raise MeasureError(f"kelvor was killed by signal {-status}")
        if status is not None:
            raise MeasureError(f"kelvor ended by itself with status {status}")

    def wait_for(self, predicate, seconds, what):
        def alive_and_done():
            self.check_alive()
            return predicate()
        return wait_for(alive_and_done, seconds, what)

    def cycles(self):
        return self.window.number("Cycles")

    def focus_edit(self, name):
        """Brings the control window forward and clicks into the edit."""
        for _ in range(5):
            ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Kelvor$"],
                                 env=self.desktop.env, capture_output=True, text=True).stdout.split()
            if ids:
                subprocess.run(["xdotool", "windowactivate", "--sync", ids[0]], env=self.desktop.env,
                               capture_output=True, timeout=10)
            self.keyboard.click(*self.window.centre(name))
            try:
                self.wait_for(lambda: self.window.focused(name), 5, f"the focus in {name}")
                return
            except TimeoutError:
                continue  # the window manager was still settling the focus
        raise MeasureError(f"could not put the focus into {name}")


def start_session(desktop, binary, cores, log):
    """Starts kelvor (on the given cores only, if any) and waits until its clock runs."""
    command = [binary] if not cores else ["taskset", "-c", cores, binary]
    program = desktop.start(command, log)
    window = ControlWindow(desktop.a11y_address, program.pid)
    session = Session(desktop, program, window, Keyboard(desktop.env["DISPLAY"]))
    try:
        session.wait_for(window.find, 30, "kelvor's control window on the accessibility bus")
        first = session.wait_for(session.cycles, 10, "the first cycle")
        session.wait_for(lambda: session.cycles() > first, 10, "the clock")
    except BaseException:
        session.close()
        raise
    return session


def drive_to_ceiling(session):
    """Types the largest food into Food and waits until the population stops growing."""
    session.focus_edit("Food")
    session.keyboard.press("ctrl+a")
    session.keyboard.type(list(CEILING_FOOD))
    session.wait_for(lambda: session.window.text("Food") == CEILING_FOOD, 10, "the food typed into Food")
    history = []

    def levelled():
        history.append((session.cycles(), session.window.number("Population") or 0))
        cycle, population = history[-1]
        earlier = [p for c, p in history if c <= cycle - LEVEL_CYCLES]
        return earlier and population > 1000 and population <= earlier[-1] * (1 + LEVEL_SHARE)

    session.wait_for(levelled, 300, "the population to level off")
