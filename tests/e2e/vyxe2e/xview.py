"""What the X server shows and the input it takes: windows of a process,
their geometry and outline, properties, stacking, focus, pointer and keys
(XTest), each request synced before anyone waits on its effect."""

import select
import time

from Xlib import X, XK, Xatom, display as xdisplay, error as xerror, protocol
from Xlib.ext import xtest

from .pictures import Picture


class Rect:
    __slots__ = ("x", "y", "width", "height")

    def __init__(self, x, y, width, height):
        self.x, self.y, self.width, self.height = x, y, width, height

    def __eq__(self, other):
        return isinstance(other, Rect) and self.tuple() == other.tuple()

    def tuple(self):
        return (self.x, self.y, self.width, self.height)

    @property
    def right(self):
        return self.x + self.width

    @property
    def bottom(self):
        return self.y + self.height

    def centre(self):
        return self.x + self.width // 2, self.y + self.height // 2

    def __str__(self):
        return f"{self.width}x{self.height}+{self.x}+{self.y}"


class Geometry(Rect):
    """A window's rectangle inside its X border, on the root, and the
    border's width."""
    __slots__ = ("border",)

    def __init__(self, x, y, width, height, border):
        super().__init__(x, y, width, height)
        self.border = border


class XView:
    def __init__(self, name, double_click_ms):
        self.d = xdisplay.Display(name)
        self.root = self.d.screen().root
        self.atoms = {}
        # A press comes no sooner than this after the last one (seconds).
        self.spacing = (double_click_ms + 50) / 1000
        # The earliest next press, after any press (None) or on a place.
        self.next_press = {}
        self.last_click = 0.0
        # Map and focus events of watched windows: {window id: [event names]}.
        self.seen_events = {}

    # --- events
    def pump(self, seconds):
        """Waits up to seconds for X events and keeps those of watched windows."""
        if not self.d.pending_events():
            select.select([self.d], [], [], seconds)
        while self.d.pending_events():
            e = self.d.next_event()
            w = getattr(e, "window", None)
            if w is not None and w.id in self.seen_events:
                self.seen_events[w.id].append(type(e).__name__)

    def watch(self, window):
        """Starts keeping window's map, unmap and focus events."""
        if window not in self.seen_events:
            self.seen_events[window] = []
            self.win(window).change_attributes(event_mask=X.StructureNotifyMask | X.FocusChangeMask)
            self.d.sync()

    def events_of(self, window):
        self.pump(0)
        return list(self.seen_events.get(window, []))

    # --- windows
    def atom(self, name):
        if name not in self.atoms:
            self.atoms[name] = self.d.intern_atom(name)
        return self.atoms[name]

    def win(self, window):
        return self.d.create_resource_object("window", window)

    def prop(self, window, name, kind=X.AnyPropertyType):
        """The values of property name of window, or None (a window that has
        gone reads as none)."""
        try:
            p = self.win(window).get_full_property(self.atom(name), kind)
        except (xerror.BadWindow, xerror.BadDrawable):
            return None
        return None if p is None else p.value

    def atom_names(self, window, name):
        values = self.prop(window, name, Xatom.ATOM)
        return [self.d.get_atom_name(a) for a in values] if values is not None else []

    def windows_of(self, pid):
        """The viewable windows whose _NET_WM_PID is pid, top-level first."""
        found = []

        def walk(w):
            try:
                if w.get_attributes().map_state != X.IsViewable:
                    return
                children = w.query_tree().children
            except (xerror.BadWindow, xerror.BadDrawable):
                return
            owner = self.prop(w.id, "_NET_WM_PID", Xatom.CARDINAL)
            if owner is not None and len(owner) and owner[0] == pid:
                found.append(w.id)
            for child in children:
                walk(child)

        for child in self.root.query_tree().children:
            walk(child)
        return found

    def exists(self, window):
        try:
            self.win(window).get_attributes()
            return True
        except (xerror.BadWindow, xerror.BadDrawable):
            return False

    def viewable(self, window):
        try:
            return self.win(window).get_attributes().map_state == X.IsViewable
        except (xerror.BadWindow, xerror.BadDrawable):
            return False

    def geometry(self, window):
        """The window's rectangle on the root inside its X border, as the
        server has it (a manager's frame does not count)."""
        w = self.win(window)
        g = w.get_geometry()
        at = self.root.translate_coords(w, 0, 0)
        return Geometry(at.x, at.y, g.width, g.height, g.border_width)

    def outer_window(self, window):
        """The window, or the frame a manager put around it: the child of
        the root it stands in."""
        while True:
            parent = self.win(window).query_tree().parent
            if parent is None or parent.id == self.root.id or parent.id == 0:
                return window
            window = parent.id

    def outer_rect(self, window):
        """The outline of a window as the user sees it: its frame (or the
        window itself) with the frame's X border, cut to the frame extents
        the manager reports plus the window's X border. A frame may hold
        invisible resize borders, and some managers' extents leave out the
        frame's X border."""
        frame = self.geometry(self.outer_window(window))
        x0, y0 = frame.x - frame.border, frame.y - frame.border
        x1, y1 = frame.right + frame.border, frame.bottom + frame.border
        extents = self.prop(window, "_NET_FRAME_EXTENTS", Xatom.CARDINAL)
        if extents is not None and len(extents) == 4:
            left, right, top, bottom = extents
            g = self.geometry(window)
            b = g.border
            x0 = max(x0, g.x - left - b)
            y0 = max(y0, g.y - top - b)
            x1 = min(x1, g.right + right + b)
            y1 = min(y1, g.bottom + bottom + b)
        return Rect(x0, y0, x1 - x0, y1 - y0)

    def stacking(self):
        """The children of the root from the bottom of the stack up."""
        return [w.id for w in self.root.query_tree().children]

    def stands_above(self, top, bottom):
        order = self.stacking()
        t, b = self.outer_window(top), self.outer_window(bottom)
        return t in order and b in order and order.index(t) > order.index(b)

    def active_window(self):
        value = self.prop(self.root.id, "_NET_ACTIVE_WINDOW", Xatom.WINDOW)
        return value[0] if value is not None and len(value) else None

    def input_focus(self):
        focus = self.d.get_input_focus().focus
        return focus if isinstance(focus, int) else focus.id

    def is_inside(self, window, ancestor):
        """True when window is ancestor or one of its descendants."""
        while window not in (0, None):
            if window == ancestor:
                return True
            try:
                parent = self.win(window).query_tree().parent
            except (xerror.BadWindow, xerror.BadDrawable):
                return False
            window = parent.id if parent else 0
            if window == self.root.id:
                return False
        return False

    def wm_check_window(self):
        """The manager's _NET_SUPPORTING_WM_CHECK window, if one is there."""
        value = self.prop(self.root.id, "_NET_SUPPORTING_WM_CHECK", Xatom.WINDOW)
        if value is None or not len(value) or not self.exists(value[0]):
            return None
        return value[0]

    def motif_hints(self, window):
        """flags, functions, decorations of _MOTIF_WM_HINTS, or None."""
        value = self.prop(window, "_MOTIF_WM_HINTS")
        return tuple(value[:3]) if value is not None and len(value) >= 3 else None

    def screen_size(self):
        g = self.root.get_geometry()
        return g.width, g.height

    # --- requests
    def close_request(self, window):
        """The manager's close request (WM_DELETE_WINDOW), synced."""
        w = self.win(window)
        event = protocol.event.ClientMessage(
            window=w, client_type=self.atom("WM_PROTOCOLS"),
            data=(32, [self.atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0]))
        w.send_event(event, event_mask=X.NoEventMask)
        self.d.sync()

    def move_window(self, window, x, y):
        """Asks for window at x y, as a program does (a manager decides)."""
        self.win(window).configure(x=x, y=y)
        self.d.sync()

    # --- pictures
    def grab(self, rect):
        """The screen's pixels in rect, cut to the screen."""
        sw, sh = self.screen_size()
        x0, y0 = max(rect.x, 0), max(rect.y, 0)
        x1, y1 = min(rect.right, sw), min(rect.bottom, sh)
        if x1 <= x0 or y1 <= y0:
            return Picture(0, 0, b"")
        image = self.root.get_image(x0, y0, x1 - x0, y1 - y0, X.ZPixmap, 0xFFFFFFFF)
        return Picture.from_bgrx(x1 - x0, y1 - y0, image.data)

    def screenshot(self):
        sw, sh = self.screen_size()
        return self.grab(Rect(0, 0, sw, sh))

    # --- input
    def pointer(self):
        p = self.root.query_pointer()
        return p.root_x, p.root_y

    def move_pointer_now(self, x, y):
        xtest.fake_input(self.d, X.MotionNotify, x=x, y=y)
        self.d.sync()

    def _space_press(self, place):
        """Waits until a press may come: past the double-click time after the
        last press, or with place, after the last press on that place."""
        times = self.next_press.values() if place is None else [self.next_press.get(place, 0.0)]
        wait = max(times, default=0.0) - time.monotonic()
        if wait > 0:
            time.sleep(wait)

    def click(self, button=1, double=False, place=None):
        """Presses and releases button where the pointer is. A press comes no
        sooner than the double-click time after the last one (on place, when
        given), so separate clicks stay separate; after a double click twice
        that, past a triple click. The two clicks of a double click are 80 ms
        apart. Returns the time the last release was sent."""
        self._space_press(place)
        presses = 2 if double else 1
        for i in range(presses):
            if i:
                time.sleep(0.08)
            xtest.fake_input(self.d, X.ButtonPress, button)
            self.d.sync()
            released = time.monotonic()
            xtest.fake_input(self.d, X.ButtonRelease, button)
            self.d.sync()
        self.last_click = time.monotonic()
        self.next_press[place] = self.last_click + self.spacing * presses
        return released

    def press(self, button=1):
        self._space_press(None)
        xtest.fake_input(self.d, X.ButtonPress, button)
        self.d.sync()

    def release(self, button=1):
        xtest.fake_input(self.d, X.ButtonRelease, button)
        self.d.sync()
        self.last_click = time.monotonic()
        self.next_press[None] = self.last_click + self.spacing

    def keycode(self, name):
        code = self.d.keysym_to_keycode(XK.string_to_keysym(name))
        if not code:
            raise ValueError(f"no key for {name}")
        return code

    def key(self, name, held=()):
        """Presses and releases the key of keysym name (e.g. "Tab"), with
        the keys held (e.g. "Shift_L") down meanwhile."""
        held = [self.keycode(h) for h in held]
        for code in held:
            xtest.fake_input(self.d, X.KeyPress, code)
        code = self.keycode(name)
        xtest.fake_input(self.d, X.KeyPress, code)
        xtest.fake_input(self.d, X.KeyRelease, code)
        for code in reversed(held):
            xtest.fake_input(self.d, X.KeyRelease, code)
        self.d.sync()

    def close(self):
        self.d.close()
