#!/usr/bin/python3
"""A start in a Wayland session that also offers an X server: with a
Wayland compositor running (weston's headless backend) and an Xvfb, the
help's windows appear on the X server, where it can place them."""

import os
import subprocess
import sys

from vyxe2e.helpapp import Help
from vyxe2e.run import Run, scenario_arguments
from vyxe2e.waiting import Miss

SOCKET = "vyx-wayland-0"


def start_compositor(run):
    """weston on its headless backend, its socket in the run's runtime folder."""
    runtime = run.env["XDG_RUNTIME_DIR"]
    log = open(os.path.join(run.shots, "weston.log"), "wb")
    weston = subprocess.Popen(["weston", "--backend=headless-backend.so", f"--socket={SOCKET}", "--idle-time=0"],
                              env=run.env, cwd=run.tmp, stdout=log, stderr=subprocess.STDOUT,
                              stdin=subprocess.DEVNULL)
    log.close()
    run.processes_to_end.append(weston)

    def listening():
        if weston.poll() is not None:
            return Miss(f"weston ended with code {weston.returncode}")
        return os.path.exists(os.path.join(runtime, SOCKET)) or Miss("no Wayland socket yet")
    # Generous: the compositor's start is not under test.
    run.require("weston listens on its Wayland socket", listening, 30)
    return weston


def scenario(run, help):
    weston = start_compositor(run)
    help.start(env={"WAYLAND_DISPLAY": SOCKET})
    run.ok("with a Wayland compositor and an X server, the help's main frame appears on the X server")
    help.click_place("license/Accept", 3)
    run.check("its tip appears on the X server beside the pointer", help.tip_beside_pointer(help.main))
    run.check_now("weston still runs", lambda: weston.poll() is None or Miss(f"code {weston.returncode}"))
    help.close_request(help.main)
    run.check_now("a close request ends the program with code 0", lambda: run.ends_cleanly(help.app))


def main():
    args = scenario_arguments(__doc__.splitlines()[0]).parse_args()
    with Run(args.program, args.resources, args.shots, screen=args.screen) as run:
        help = Help(run)
        return run.execute(lambda run: scenario(run, help))


if __name__ == "__main__":
    sys.exit(main())
