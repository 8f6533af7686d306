"""The help as a user meets it on the screen: its main frame and the
picture in it, the catalogue's places to click, the tip beside the pointer,
the action list's rows and the side dialogs beside the frame. Places and
pictures are in the toolkit's logical pixels; at a scale above 1 they are
multiplied into the device pixels the X server has."""

import time

from .pictures import same_picture
from .waiting import Miss
from .xview import Rect

# The tip stands this many logical pixels right of and below the pointer.
TIP_OFFSET = 15


class Tip:
    def __init__(self, window, width, height):
        self.window, self.width, self.height = window, width, height

    def size(self):
        return f"{self.width}x{self.height}"


class Help:
    def __init__(self, run, scale=1):
        self.run = run
        self.x = run.x
        self.scale = scale
        self.app = None
        self.main = None
        self.top = None
        self.rows = None
        self.selection = None

    # --- the program
    def start(self, *args, env=None):
        """Starts the help and finds its main frame and the licence picture
        in it; every later step needs them, so a failure ends the run."""
        self.app = self.run.start_app(*args, env=env)
        self.find_main_frame()
        return self.app

    def windows(self):
        return self.x.windows_of(self.app.pid)

    def window_count_is(self, count):
        def counted():
            n = len(self.windows())
            return n == count or Miss(f"{n} windows")
        return counted

    def other_window(self, *known):
        for window in self.windows():
            if window not in known:
                return window
        return None

    def find_main_frame(self):
        """The main frame and the height of its menu bar, from where the
        licence picture stands in it. The deadlines are generous: the start's
        speed is not under test here, and on a machine loaded far beyond its
        cores a start has been seen to take over 10 s."""
        run = self.run
        run.require("a window after start-up", self.window_count_is(1), 30)
        self.main = self.windows()[0]
        run.log(f"start {len(run.apps)}: a window after {(time.monotonic() - self.app.started) * 1000:.0f} ms")
        # The first paint may come late on a busy machine: look until it has.
        self.top = None
        run.require("the licence picture on the screen", self.licence_shown)

    def licence_shown(self):
        if self.top is None:
            top = self.picture_top("license")
            if top is None:
                return Miss("the licence picture's top rows are not in the main frame")
            self.top = top
        return self.picture_shows("license")()

    def picture_top(self, name):
        """The row of the main frame at which picture name starts, found from
        its rows above the widgets."""
        picture = self.reference(name)
        band = min([y for _, y, _, _ in self.masks(name)] + [picture.height])
        frame = self.x.grab(self.x.geometry(self.main))
        stride, width = frame.width * 3, picture.width * 3
        if frame.width < picture.width:
            return None
        first = picture.rgb[:width]
        for top in range(0, frame.height - band + 1):
            if frame.rgb[top * stride:top * stride + width] != first:
                continue
            if all(frame.rgb[(top + r) * stride:(top + r) * stride + width] ==
                   picture.rgb[r * width:(r + 1) * width] for r in range(band)):
                return top
        return None

    # --- places and pictures
    def px(self, logical):
        return logical * self.scale

    def place(self, name):
        """x, y, width, height of a catalogue place ("license/Accept",
        "particular/list"), in device pixels of the picture."""
        try:
            return tuple(v * self.scale for v in self.run.catalogue["places"][name])
        except KeyError:
            raise KeyError(f"the catalogue has no place {name}") from None

    def masks(self, picture):
        """Where live widgets cover picture, in device pixels."""
        return [tuple(v * self.scale for v in r) for r in self.run.catalogue["masks"].get(picture, [])]

    def reference(self, name):
        return self.run.picture(name).scaled(self.scale)

    def client(self, window=None):
        return self.x.geometry(window or self.main)

    def picture_rect(self, name):
        g = self.client()
        picture = self.reference(name)
        return Rect(g.x, g.y + self.top, picture.width, picture.height)

    def picture_shows(self, name, masks=None, keep=None):
        """A condition: the main frame's picture area shows picture name
        outside the widgets; keep(picture) gets each grab."""
        def shows():
            grabbed = self.x.grab(self.picture_rect(name))
            if keep:
                keep(grabbed)
            alike, how = same_picture(grabbed, self.reference(name),
                                      self.masks(name) if masks is None else masks)
            return alike or Miss(f"the picture area differs from {name}: {how}")
        return shows

    def wait_picture(self, what, name, shot, required=True):
        """Waits until the main frame shows picture name; the last grab is
        kept as shot.png."""
        last = []
        condition = self.picture_shows(name, keep=lambda p: last.__setitem__(slice(None), [p]))
        try:
            if required:
                return self.run.require(what, condition)
            return self.run.check(what, condition)
        finally:
            if last:
                last[0].save(f"{self.run.shots}/{shot}.png")

    def width_is(self, window, logical_width):
        def wide():
            w = self.x.geometry(window).width
            return w == self.px(logical_width) or Miss(f"{w} px wide")
        return wide

    # --- pointer and clicks
    def move_pointer(self, x, y):
        """Moves the pointer to screen point x y and waits until the server
        has it there."""
        self.x.move_pointer_now(x, y)
        self.run.require(f"the pointer at {x},{y}",
                         lambda: self.x.pointer() == (x, y) or Miss(f"at {self.x.pointer()}"))

    def click_at(self, x, y, button=1, double=False):
        self.move_pointer(x, y)
        self.x.click(button, double)

    def picture_point(self, x, y):
        """Screen point of picture point x y (device pixels of the picture)."""
        g = self.client()
        return g.x + x, g.y + self.top + y

    def click_picture(self, x, y, button=1, double=False):
        self.click_at(*self.picture_point(x, y), button, double)

    def click_place(self, name, button=1):
        x, y, w, h = self.place(name)
        self.click_picture(x + w // 2, y + h // 2, button)

    def click_window(self, window, button=1):
        """Clicks the middle of window."""
        self.click_at(*self.x.geometry(window).centre(), button)

    # --- tips
    def tip_beside_pointer(self, *known):
        """A condition: a window of the help other than known stands with its
        outer top-left corner right of and below the pointer by the tip's
        offset; gives the Tip. Above scale 1 the toolkit has the pointer in
        logical pixels: the corner may be off by less than one of them."""
        px, py = self.x.pointer()
        offset = self.px(TIP_OFFSET)

        def near(at, want):
            return want - self.scale < at < want + self.scale

        def beside():
            window = self.other_window(*(known or (self.main,)))
            if window is None:
                return Miss(f"no tip; pointer at {px},{py}")
            g = self.x.geometry(window)
            outer = self.x.outer_rect(window)
            if not (near(outer.x, px + offset) and near(outer.y, py + offset)):
                return Miss(f"tip {g.width}x{g.height}, outer corner at {outer.x},{outer.y}; pointer at {px},{py}")
            return Tip(window, g.width, g.height)
        return beside

    def hover_tip(self, what, x, y, *known):
        """Points at screen point x y and waits for the tip there, moving the
        pointer a pixel to and fro meanwhile, as a hand does: the toolkit
        takes a jump onto a widget as an entry and may fold the moves that
        follow into it. A failure ends the run."""
        points = [(x, y), (x - 1, y)]
        moves = [0]

        def shown():
            tip = self.tip_beside_pointer(*known)()
            if tip:
                return tip
            moves[0] += 1
            self.x.move_pointer_now(*points[moves[0] % 2])
            return tip
        self.move_pointer(x, y)
        return self.run.require(what, shown)

    def tip_gone(self, tip):
        return lambda: not self.x.viewable(tip.window) or Miss(f"tip 0x{tip.window:x} still shown")

    def hide_tip(self, tip):
        """Clicks the middle of the tip and waits until it has gone."""
        self.click_window(tip.window)
        self.run.require("the tip to go after a click on it", self.tip_gone(tip))

    # --- the action list
    def list_picture(self):
        x, y, w, h = self.place("particular/list")
        px, py = self.picture_point(x, y)
        return self.x.grab(Rect(px, py, w, h))

    def selection_band(self):
        """Top and height of the selected row's band in the list, from the
        theme's selection colours."""
        if self.selection is None:
            self.selection = [bytes(self.run.theme_colour(name)) for name in
                              ("theme_selected_bg_color", "theme_unfocused_selected_bg_color")]
        shot = self.list_picture()
        stride = shot.width * 3
        rows = [y for y in range(shot.height)
                if any(_has_pixel(shot.rgb[y * stride:(y + 1) * stride], c) for c in self.selection)]
        if not rows:
            return None
        return rows[0], rows[-1] - rows[0] + 1

    def measure_rows(self):
        """Clicks the first row and waits until it is selected; keeps the
        rows' height and the first row's top in the list."""
        x, y, w, h = self.place("particular/list")
        click_y = self.px(4)
        self.click_picture(x + self.px(50), y + click_y)

        def selected():
            band = self.selection_band()
            if band is None or band[1] <= self.px(5) or not band[0] <= click_y < band[0] + band[1]:
                return Miss(f"selection band {band}")
            return band
        self.rows = self.run.require("the first row of the list selected by a click", selected)
        self.run.log(f"list rows are {self.rows[1]} px high, the first at y {self.rows[0]}")

    def row_point(self, row):
        x, y, w, h = self.place("particular/list")
        top, height = self.rows
        return x + self.px(50), y + top + row * height + height // 2

    def click_row(self, row, double=False, button=1):
        self.click_picture(*self.row_point(row), button, double)

    def row_selected(self, row):
        def selected():
            band = self.selection_band()
            top = self.rows[0] + row * self.rows[1]
            return (band is not None and band[0] == top) or Miss(f"selection band {band}, the row's at y {top}")
        return selected

    # --- side dialogs
    def flush_beside(self, window, side, picture):
        """A condition: side dialog window stands on side ("left" or "right")
        of the main frame, flush against its outer edge, with the main
        frame's outer top and height and the width its page asks for."""
        want_width = self.reference(picture).width

        def flush():
            main = self.x.outer_rect(self.main)
            outer = self.x.outer_rect(window)
            client = self.x.geometry(window)
            seen = Miss(f"main frame {main}, side window {outer}, its client {client.width} px wide"
                        f" (its page asks for {want_width})")
            if (outer.y, outer.height, client.width) != (main.y, main.height, want_width):
                return seen
            if side == "right":
                return outer.x == main.right or seen
            return outer.right == main.x or seen
        return flush

    def close_request(self, window):
        self.x.close_request(window)


def _has_pixel(row, colour):
    at = row.find(colour)
    while at != -1 and at % 3:
        at = row.find(colour, at + 1)
    return at != -1


def run_in_mode(args, scenario):
    """Runs scenario(run, help) on a private X server under the manager and
    at the scale that the command line names; answers the exit code."""
    from .run import Run
    env = {"GDK_SCALE": str(args.scale)} if args.scale != 1 else {}
    with Run(args.program, args.resources, args.shots, args.manager, args.screen, env) as run:
        help = Help(run, args.scale)

        def body(run):
            run.wm.start()
            scenario(run, help)
        return run.execute(body)
