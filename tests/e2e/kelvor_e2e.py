#!/usr/bin/env python3
"""kelvor as a user meets it: on a real X screen with a window manager, both windows appear
with their titles; the tank's menu pauses, steps and opens the help; the tank cannot be closed
on its own; and closing the control window ends the program with status 0, taking every other
window with it.

A new part of the program gets its own test method here, run through `session()`: drive the
program with `menu(letter)` (an entry's underlined letter), `key(...)` and `click(...)`, and
wait for its windows with `window(...)`; `session()` closes it and checks that it ended well."""
import os
import re
import subprocess
import sys
import tempfile
import time
import unittest

KELVOR = sys.argv.pop(1)


def wait_for(predicate, seconds, what):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = predicate()
        if value:
            return value
        time.sleep(0.1)
    raise AssertionError(f"timed out waiting for {what}")


class Desktop:
    """A virtual screen of its own (Xvfb picks a free display) with openbox on it."""

    def __enter__(self):
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                                     pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            number = pipe.readline().strip()
        if not number:
            raise AssertionError("Xvfb did not start")
        # Settings of its own (the label zoom), neither the user's nor another run's.
        self.config = tempfile.TemporaryDirectory()
        self.env = dict(os.environ, DISPLAY=f":{number}", XDG_CONFIG_HOME=self.config.name)
        self.env.pop("QT_QPA_PLATFORM", None)
        self.wm = subprocess.Popen(["openbox"], env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for(lambda: subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
                                        capture_output=True, text=True).stdout.count("window id"), 10, "the window manager")
        return self

    def run(self, *command):
        return subprocess.run(list(command), env=self.env, capture_output=True, text=True, timeout=10)

    def windows(self, title):
        return self.run("xdotool", "search", "--onlyvisible", "--name", f"^{re.escape(title)}$").stdout.split()

    def __exit__(self, *exc):
        for process in (self.wm, self.xvfb):
            process.terminate()
            process.wait(timeout=10)
        self.config.cleanup()


class Kelvor:
    """The real program on a desktop, driven as a user drives it: keys, clicks and its menus."""

    CONTROL = "Kelvor"
    TANK = "Kelvor Tank"
    PAUSED_TANK = "Kelvor Tank (paused)"

    def __init__(self, desktop, *arguments):
        self.desktop = desktop
        self.log = tempfile.TemporaryFile()
        self.process = subprocess.Popen([KELVOR, *arguments], env=desktop.env, stdout=self.log, stderr=subprocess.STDOUT)
        self.control = self.window(self.CONTROL)
        self.tank = self.window(self.TANK)

    def output(self):
        self.log.seek(0)
        return self.log.read().decode(errors="replace")

    def window(self, title, seconds=20):
        """The one visible window of this title, once it is there."""
        return wait_for(lambda: self.desktop.windows(title), seconds, f"the window '{title}'")[0]

    def gone(self, title, seconds=5):
        wait_for(lambda: not self.desktop.windows(title), seconds, f"the window '{title}' to go")

    def activate(self, window):
        self.desktop.run("xdotool", "windowactivate", "--sync", window)
        wait_for(lambda: self.desktop.run("xdotool", "getactivewindow").stdout.strip() == window, 5, "the window to take the keyboard")

    def key(self, window, *keys):
        self.activate(window)
        self.desktop.run("xdotool", "key", "--clearmodifiers", *keys)

    def click(self, window, x, y, button=1):
        self.desktop.run("xdotool", "mousemove", "--window", window, str(x), str(y), "click", str(button))

    def own_windows(self):
        return self.desktop.run("xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid)).stdout.split()

    def menu(self, *keys, by_mouse=False):
        """Opens the tank's menu, by the Menu key or a right click, and picks from it with keys:
        an entry's underlined letter picks it wherever it is in the menu."""
        before = set(self.own_windows())
        if by_mouse:
            self.activate(self.tank)
            self.click(self.tank, 200, 120, button=3)
        else:
            self.key(self.tank, "Menu")
        popup = wait_for(lambda: set(self.own_windows()) - before, 5, "the tank's menu")
        self.desktop.run("xdotool", "key", *keys)
        wait_for(lambda: not popup & set(self.own_windows()), 5, "the tank's menu to close")

    def settled_picture(self, window):
        """The window's picture once it has stopped changing, as a paused tank does."""
        def unchanged():
            first = self.picture(window)
            time.sleep(0.3)
            return first if self.picture(window) == first else None
        return wait_for(unchanged, 5, "the picture to stand still")

    def label_pixel(self, window):
        """Where a label's text is drawn in the window: a pastel pixel away from the edges, on a
        row clear of the dark note a paused tank shows."""
        geometry = self.desktop.run("xdotool", "getwindowgeometry", window).stdout
        width, height = (int(v) for v in geometry.split("Geometry:")[1].split()[0].split("x"))
        pixels = self.picture(window)
        rgb = lambda x, y: pixels[3 * (y * width + x):3 * (y * width + x) + 3]
        # The note is near-black, which the navy tank never is; its light frame goes with it.
        note = [y for y in range(height) if any(rgb(x, y)[2] < 60 for x in range(width))]
        for y in range(8, height - 8):
            if note and min(note) - 4 <= y <= max(note) + 4:
                continue
            row = [rgb(x, y) for x in range(width)]
            for x in range(8, width - 8):
                r, g, b = row[x]
                if r > 120 and g > 120 and b > 120:
                    return x, y
        return None

    def step_until_moved(self, still):
        """Steps the paused tank until its picture differs from still, and returns the new one.
        A step moves each critter by its velocity, and a young tank's few critters can all be
        standing still for a cycle, so one step need not show; five in a row all but must."""
        for _ in range(5):
            self.key(self.tank, "s")
            try:
                return wait_for(lambda: (now := self.picture(self.tank)) != still and now, 1.5, "a step")
            except AssertionError:
                continue
        raise AssertionError("five steps left the tank as it was")

    def picture(self, window):
        """The window's pixels as they are on the screen."""
        return subprocess.run(["import", "-window", window, "-depth", "8", "rgb:-"], env=self.desktop.env,
                              capture_output=True, timeout=10, check=True).stdout

    def running(self):
        return self.process.poll() is None

    def close(self):
        """Closes the control window as a user does (Alt+F4) and returns the exit status."""
        # A key pressed while the window manager is still settling focus can be lost, so the
        # user presses it again.
        for _ in range(5):
            try:
                self.key(self.control, "alt+F4")
                return self.process.wait(timeout=4)
            except (subprocess.TimeoutExpired, AssertionError):
                continue
        return None

    def kill(self):
        if self.running():
            self.process.kill()
            self.process.wait()
        self.log.close()


class RealProgram(unittest.TestCase):
    def session(self, desktop, test):
        """Runs test on a started kelvor; a failure carries what kelvor printed."""
        program = Kelvor(desktop)
        try:
            test(program)
            status = program.close()
            self.assertEqual(status, 0, program.output())
            self.assertEqual(desktop.windows(Kelvor.TANK) + desktop.windows(Kelvor.PAUSED_TANK), [],
                             "the tank window outlived the program")
        except AssertionError as failure:
            raise AssertionError(f"{failure}; kelvor said: {program.output()}") from None
        finally:
            program.kill()

    def test_both_windows_appear_and_closing_the_control_window_ends_it(self):
        def runs_a_while(program):
            time.sleep(1.0)  # a few ticks of the clock
            self.assertTrue(program.running(), "kelvor ended by itself")

        with Desktop() as desktop:
            self.session(desktop, runs_a_while)

    def test_the_tank_menu_pauses_steps_and_resumes(self):
        def pause_step_resume(program):
            program.menu("p")  # &Pause, by its underlined letter
            program.window(Kelvor.PAUSED_TANK, 5)
            still = program.settled_picture(program.tank)
            time.sleep(0.6)
            self.assertEqual(program.picture(program.tank), still, "the tank moved while paused")
            stepped = program.step_until_moved(still)
            time.sleep(0.6)
            self.assertEqual(program.picture(program.tank), stepped, "a step set the clock going")
            program.menu("r", by_mouse=True)  # now &Resume
            program.window(Kelvor.TANK, 5)
            wait_for(lambda: program.picture(program.tank) != stepped, 5, "the clock to run again")
            # Space on the tank pauses too, and again resumes.
            program.key(program.tank, "space")
            program.window(Kelvor.PAUSED_TANK, 5)
            program.key(program.tank, "space")
            program.window(Kelvor.TANK, 5)

        with Desktop() as desktop:
            self.session(desktop, pause_step_resume)

    def test_help_and_about_open_and_go_with_the_program(self):
        def open_help(program):
            program.key(program.control, "F1")
            program.window("How Kelvor Works", 5)
            program.menu("a")  # &About Kelvor
            program.window("About Kelvor", 5)

        with Desktop() as desktop:
            self.session(desktop, open_help)
            self.assertEqual(desktop.windows("How Kelvor Works") + desktop.windows("About Kelvor"), [])

    def test_a_critter_is_inspected_the_chart_opens_and_the_run_is_saved(self):
        def inspect_chart_save(program):
            # Out of the tank's way, so that a click on a label reaches the tank.
            program.desktop.run("xdotool", "windowmove", program.control, "700", "500")
            program.menu("p")  # pause, so that the critters hold still under the pointer
            program.window(Kelvor.PAUSED_TANK, 5)
            at = program.label_pixel(program.tank)
            # A young tank's few labels can all lie under the pause note: step until one is
            # clear of it.
            for _ in range(10):
                if at is not None:
                    break
                program.step_until_moved(program.picture(program.tank))
                at = program.label_pixel(program.tank)
            self.assertIsNotNone(at, "no label drawn in the tank")
            program.click(program.tank, *at)
            program.window("Kelvor Critter", 5)
            program.menu("c")  # Live &Chart
            program.window("Kelvor Chart", 5)
            with tempfile.TemporaryDirectory() as folder:
                saved = os.path.join(folder, "kept.kelvor-run")
                program.menu("v")  # Sa&ve Run...
                dialog = program.window("Save run", 10)
                program.activate(dialog)
                program.desktop.run("xdotool", "key", "--clearmodifiers", "ctrl+a")
                program.desktop.run("xdotool", "type", "--delay", "20", saved)
                program.desktop.run("xdotool", "key", "Return")
                wait_for(lambda: os.path.exists(saved), 10, "the run to be saved")
                with open(saved, encoding="utf-8") as run:
                    self.assertEqual(run.readline().strip(), "kelvor-run 2")

        with Desktop() as desktop:
            self.session(desktop, inspect_chart_save)
            self.assertEqual(desktop.windows("Kelvor Critter") + desktop.windows("Kelvor Chart"), [])

    def test_the_tank_cannot_be_closed_on_its_own(self):
        def close_the_tank(program):
            # openbox draws a close button on the tank; Alt+F4 asks the same of it.
            program.key(program.tank, "alt+F4")
            time.sleep(1.0)
            self.assertTrue(program.running(), "kelvor ended when its tank was closed")
            self.assertEqual(program.desktop.windows(Kelvor.TANK), [program.tank], "the tank was closed")
            before = program.picture(program.tank)
            wait_for(lambda: program.picture(program.tank) != before, 5, "the tank to go on showing the run")

        with Desktop() as desktop:
            self.session(desktop, close_the_tank)


class CommandLine(unittest.TestCase):
    def run_kelvor(self, *arguments, env=None):
        return subprocess.run([KELVOR, *arguments], env=env, capture_output=True, text=True, timeout=20)

    def without_display(self):
        env = dict(os.environ)
        for name in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"):
            env.pop(name, None)
        return env

    def test_help_and_version_need_no_display(self):
        version = self.run_kelvor("--version", env=self.without_display())
        self.assertEqual(version.returncode, 0, version.stderr)
        self.assertRegex(version.stdout, r"^kelvor \d+(\.\d+)+\n$")
        for option in ("--help", "-h"):
            shown = self.run_kelvor(option, env=self.without_display())
            self.assertEqual(shown.returncode, 0, shown.stderr)
            self.assertIn("--version", shown.stdout)
            self.assertIn("--help-all", shown.stdout)
        qt_help = self.run_kelvor("--help-all", env=self.without_display())
        self.assertEqual(qt_help.returncode, 0, qt_help.stderr)
        self.assertIn("--platform", qt_help.stdout)
        beside_qt = self.run_kelvor("-reverse", "-platform", "xcb", "--version", env=self.without_display())
        self.assertEqual((beside_qt.returncode, beside_qt.stdout), (0, version.stdout), beside_qt.stderr)

    def test_a_command_line_of_no_ones_is_refused_without_a_display_too(self):
        for arguments, message in ((["--bogus"], "kelvor: Unknown option 'bogus'.\n"),
                                   (["-platform"], "kelvor: Missing value after '-platform'.\n"),
                                   (["-reverse", "a.kelvor-run", "stray"],
                                    "kelvor: Unexpected argument 'stray'.\n"),
                                   (["stray"], "kelvor: stray: No such file or directory\n")):
            refused = self.run_kelvor(*arguments, env=self.without_display())
            self.assertEqual((refused.returncode, refused.stdout, refused.stderr), (2, "", message))

    def test_an_option_of_no_ones_is_refused_in_one_line(self):
        with Desktop() as desktop:
            for arguments, message in ((["--frobnicate"], "kelvor: Unknown option 'frobnicate'."),
                                       (["run.kelvor-run", "tank.txt"],
                                        "kelvor: Unexpected argument 'tank.txt'."),
                                       (["tank.txt"], "kelvor: tank.txt: No such file or directory")):
                refused = self.run_kelvor(*arguments, env=desktop.env)
                self.assertEqual(refused.returncode, 2, refused.stderr)
                self.assertEqual([line for line in refused.stderr.splitlines() if line.startswith("kelvor")], [message])
                self.assertEqual(desktop.windows(Kelvor.CONTROL), [])
            # Qt's own options stay Qt's: its help lists them.
            qt_help = self.run_kelvor("--help-all", env=desktop.env)
            self.assertEqual(qt_help.returncode, 0, qt_help.stderr)
            self.assertIn("--platform", qt_help.stdout)


if __name__ == "__main__":
    unittest.main(verbosity=2)
