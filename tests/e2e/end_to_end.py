#!/usr/bin/python3
"""The built help run as a user does, on an X display of its own without a
window manager: the main road through the screens, tips from the built-in
texts and from lang.ini, the hover switch kept from run to run, and every
way out (Quit, Decline, File > Exit, close requests)."""

import os
import shutil
import sys

from vyxe2e.helpapp import Help
from vyxe2e.pictures import same_picture
from vyxe2e.run import Run, scenario_arguments
from vyxe2e.waiting import Miss
from vyxe2e.xview import Rect

LICENCE_WIDTH = 551
START_WIDTH = 580
LIST_WIDTH = 495
ACTION_WIDTH = 546


def stored_hover(run):
    """The hover switch as stored in the run's configuration folder."""
    for folder, _, files in os.walk(run.config):
        for name in files:
            with open(os.path.join(folder, name), errors="replace") as f:
                if any(line.replace(" ", "").strip() == "ONMOVE=1" for line in f):
                    return True
    return Miss("no ONMOVE=1 stored")


def panel_height(help):
    return help.client().height - help.top - help.reference("license").height


def checkbox_row(help):
    """The row of the hint panel that holds the hover switch."""
    g, panel = help.client(), panel_height(help)
    return help.x.grab(Rect(g.x, g.y + help.top + help.reference("license").height + panel * 3 // 4,
                            help.px(300), panel // 4))


def click_hover_switch(help):
    g, panel = help.client(), panel_height(help)
    help.click_at(g.x + help.px(60), g.y + help.top + help.reference("license").height + panel * 7 // 8)


def main_road(run, help):
    """1: start-up with arguments, the main road through the screens, Quit."""
    run.log("start-up")
    help.start("--display=:0", "--g-fatal-warnings", "--help", "-x", "unknown")
    run.ok(f"one window, showing the licence picture pixel for pixel (menu bar {help.top} px)")
    g = help.client()
    panel = panel_height(help)
    run.check_now(f"client area is the licence picture with the hint panel under it ({panel} px)",
                  lambda: g.width == LICENCE_WIDTH and panel > 0 or Miss(f"main frame {g}"))
    run.save_screen("licence", g)

    help.click_place("license/Accept", 3)
    tip = run.require("a tip beside the pointer after a right click on Accept", help.tip_beside_pointer(help.main))
    run.ok("right click on Accept shows the tip beside the pointer")
    builtin_tip = tip.size()
    run.save_screen("licence-tip", Rect(g.x, g.y + help.top, g.width, g.height - help.top))
    help.hide_tip(tip)

    help.click_place("license/Accept")
    run.require("Accept resizes the main frame for the start window", help.width_is(help.main, START_WIDTH))
    help.wait_picture("Accept shows the start window's picture", "main", "main-page")
    run.ok("Accept shows the start window")

    help.click_place("main/Particular adjustment mode")
    run.require("particular mode resizes the main frame for the list", help.width_is(help.main, LIST_WIDTH))
    run.require("particular mode shows the info dialog", help.window_count_is(2))
    help.wait_picture("particular mode shows the action list", "list", "particular")
    info = help.other_window(help.main)
    check_info_dialog(run, help, info)
    g = help.client()
    run.save_screen("action-list", Rect(g.x, g.y, g.width + help.px(157), g.height))

    # The rows' height from the selection band of the first row; then a
    # double click on the second row.
    help.measure_rows()
    help.click_row(1, double=True)
    run.require("a double click on the second row resizes the main frame", help.width_is(help.main, ACTION_WIDTH))
    run.require("a double click on the second row shows the order dialog", help.window_count_is(3))
    help.wait_picture("a double click on the second row shows its action page", "action_eeprom_datacopy",
                      "action-page")
    run.ok("a double click on an action row opens its page with both side dialogs")

    order = help.other_window(help.main, info)
    help.click_place("action/Back", 3)
    tip = run.require("a tip beside the pointer on the Back button", help.tip_beside_pointer(help.main, info, order))
    left, g = help.x.geometry(order).x, help.client()
    run.save_screen("action-page-tip", Rect(left, g.y, g.right + help.px(157) - left, g.height))
    help.hide_tip(tip)

    help.click_place("action/Back")
    run.require("Back resizes the main frame for the list", help.width_is(help.main, LIST_WIDTH))
    run.require("Back hides the order dialog", help.window_count_is(2))
    help.wait_picture("Back returns to the list", "list", "back-to-list")
    run.ok("Back returns to the action list; the order dialog goes")

    help.click_place("particular/Previous")
    run.require("Previous resizes the main frame for the start window", help.width_is(help.main, START_WIDTH))
    run.require("Previous hides the info dialog", help.window_count_is(1))
    help.click_place("main/Select")
    run.require("Select shows the options window", help.window_count_is(2))
    options = help.other_window(help.main)
    reference = help.reference("options")
    last = []

    def options_shown():
        o = help.x.geometry(options)
        if (o.width, o.height) != reference.size():
            return Miss(f"options window {o.width}x{o.height}, its picture {reference.width}x{reference.height}")
        last[:] = [help.x.grab(o)]
        alike, how = same_picture(last[0], reference, help.masks("options"))
        return alike or Miss(f"the options window's picture differs: {how}")
    run.check("Select shows the options window", options_shown)
    if last:
        last[0].save(os.path.join(run.shots, "options.png"))
    o = help.x.geometry(options)
    x, y, w, h = help.place("options/OK")
    help.click_at(o.x + x + w // 2, o.y + y + h // 2)
    run.require("OK hides the options window", help.window_count_is(1))
    run.ok("OK hides the options window")

    help.click_place("main/Quit")
    run.check_now("Quit ends the program with code 0", lambda: run.ends_cleanly(help.app))
    return builtin_tip


def check_info_dialog(run, help, info):
    """The info dialog stands right of the main frame with its height and
    shows its picture at the width its page asks for."""
    reference = help.reference("info_right")
    last = []

    def shown():
        main, o = help.client(), help.x.geometry(info)
        seen = Miss(f"info dialog {o}, main frame {main}; its picture is {reference.width} px wide")
        if (o.x, o.y, o.width, o.height) != (main.right, main.y, reference.width, main.height):
            return seen
        last[:] = [help.x.grab(o)]
        alike, how = same_picture(last[0], reference.crop(0, 0, reference.width, main.height))
        return alike or Miss(f"its picture differs: {how}")
    run.check("particular mode shows the action list with the info dialog on the right", shown)
    if last:
        last[0].save(os.path.join(run.shots, "info-dialog.png"))


def lang_ini(run, help, builtin_tip):
    """2: a lang.ini entry changes the tip; Decline."""
    run.log("lang.ini")
    with open(os.path.join(run.work, "lang.ini"), "w") as f:
        f.write("ID_LICENSE_ACCEPT=A much longer tip from lang.ini that the tip window has to wrap over several"
                " lines because it does not fit in four hundred pixels\n")
    help.start()
    help.click_place("license/Accept", 3)
    tip = run.require("a tip beside the pointer after a right click with lang.ini", help.tip_beside_pointer(help.main))
    run.check_now(f"the lang.ini entry changes the tip ({builtin_tip} -> {tip.size()})",
                  lambda: tip.size() != builtin_tip, "the tip did not change with lang.ini")
    help.hide_tip(tip)
    help.click_place("license/Decline")
    run.check_now("Decline ends the program with code 0", lambda: run.ends_cleanly(help.app))
    os.remove(os.path.join(run.work, "lang.ini"))


def hover_switch(run, help):
    """3: the hover switch is kept; File > Exit. 4: the switch is still ticked
    at the next start; hover tips; a close request on the main frame."""
    run.log("hover switch")
    help.start()
    unticked = checkbox_row(help)
    click_hover_switch(help)

    def ticked_and_stored():
        alike, _ = same_picture(checkbox_row(help), unticked)
        if alike:
            return Miss("the switch looks as before the click")
        return stored_hover(run)
    run.check("ticking the hover switch shows it ticked and stores ONMOVE=1", ticked_and_stored)
    g = help.client()
    help.click_at(g.x + help.px(20), g.y + help.top // 2)
    run.require("a click on File opens its menu", help.window_count_is(2))
    help.click_window(help.other_window(help.main))
    run.check_now("File > Exit ends the program with code 0", lambda: run.ends_cleanly(help.app))

    run.log("restart")
    help.start()

    def shows_ticked():
        row = checkbox_row(help)
        row.save(os.path.join(run.shots, "hover-switch.png"))
        return not same_picture(row, unticked)[0] or Miss("the switch looks unticked")
    run.check("the hover switch is still ticked at the next start", shows_ticked)

    # Moving over the button a few steps, as a hand does; the tip follows
    # each. The jump onto the button is an entry, not yet a move.
    x, y, w, h = help.place("license/Accept")
    help.move_pointer(*help.picture_point(x + w // 4, y + h // 2))
    tip = help.hover_tip("with the switch on, a tip on hover over Accept",
                         *help.picture_point(x + w // 4 + help.px(5), y + h // 2))
    for dx in (10, 15):
        help.move_pointer(*help.picture_point(x + w // 4 + help.px(dx), y + h // 2))
        if not run.check(f"with the switch on, the tip of Accept follows the pointer ({dx} px on)",
                         help.tip_beside_pointer(help.main)):
            break
    help.hide_tip(tip)
    help.close_request(help.main)
    run.check_now("a close request on the main frame ends the program with code 0",
                  lambda: run.ends_cleanly(help.app))


def side_dialog_close(run, help):
    """5: a close request on a side dialog, hover tips off again."""
    run.log("side dialog")
    # The stored setting goes; the toolkit's settings stay.
    for name in os.listdir(run.config):
        if name != "gtk-3.0":
            path = os.path.join(run.config, name)
            shutil.rmtree(path) if os.path.isdir(path) else os.remove(path)
    help.start()
    help.click_place("license/Accept")
    run.require("Accept reaches the start window", help.width_is(help.main, START_WIDTH))
    help.click_place("main/Particular adjustment mode")
    run.require("particular mode shows the info dialog", help.window_count_is(2))
    help.close_request(help.other_window(help.main))
    run.check_now("a close request on the info dialog ends the program with code 0",
                  lambda: run.ends_cleanly(help.app))


def main():
    args = scenario_arguments(__doc__.splitlines()[0]).parse_args()
    with Run(args.program, args.resources, args.shots, screen=args.screen) as run:
        help = Help(run)

        def body(run):
            builtin_tip = main_road(run, help)
            lang_ini(run, help, builtin_tip)
            hover_switch(run, help)
            side_dialog_close(run, help)
            run.log(f"screenshots in {run.shots}")
        return run.execute(body)


if __name__ == "__main__":
    sys.exit(main())
