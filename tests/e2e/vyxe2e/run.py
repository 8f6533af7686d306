"""One scenario run: a private X server, the run's own temporary working
folder, HOME, XDG_CONFIG_HOME and toolkit settings, the programs it starts,
their logs, and the checks with their outcome. A failure keeps a
screenshot and records whether the program and the manager still run."""

import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
import traceback

from .managers import MODES, WindowManager
from .pictures import Picture
from .waiting import Miss, Timeout, holds, wait_for
from .xserver import XServer
from .xview import XView

# The toolkit's double-click time, set in the run's own settings: two presses
# closer than this on one widget are a double click, and a list drops a
# double click whose first press comes this soon after a press on another row.
DOUBLE_CLICK_MS = 400

# How long a step waits for the program's answer to it. Waits end as soon
# as the answer is there; only a failing step waits it out, and on a machine
# loaded far beyond its cores a page switch has been seen to take 5 s.
RESPONSE = 15


class StepFailed(Exception):
    """A step that later steps build on failed: the run ends here."""


def scenario_arguments(description, modes=False):
    """The command line every scenario takes: the program, the pictures and
    the folder for its logs and screenshots (and the manager, with modes)."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("program")
    parser.add_argument("resources")
    parser.add_argument("shots", help="folder for logs and screenshots, emptied first")
    if modes:
        parser.add_argument("--manager", choices=MODES, default="none")
    parser.add_argument("--scale", type=int, default=1, help="GDK_SCALE of the program")
    parser.add_argument("--screen", default="1280x1024", help="the X server's screen, WxH")
    return parser


class Run:
    def __init__(self, program, resources, shots, manager="none", screen="1280x1024", app_env=None):
        self.program = os.path.realpath(program)
        self.resources = os.path.realpath(resources)
        self.shots = os.path.realpath(shots)
        shutil.rmtree(self.shots, ignore_errors=True)
        os.makedirs(self.shots)
        places = os.path.join(os.path.dirname(self.program), "catalogue_places.json")
        if not os.path.exists(places):
            raise RuntimeError(f"no {places}: build the target catalogue_places")
        with open(places) as f:
            self.catalogue = json.load(f)
        self.failures = 0
        self.shot_taken = False
        self.apps = []
        self.processes_to_end = []
        self.app_env = dict(app_env or {})
        self.tmp = tempfile.mkdtemp(prefix="vyxe2e-")
        self.home = os.path.join(self.tmp, "home")
        self.config = os.path.join(self.tmp, "config")
        self.work = os.path.join(self.tmp, "work")
        runtime = os.path.join(self.tmp, "runtime")
        for folder in (self.home, os.path.join(self.config, "gtk-3.0"), self.work, runtime):
            os.makedirs(folder)
        os.chmod(runtime, 0o700)
        with open(os.path.join(self.config, "gtk-3.0", "settings.ini"), "w") as f:
            f.write(f"[Settings]\ngtk-double-click-time={DOUBLE_CLICK_MS}\n")
        width, height = (int(v) for v in screen.split("x"))
        self.server = XServer(width, height, os.path.join(self.shots, "server.log"))
        self.env = {k: v for k, v in os.environ.items()
                    if k not in ("WAYLAND_DISPLAY", "GDK_BACKEND", "GDK_SCALE", "GDK_DPI_SCALE",
                                 "DBUS_SESSION_BUS_ADDRESS", "SESSION_MANAGER")}
        self.env.update(DISPLAY=self.server.name, HOME=self.home, XDG_CONFIG_HOME=self.config,
                        XDG_RUNTIME_DIR=runtime)
        self.x = XView(self.server.name, DOUBLE_CLICK_MS)
        self.wm = WindowManager(manager, self)
        self.pictures = {}
        # Runs beside this one whose state a failure here records too.
        self.companions = []

    # --- the end
    def __enter__(self):
        return self

    def __exit__(self, *exc):
        for app in self.apps:
            if app.poll() is None:
                app.kill()
                app.wait()
        for process in self.processes_to_end:
            if process is not None and process.poll() is None:
                process.kill()
                process.wait()
        self.wm.stop()
        self.x.close()
        self.server.stop()
        shutil.rmtree(self.tmp, ignore_errors=True)
        return False

    def execute(self, body):
        """Runs the scenario body(self); the exit code of the run."""
        try:
            body(self)
        except StepFailed:
            self.log("stopping here: the steps after this one build on it")
        except Exception:
            self.fail("the harness met an error:\n" + traceback.format_exc())
        return self.finish()

    def finish(self):
        if self.failures == 0:
            self.log("all passed")
            return 0
        self.print_logs()
        self.log(f"{self.failures} failed; logs and screenshots in {self.shots}")
        return 1

    def print_logs(self):
        names = sorted(n for n in os.listdir(self.shots) if n.startswith("app-") and n.endswith(".log"))
        for name in names + ["wm.log"]:
            path = os.path.join(self.shots, name)
            if not os.path.exists(path) or os.path.getsize(path) == 0:
                continue
            with open(path, errors="replace") as f:
                lines = f.readlines()
            self.log(f"--- {name} (last 100 lines) ---")
            sys.stdout.write("".join(lines[-100:]))

    # --- outcome
    def log(self, text):
        print(f"e2e: {text}", flush=True)

    def ok(self, text):
        self.log(f"ok: {text}")

    def fail(self, text):
        self.log(f"FAIL: {text}")
        self.failures += 1
        self.record_failure()

    def record_failure(self):
        """The screen at the first failure, and whether the program and the
        manager still run at each."""
        try:
            if not self.shot_taken:
                self.x.screenshot().save(os.path.join(self.shots, "at-failure.png"))
                self.shot_taken = True
        except Exception as error:
            self.log(f"no screenshot: {error}")
        if self.apps:
            app = self.apps[-1]
            code = app.poll()
            state = f"running (pid {app.pid})" if code is None else f"ended with code {code}"
            self.log(f"the program (start {len(self.apps)}): {state}")
            if code is None:
                try:
                    windows = self.x.windows_of(app.pid)
                    self.log("its windows: " + (" ".join(
                        f"0x{w:x} {self.x.geometry(w)}" for w in windows) or "none"))
                except Exception as error:
                    self.log(f"its windows could not be read: {error}")
        self.log(f"the window manager: {self.wm.state()}")
        for other in self.companions:
            other.log(f"beside it, the run in {other.shots}:")
            other.record_failure()

    def check(self, what, condition, timeout=RESPONSE, failure=None):
        """A check that later steps do not build on: passes once condition()
        holds within timeout, else fails and the run goes on."""
        try:
            wait_for(what, condition, timeout, self.x)
        except Timeout as timeout_error:
            self.fail(failure or str(timeout_error))
            return False
        self.ok(what)
        return True

    def check_now(self, what, condition, failure=None):
        """A check of what holds at this moment, after a wait that judged
        the moment (e.g. a size already reached)."""
        held, seen = holds(condition)
        if held:
            self.ok(what)
        else:
            self.fail((failure or what) + (f" ({seen})" if seen else ""))
        return held

    def require(self, what, condition, timeout=RESPONSE):
        """Waits for a step that later ones build on; its failure ends the run.
        Returns the condition's answer."""
        try:
            return wait_for(what, condition, timeout, self.x)
        except Timeout as timeout_error:
            self.fail(str(timeout_error))
            raise StepFailed() from None

    # --- programs
    def start_app(self, *args, env=None):
        """Starts the program in the work folder; its output goes to
        app-<n>.log, n the start's number in the run."""
        log_path = os.path.join(self.shots, f"app-{len(self.apps) + 1}.log")
        environment = dict(self.env, **self.app_env)
        environment.update(env or {})
        with open(log_path, "wb") as log:
            app = subprocess.Popen([self.program, *args], cwd=self.work, env=environment,
                                   stdout=log, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL)
        app.started = time.monotonic()
        self.apps.append(app)
        return app

    def app_log(self, app=None):
        number = self.apps.index(app) + 1 if app else len(self.apps)
        with open(os.path.join(self.shots, f"app-{number}.log"), errors="replace") as f:
            return f.read()

    def ends_cleanly(self, app):
        """True when the program ends with code 0 within the response time."""
        try:
            code = app.wait(timeout=RESPONSE)
        except subprocess.TimeoutExpired:
            app.kill()
            app.wait()
            return Miss("still running")
        return True if code == 0 else Miss(f"ended with code {code}")

    # --- pictures
    def picture(self, name):
        """The embedded picture name, from the resources folder."""
        if name not in self.pictures:
            self.pictures[name] = Picture.load(os.path.join(self.resources, name + ".png"))
        return self.pictures[name]

    def save_screen(self, name, rect=None):
        picture = self.x.grab(rect) if rect is not None else self.x.screenshot()
        picture.save(os.path.join(self.shots, name + ".png"))
        return picture

    def theme_colour(self, name):
        """A named colour of the toolkit's theme, as the run's programs see it."""
        code = ("import gi; gi.require_version('Gtk', '3.0'); from gi.repository import Gtk; "
                "c = Gtk.Window().get_style_context().lookup_color(%r); "
                "print(*(round(v * 255) for v in (c[1].red, c[1].green, c[1].blue)) if c[0] else '')" % name)
        out = subprocess.run(["/usr/bin/python3", "-c", code], env=dict(self.env, NO_AT_BRIDGE="1"),
                             capture_output=True, text=True, timeout=60).stdout.split()
        if len(out) != 3:
            raise RuntimeError(f"the theme has no colour {name}")
        return tuple(int(v) for v in out)
