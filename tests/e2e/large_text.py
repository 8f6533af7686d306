#!/usr/bin/python3
"""The simulated screens at a large text size: with GDK_DPI_SCALE=2 the
picture area of each page, live widgets included, is pixel for pixel what
it is at scale 1, and the toolkit warns of nothing. The two runs go side
by side, each on an X server of its own, with the same input."""

import os
import sys

from vyxe2e.helpapp import Help
from vyxe2e.pictures import same_picture
from vyxe2e.run import Run, scenario_arguments
from vyxe2e.waiting import Miss

START_WIDTH = 580
LIST_WIDTH = 495
ACTION_WIDTH = 546
TEXT_SCALE = "2"


def on_both(helps, action):
    for help in helps:
        action(help)


def park_pointer(help):
    """The pointer off the windows, so that no widget shows its hover look."""
    help.move_pointer(0, 0)


def same_page(run, helps, picture, shot):
    """Waits until both runs show picture, then until their picture areas,
    widgets included, are alike."""
    for help in helps:
        help.run.require(f"{shot}: the page shows {picture}", help.picture_shows(picture))
    last = []

    def alike():
        grabs = [h.x.grab(h.picture_rect(picture)) for h in helps]
        last[:] = grabs
        same, how = same_picture(*grabs)
        return same or Miss(how)
    run.check(f"{shot}: the picture area at text scale {TEXT_SCALE} is the one at scale 1, widgets included", alike)
    for help, grabbed in zip(helps, last):
        grabbed.save(os.path.join(help.run.shots, shot + ".png"))


def scenario(run, helps):
    for help in helps:
        help.start()
        park_pointer(help)
    same_page(run, helps, "license", "licence")

    def to_start(help):
        help.click_place("license/Accept")
        park_pointer(help)
        help.run.require("Accept reaches the start window", help.width_is(help.main, START_WIDTH))
    on_both(helps, to_start)
    same_page(run, helps, "main", "start-window")

    def to_list(help):
        help.click_place("main/Particular adjustment mode")
        park_pointer(help)
        help.run.require("particular mode shows the list", help.width_is(help.main, LIST_WIDTH))
    on_both(helps, to_list)
    same_page(run, helps, "list", "list")

    def to_action(help):
        help.measure_rows()
        help.click_row(1)
        help.run.require("a click on the second row selects it", help.row_selected(1))
        help.click_place("particular/OK")
        park_pointer(help)
        help.run.require("OK opens the action page", help.width_is(help.main, ACTION_WIDTH))
    on_both(helps, to_action)
    same_page(run, helps, "action_eeprom_datacopy", "action-page")

    large = helps[1]
    large.close_request(large.main)
    run.check_now(f"at text scale {TEXT_SCALE} the program ends cleanly", lambda: large.run.ends_cleanly(large.app))
    warnings = [line for line in large.run.app_log(large.app).splitlines()
                if "Gtk-CRITICAL" in line or "Gtk-WARNING" in line]
    run.check_now(f"at text scale {TEXT_SCALE} the toolkit warns of nothing",
                  lambda: not warnings or Miss("; ".join(warnings[:5])))


def main():
    args = scenario_arguments(__doc__.splitlines()[0]).parse_args()
    os.makedirs(args.shots, exist_ok=True)
    with Run(args.program, args.resources, os.path.join(args.shots, "text-1"), screen=args.screen) as normal, \
            Run(args.program, args.resources, os.path.join(args.shots, f"text-{TEXT_SCALE}"), screen=args.screen,
                app_env={"GDK_DPI_SCALE": TEXT_SCALE}) as large:
        normal.companions.append(large)
        helps = [Help(normal), Help(large)]
        code = normal.execute(lambda run: scenario(run, helps))
        return max(code, large.finish())


if __name__ == "__main__":
    sys.exit(main())
