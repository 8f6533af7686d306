"""The window manager of each mode, started on the run's display with the
run's environment, and counted as started once it manages the display
(its _NET_SUPPORTING_WM_CHECK window is there)."""

import os
import subprocess

from .waiting import Miss, wait_for

MODES = ("openbox", "metacity", "xfwm4", "kwin_x11", "fluxbox", "i3", "none")

# i3 tiles by default and opens a bar; the help's windows have sizes of
# their own, as on a floating desktop.
I3_CONFIG = """\
font pango:DejaVu Sans 8
for_window [class=".*"] floating enable
focus_follows_mouse no
ipc-socket {socket}
"""

# fluxbox sets its style's wallpaper through a helper that, failing on a
# bare X server, opens a message window over the help at an odd moment.
FLUXBOX_INIT = """\
session.styleOverlay: {overlay}
"""
FLUXBOX_OVERLAY = """\
background: none
"""


class WindowManager:
    """mode is one of MODES; "none" starts nothing."""

    def __init__(self, mode, run):
        if mode not in MODES:
            raise ValueError(f"no window manager mode {mode}")
        self.mode = mode
        self.run = run
        self.process = None
        self.bus = None
        self.starts = 0

    def command(self, replace=False):
        if self.mode == "i3":
            config = os.path.join(self.run.tmp, "i3.config")
            with open(config, "w") as f:
                f.write(I3_CONFIG.format(socket=os.path.join(self.run.tmp, "i3-ipc")))
            return ["i3", "-c", config] + (["--replace"] if replace else [])
        if self.mode == "fluxbox":
            folder = os.path.join(self.run.home, ".fluxbox")
            os.makedirs(folder, exist_ok=True)
            init, overlay = (os.path.join(folder, name) for name in ("init", "overlay"))
            with open(overlay, "w") as f:
                f.write(FLUXBOX_OVERLAY)
            with open(init, "w") as f:
                f.write(FLUXBOX_INIT.format(overlay=overlay))
            return ["fluxbox", "-rc", init] + (["--replace"] if replace else [])
        if self.mode == "xfwm4":
            return ["xfwm4", "--compositor=off"] + (["--replace"] if replace else [])
        if self.mode == "kwin_x11":
            return ["kwin_x11"] + (["--replace"] if replace else [])
        return [self.mode] + (["--replace"] if replace else [])

    def env(self):
        env = dict(self.run.env)
        if self.mode == "xfwm4":
            # xfwm4 reads its settings over a session bus and quits without one.
            env.update(DBUS_SESSION_BUS_ADDRESS=self.session_bus(), NO_AT_BRIDGE="1")
        elif self.mode == "kwin_x11":
            env.update(QT_QPA_PLATFORM="xcb", KWIN_COMPOSE="N")
        return env

    def session_bus(self):
        if self.bus is None:
            out = subprocess.run(["dbus-daemon", "--session", "--fork", "--print-address=1", "--print-pid=1"],
                                 env=self.run.env, capture_output=True, text=True, check=True).stdout.split()
            self.bus = (out[0], int(out[1]))
        return self.bus[0]

    def _launch(self, replace):
        self.starts += 1
        log = open(os.path.join(self.run.shots, "wm.log"), "ab")
        log.write(f"--- start {self.starts}: {' '.join(self.command(replace))}\n".encode())
        log.flush()
        self.process = subprocess.Popen(self.command(replace), env=self.env(), cwd=self.run.tmp,
                                        stdout=log, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL)
        log.close()

    def start(self):
        """Starts the manager and waits until it manages the display."""
        if self.mode == "none":
            return
        self._launch(replace=False)
        # Generous: a manager's start under load is not under test.
        wait_for(f"{self.mode} to manage the display", self._managing(None), 30, self.run.x)

    def replace(self):
        """Starts a new instance with --replace, as a user does, and waits
        until the new one manages the display; the old one ends by itself."""
        old_process, old_check = self.process, self.run.x.wm_check_window()
        self._launch(replace=True)
        self.run.processes_to_end.append(old_process)
        managing = self._managing(old_check)
        wait_for(f"a new {self.mode} to take over the display and the old one to end",
                 lambda: managing() and (old_process.poll() is not None or Miss("the old manager still runs")),
                 30, self.run.x)

    def restart(self):
        """Kills the manager, as a crash does, and starts a new one."""
        self.run.x.d.sync()
        self.process.kill()
        self.process.wait()
        self.start()

    def _managing(self, old_check):
        def managing():
            if self.process.poll() is not None:
                return Miss(f"{self.mode} ended with code {self.process.returncode}")
            check = self.run.x.wm_check_window()
            if check is None or check == old_check:
                return Miss("no new _NET_SUPPORTING_WM_CHECK window" if old_check else
                            "no _NET_SUPPORTING_WM_CHECK window")
            return True
        return managing

    def state(self):
        """Whether the manager still runs, for a failure's record."""
        if self.mode == "none":
            return "no window manager"
        if self.process is None:
            return f"{self.mode} not started"
        code = self.process.poll()
        return f"{self.mode} running (pid {self.process.pid})" if code is None else \
            f"{self.mode} ended with code {code}"

    def stop(self):
        for process in [self.process]:
            if process is not None and process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        if self.bus is not None:
            try:
                os.kill(self.bus[1], 15)
            except ProcessLookupError:
                pass
