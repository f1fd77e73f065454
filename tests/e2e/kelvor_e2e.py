#!/usr/bin/env python3
"""kelvor as a user meets it: on a real X screen with a window manager, both windows appear
with their titles, and closing the control window ends the program with status 0."""
import os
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
        self.env = dict(os.environ, DISPLAY=f":{number}")
        self.env.pop("QT_QPA_PLATFORM", None)
        self.wm = subprocess.Popen(["openbox"], env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for(lambda: subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
                                        capture_output=True, text=True).stdout.count("window id"), 10, "the window manager")
        return self

    def windows(self, title):
        result = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"], env=self.env,
                                capture_output=True, text=True)
        return result.stdout.split()

    def __exit__(self, *exc):
        for process in (self.wm, self.xvfb):
            process.terminate()
            process.wait(timeout=10)


class RealProgram(unittest.TestCase):
    def test_both_windows_appear_and_closing_the_control_window_ends_it(self):
        with Desktop() as desktop:
            log = tempfile.TemporaryFile()
            program = subprocess.Popen([KELVOR], env=desktop.env, stdout=log, stderr=subprocess.STDOUT)
            try:
                control = wait_for(lambda: desktop.windows("Kelvor"), 20, "the control window")[0]
                wait_for(lambda: desktop.windows("Kelvor Tank"), 20, "the tank window")
                time.sleep(1.0)  # a few ticks of the clock
                self.assertIsNone(program.poll(), "kelvor ended by itself")
                status = None
                # The window manager closes the active window on Alt+F4; a key pressed while it is
                # still settling focus can be lost, so the user presses it again.
                for _ in range(5):
                    try:
                        subprocess.run(["xdotool", "windowactivate", "--sync", control], env=desktop.env, timeout=5)
                        subprocess.run(["xdotool", "key", "--clearmodifiers", "alt+F4"], env=desktop.env, timeout=5)
                        status = program.wait(timeout=4)
                        break
                    except subprocess.TimeoutExpired:
                        continue
                self.assertIsNotNone(status, "kelvor did not end when its control window was closed")
            except AssertionError as failure:
                log.seek(0)
                raise AssertionError(f"{failure}; kelvor said: {log.read().decode(errors='replace')}") from None
            finally:
                if program.poll() is None:
                    program.kill()
                    program.wait()
            log.seek(0)
            output = log.read().decode(errors="replace")
            self.assertEqual(status, 0, output)
            self.assertEqual(desktop.windows("Kelvor Tank"), [], "the tank window outlived the program")


if __name__ == "__main__":
    unittest.main(verbosity=2)
