"""A keyboard and a mouse on the desktop through the XTEST extension, as a user's would be:
the events go to whatever window has the focus, so the program cannot tell them from a
person's. Keys are sent at times fixed in advance, not as fast as the program takes them."""
import time

from Xlib import X, XK, display
from Xlib.ext import xtest


class Keyboard:
    def __init__(self, display_name):
        self.display = display.Display(display_name)

    def close(self):
        self.display.close()

    def _keycode(self, name):
        keysym = XK.string_to_keysym(name)
        if keysym == X.NoSymbol:
            raise ValueError(f"no such key: {name}")
        code = self.display.keysym_to_keycode(keysym)
        if not code:
            raise ValueError(f"the keyboard has no key {name}")
        return code

    def press(self, chord):
        """One key, or a chord such as "ctrl+a" or "shift+a"; the key names are X's ("BackSpace", "a", "1")."""
        names = [{"ctrl": "Control_L", "shift": "Shift_L"}.get(name, name) for name in chord.split("+")]
        codes = [self._keycode(name) for name in names]
        for code in codes:
            xtest.fake_input(self.display, X.KeyPress, code)
        for code in reversed(codes):
            xtest.fake_input(self.display, X.KeyRelease, code)
        self.display.sync()

    def type(self, chords, interval=0.03):
        for chord in chords:
            self.press(chord)
            time.sleep(interval)

    def at_rate(self, chords, per_second):
        """Presses the keys at a fixed rate and returns the time each one was sent."""
        sent = []
        start = time.monotonic()
        for index, chord in enumerate(chords):
            delay = start + index / per_second - time.monotonic()
            if delay > 0:
                time.sleep(delay)
            self.press(chord)
            sent.append(time.monotonic())
        return sent

    def click(self, x, y):
        xtest.fake_input(self.display, X.MotionNotify, x=x, y=y)
        xtest.fake_input(self.display, X.ButtonPress, 1)
        xtest.fake_input(self.display, X.ButtonRelease, 1)
        self.display.sync()
