#!/usr/bin/python3
"""The side windows of the main frame and the hints that caption-only
windows give a window manager, as the X server has them: every time a side
window is shown it stands flush against the main frame's outer edges with
its outer height and the width its page asks for, window manager frames
included."""

import sys
import time

from vyxe2e.helpapp import run_in_mode
from vyxe2e.run import scenario_arguments
from vyxe2e.waiting import Miss, Timeout, wait_for

import tip_checks

# The list and the page of its second row, known by their widths: a side
# window's frame or shadow may cover the main frame's edge, so their
# pictures are not compared here.
LIST_WIDTH = 495
ACTION_WIDTH = 546
START_WIDTH = 580

# Motif hint bits.
FUNCTIONS, DECORATIONS = 1, 2
FUNC_ALL, FUNC_MINIMIZE, FUNC_MAXIMIZE, FUNC_CLOSE, FUNC_RESIZE = 0x01, 0x08, 0x10, 0x20, 0x02
DECOR_ALL, DECOR_TITLE, DECOR_MENU, DECOR_MINIMIZE, DECOR_MAXIMIZE = 0x01, 0x08, 0x10, 0x20, 0x40


def caption_only(x, window):
    """The window lets the manager offer no close, minimise or maximise
    function and no such button or menu, but a title bar."""
    def hinted():
        hints = x.motif_hints(window)
        if hints is None:
            return Miss("no _MOTIF_WM_HINTS")
        flags, functions, decorations = hints
        ok = (flags & FUNCTIONS and not functions & (FUNC_ALL | FUNC_MINIMIZE | FUNC_MAXIMIZE | FUNC_CLOSE) and
              flags & DECORATIONS and decorations & DECOR_TITLE and
              not decorations & (DECOR_ALL | DECOR_MENU | DECOR_MINIMIZE | DECOR_MAXIMIZE))
        return bool(ok) or Miss(f"hints {hints}")
    return hinted


def check_beside(run, help, what, window, side, picture):
    """A side window is in place within about a second of the page switch
    that showed it; the deadline leaves room for a loaded machine."""
    what += f": flush on the {side}, outer height of the main frame, its page's width"
    try:
        wait_for(what, help.flush_beside(window, side, picture), 5, run.x)
    except Timeout as timeout:
        run.fail(str(timeout))
        return
    run.ok(what + f" (seen {(time.monotonic() - run.x.last_click) * 1000:.0f} ms after the click)")


def page_switch(run, help, what, count, width):
    run.require(f"{what}: {count} windows", help.window_count_is(count))
    run.require(f"{what}: main frame {width} px wide", help.width_is(help.main, width))


def scenario(run, help, manager):
    x = help.x
    help.start()

    def main_hints():
        hints = x.motif_hints(help.main)
        if hints is None:
            return Miss("no _MOTIF_WM_HINTS")
        flags, functions, _ = hints
        return bool(flags & FUNCTIONS and functions & FUNC_CLOSE and functions & FUNC_MINIMIZE and
                    not functions & (FUNC_ALL | FUNC_MAXIMIZE)) or Miss(f"hints {hints}")
    run.check("the main frame offers close and minimise only", main_hints)

    help.click_place("license/Accept")
    run.require("Accept reaches the start window", help.width_is(help.main, START_WIDTH))

    # From the start window to the list: the info dialog's first showing.
    help.click_place("main/Particular adjustment mode")
    page_switch(run, help, "particular mode shows the list and the info dialog", 2, LIST_WIDTH)
    info = help.other_window(help.main)
    check_beside(run, help, "info dialog, first shown", info, "right", "info_right")
    run.check("the info dialog asks for a caption only", caption_only(x, info))
    run.save_screen("list-first")

    # The second row, run with OK: an action page with both side dialogs.
    help.measure_rows()
    help.click_row(1)
    run.require("a click on the second row selects it", help.row_selected(1))
    help.click_place("particular/OK")
    page_switch(run, help, "OK on the second row opens its action page and the order dialog", 3, ACTION_WIDTH)
    order = help.other_window(help.main, info)
    check_beside(run, help, "order dialog, first shown", order, "left", "info_left")
    check_beside(run, help, "info dialog on an action page", info, "right", "info_right")
    run.check("the order dialog asks for a caption only", caption_only(x, order))
    run.save_screen("action")

    help.click_place("action/Back")
    page_switch(run, help, "Back returns to the list and hides the order dialog", 2, LIST_WIDTH)
    check_beside(run, help, "info dialog after Back", info, "right", "info_right")
    tip_checks.check_tip_against_side_windows(run, help, info, active_allowed=manager == "i3")

    help.click_place("particular/OK")
    page_switch(run, help, "OK shows the action page and the order dialog again", 3, ACTION_WIDTH)
    check_beside(run, help, "order dialog, shown again", order, "left", "info_left")
    check_beside(run, help, "info dialog, shown again", info, "right", "info_right")

    help.click_place("action/Back")
    page_switch(run, help, "Back returns to the list", 2, LIST_WIDTH)
    help.click_place("particular/Settings")
    run.require("Settings shows the options window", help.window_count_is(3))
    options = help.other_window(help.main, info)
    run.check("the options window asks for a caption only", caption_only(x, options))
    run.save_screen("options")

    # A close request on a side dialog still ends the help.
    help.close_request(info)
    run.check_now("a close request on the info dialog ends the program with code 0",
                  lambda: run.ends_cleanly(help.app))


def main():
    args = scenario_arguments(__doc__.splitlines()[0], modes=True).parse_args()
    return run_in_mode(args, lambda run, help: scenario(run, help, args.manager))


if __name__ == "__main__":
    sys.exit(main())
