"""The control window's edits as the accessibility bus (AT-SPI) shows them to a screen reader.

Qt names each edit after its buddy label ("Cycles", "Population", ...), and its Text interface
gives the text shown. Each read is one D-Bus call that kelvor's event loop answers between
two events, so a read-out is exactly what the window shows at that moment; while the loop is
busy (a cycle, a repaint, rescoring after a key) the answer waits until it is done.

`texts` sends its requests together: kelvor takes them up in one go, between the same two
events, so they show one moment of the window even while it is busy."""
import dbus
import dbus.lowlevel

ACCESSIBLE = "org.a11y.atspi.Accessible"
TEXT = "org.a11y.atspi.Text"
COMPONENT = "org.a11y.atspi.Component"
PROPERTIES = "org.freedesktop.DBus.Properties"
REGISTRY = "org.a11y.atspi.Registry"
ROOT = "/org/a11y/atspi/accessible/root"
SCREEN_COORDS = 0
STATE_FOCUSED = 12


class ReadOutError(RuntimeError):
    pass


class ControlWindow:
    """The named edits of the program whose process is `pid`, found once on the bus."""

    def __init__(self, a11y_address, pid):
        self.bus = dbus.bus.BusConnection(a11y_address)
        self.pid = pid
        self.edits = {}

    def find(self):
        """Looks for the program's edits; True once all of them are there."""
        application = self._application()
        if application is None:
            return False
        edits = {}
        self._collect(application, edits)
        if not {"Target", "Fitness", "Food", "Population", "Births", "Cycles"} <= edits.keys():
            return False
        self.edits = edits
        return True

    def _application(self):
        registry = self.bus.get_object(REGISTRY, ROOT)
        daemon = self.bus.get_object("org.freedesktop.DBus", "/org/freedesktop/DBus")
        for name, path in registry.GetChildren(dbus_interface=ACCESSIBLE):
            try:
                if daemon.GetConnectionUnixProcessID(name, dbus_interface="org.freedesktop.DBus") == self.pid:
                    return self.bus.get_object(name, path)
            except dbus.DBusException:
                continue  # an application that left the bus meanwhile
        return None

    def _collect(self, node, edits):
        for name, path in node.GetChildren(dbus_interface=ACCESSIBLE):
            child = self.bus.get_object(name, path)
            if child.GetRoleName(dbus_interface=ACCESSIBLE) == "text":
                label = str(child.Get(ACCESSIBLE, "Name", dbus_interface=PROPERTIES))
                edits.setdefault(label, child)
            self._collect(child, edits)

    def text(self, name, timeout=30):
        try:
            return str(self.edits[name].GetText(0, -1, dbus_interface=TEXT, timeout=timeout))
        except dbus.DBusException as error:
            raise ReadOutError(f"cannot read {name}: {error.get_dbus_message()}") from None

    def texts(self, names, timeout=30):
        """The texts of several edits, asked for at once; see the module's comment."""
        replies = [None] * len(names)
        pending = []
        for index, name in enumerate(names):
            edit = self.edits[name]
            message = dbus.lowlevel.MethodCallMessage(edit.bus_name, edit.object_path, TEXT, "GetText")
            message.append(0, -1, signature="ii")

            def keep(reply, index=index):
                replies[index] = reply
            pending.append(self.bus.send_message_with_reply(message, keep, timeout))
        for call in pending:
            call.block()
        texts = []
        for name, reply in zip(names, replies):
            if not isinstance(reply, dbus.lowlevel.MethodReturnMessage):
                raise ReadOutError(f"cannot read {name}: {reply.get_args_list() if reply else 'no answer'}")
            texts.append(str(reply.get_args_list()[0]))
        return texts

    def number(self, name, timeout=30):
        """An integer read-out; None while it is still empty."""
        text = self.text(name, timeout)
        return int(text) if text.strip() else None

    def fitness(self, timeout=30):
        text = self.text("Fitness", timeout).replace(",", ".")
        return float(text) if text.strip() else None

    def caret(self, name):
        return int(self.edits[name].Get(TEXT, "CaretOffset", dbus_interface=PROPERTIES))

    def focused(self, name):
        states = self.edits[name].GetState(dbus_interface=ACCESSIBLE)
        return bool(states[STATE_FOCUSED // 32] & (1 << (STATE_FOCUSED % 32)))

    def centre(self, name):
        """The edit's centre on the screen, for a click."""
        x, y, width, height = self.edits[name].GetExtents(SCREEN_COORDS, dbus_interface=COMPONENT)
        return int(x + width // 2), int(y + height // 2)
